"""The test driver as a child process, spoken to one command at a time (docs/playtest.md): each
command is a line on its input, each answer a line of JSON on its output. The scripts that play
whole stories share it."""

import json
import os
import subprocess


class Driver:
    def __init__(self, build, data, seed, *options):
        """A driver of `build` over its baked content, with `data` as the user's data folder;
        `options` are further command-line options (--autoplayer, ...)."""
        self.proc = subprocess.Popen(
            [os.path.join(build, "playtest"), "--content", os.path.join(build, "content"),
             "--data-dir", data, "--seed", str(seed), *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # Every problem the answers reported, in order.
        self.problems = []

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the driver stopped")
        state = json.loads(line)
        self.problems += state.get("problems", [])
        return state

    def click(self, state, handler, argument=None):
        """Presses and lets go of the first button of `state` bound to `handler` (and
        `argument`); the state after it."""
        for b in state["buttons"]:
            if b["handler"] == handler and (argument is None or b["argument"] == argument):
                x, y = b["center"]
                self.send(f"mouse down {x} {y}")
                self.send("step 1")
                self.send(f"mouse up {x} {y}")
                return self.send("step 1")
        raise RuntimeError(f"no button {handler} {argument} in {state['scene']}")

    def memory_kib(self, field):
        """A memory figure of the driver's /proc status (VmRSS, VmHWM), in KiB."""
        with open(f"/proc/{self.proc.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
        return 0

    def cpu_seconds(self):
        """User and system time the driver has used so far."""
        with open(f"/proc/{self.proc.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()
