#!/usr/bin/env python3
"""A monkey at the controls: random keys, clicks, drags, fingers and waits fed to the test
driver, scene after scene, until the game time asked for has been played.

    tools/playtest/monkey.py --driver build-asan/playtest --seconds 600 --seeds 1-6 -j4

A run fails on a crash or any other exit of the driver that no quit explains, on a sanitizer
report, on an error logged, on a hang (no answer in time), on the hero leaving the world, and on
the game left paused with no button on screen for long. Every failure prints the scene, the seed
and the last commands; --save-history keeps all of them, which play the run again by hand with
an empty data folder:

    build/playtest --scene level02 --seed 17 --data-dir /tmp/fresh < level02-17.txt

Each run starts the driver with --scene for one scene; from there the monkey goes wherever the
buttons and keys take it (a main menu into a chapter, a level into its pause panel and out to
the menu). Exit status 0 when every run passed, 1 otherwise, 2 for a bad command line.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import json
import math
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

# Keys a player reaches for: the default bindings (WASD, J K L, Space, the shop key I), the
# pause keys, arrows, Return, and letters and digits that are bound to nothing.
BOUND_KEYS = ["W", "A", "S", "D", "J", "K", "L", "Space", "I", "Escape", "P"]
OTHER_KEYS = (
    [chr(c) for c in range(ord("A"), ord("Z") + 1)]
    + [f"Alpha{d}" for d in range(10)]
    + ["UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Return", "Tab", "Backspace",
       "LeftShift", "F1"]
)
# Keys that may end the program on purpose (the main menu quits on Escape).
QUIT_KEYS = {"Escape"}

# Scenes the game ships; Boot only leads on to the one asked for.
DEFAULT_SCENES = [
    "MainMenu", "Comics", "ScoreScreen", "empty", "dojo", "tutorial", "level01", "level01b",
    "level02", "level03", "level05", "level06", "level07", "LegacyMenu", "LegacyArena",
    "LegacyComics", "LegacyScore",
]

# The hero stands inside this box in every level (metres); beyond it she has left the world.
WORLD_LIMIT = 1500.0
FLOOR_LIMIT = -40.0
CEILING_LIMIT = 300.0
# Paused (time scale 0) with no button on screen for this many frames: the player is stuck.
STUCK_PAUSED_FRAMES = 900
# A death's retry parks the hero below the level for a moment while the checkpoint is set up;
# out of the world for longer than this, she is lost.
LOST_HERO_FRAMES = 60


@dataclass
class Outcome:
    scene: str
    seed: int
    frames: int = 0
    commands: int = 0
    scenes_seen: set = field(default_factory=set)
    restarts: int = 0
    failure: str = ""
    history: list = field(default_factory=list)
    wall: float = 0.0


class DriverGone(Exception):
    pass


class Driver:
    """One run of the driver, spoken to a command at a time."""

    def __init__(self, exe: Path, content: Path, scene: str, seed: int, data_dir: Path,
                 size: tuple[int, int], timeout: float, stderr_path: Path):
        env = dict(os.environ)
        # Sanitizer builds: stop at the first report and print where it came from.
        env.setdefault("ASAN_OPTIONS", "abort_on_error=1:detect_leaks=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        self.stderr_path = stderr_path
        self.stderr = open(stderr_path, "ab")
        self.proc = subprocess.Popen(
            [str(exe), "--content", str(content), "--scene", scene, "--seed", str(seed),
             "--data-dir", str(data_dir), "--size", f"{size[0]}x{size[1]}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, env=env)
        self.timeout = timeout
        self.buffer = b""

    def send(self, command: str) -> dict:
        try:
            self.proc.stdin.write((command + "\n").encode())
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise DriverGone()
        deadline = time.monotonic() + self.timeout
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(command)
            ready, _, _ = select.select([fd], [], [], left)
            if not ready:
                continue
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                raise DriverGone()
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        try:
            return json.loads(line)
        except json.JSONDecodeError:
            return {"error": "not JSON: " + line[:200].decode(errors="replace")}

    def close(self) -> int:
        """Ends the run as a script does, by closing its input; the exit status."""
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            code = self.proc.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            code = self.proc.wait()
            self.stderr.close()
            raise TimeoutError("exit")
        self.stderr.close()
        return code

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.stderr.close()


def sanitizer_report(stderr_path: Path) -> str:
    try:
        text = stderr_path.read_text(errors="replace")
    except OSError:
        return ""
    for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "ERROR: UndefinedBehaviorSanitizer"):
        at = text.find(marker)
        if at >= 0:
            return text[max(0, text.rfind("\n", 0, at)):at + 3000]
    return ""


def stderr_tail(stderr_path: Path, lines: int = 30) -> str:
    try:
        return "\n".join(stderr_path.read_text(errors="replace").splitlines()[-lines:])
    except OSError:
        return ""


class Monkey:
    """Chooses the next few commands from the last answer."""

    def __init__(self, rng: random.Random, size: tuple[int, int]):
        self.rng = rng
        self.width, self.height = size
        self.held: set[str] = set()
        self.fingers: dict[int, tuple[float, float]] = {}

    def point(self) -> tuple[float, float]:
        # Mostly on screen, now and then just off its edges.
        x = self.rng.uniform(-20, self.width + 20)
        y = self.rng.uniform(-20, self.height + 20)
        return round(x, 1), round(y, 1)

    def near(self, x: float, y: float, spread: float) -> tuple[float, float]:
        return (round(x + self.rng.gauss(0, spread), 1), round(y + self.rng.gauss(0, spread), 1))

    def key(self) -> str:
        return self.rng.choice(BOUND_KEYS if self.rng.random() < 0.75 else OTHER_KEYS)

    def wait(self) -> str:
        return f"step {self.rng.choice([1, 1, 2, 3, 5, 8, 15, 30, 60, 120])}"

    def next(self, state: dict) -> list[str]:
        r = self.rng.random()
        buttons = [b for b in state.get("buttons", []) if b.get("enabled", True)]
        if r < 0.22:
            # A key tapped, or pressed now and let go later (several may be held at once).
            k = self.key()
            if k in self.held:
                self.held.discard(k)
                return [f"key up {k}", self.wait()]
            if self.rng.random() < 0.5:
                self.held.add(k)
                return [f"key down {k}", self.wait()]
            return [f"key down {k}", f"step {self.rng.randint(0, 6)}", f"key up {k}", "step 1"]
        if r < 0.40 and buttons:
            # A button on screen pressed by mouse or finger, sometimes a little off its centre.
            b = self.rng.choice(buttons)
            x, y = self.near(b["center"][0], b["center"][1], 6 if self.rng.random() < 0.8 else 60)
            if self.rng.random() < 0.6:
                return [f"mouse down {x} {y}", f"step {self.rng.randint(0, 4)}",
                        f"mouse up {x} {y}", "step 1"]
            fid = self.free_finger()
            return [f"touch down {fid} {x} {y}", f"step {self.rng.randint(0, 4)}",
                    f"touch up {fid} {x} {y}", "step 1"]
        if r < 0.52:
            # A click or a drag anywhere.
            x, y = self.point()
            cmds = [f"mouse down {x} {y}", "step 1"]
            for _ in range(self.rng.choice([0, 0, 1, 3, 8])):
                x, y = self.near(x, y, 80)
                cmds += [f"mouse move {x} {y}", f"step {self.rng.randint(0, 3)}"]
            return cmds + [f"mouse up {x} {y}", "step 1"]
        if r < 0.58:
            x, y = self.point()
            return [f"mouse move {x} {y}"]
        if r < 0.72:
            # Fingers: a new one down, one of those down moved, lifted or cancelled.
            if self.fingers and self.rng.random() < 0.6:
                fid = self.rng.choice(list(self.fingers))
                x, y = self.fingers[fid]
                what = self.rng.random()
                if what < 0.6:
                    x, y = self.near(x, y, 60)
                    self.fingers[fid] = (x, y)
                    return [f"touch move {fid} {x} {y}", f"step {self.rng.randint(0, 3)}"]
                del self.fingers[fid]
                phase = "up" if what < 0.92 else "cancel"
                return [f"touch {phase} {fid} {x} {y}", "step 1"]
            fid = self.free_finger()
            x, y = self.point()
            self.fingers[fid] = (x, y)
            return [f"touch down {fid} {x} {y}", f"step {self.rng.randint(0, 3)}"]
        if r < 0.76:
            # The autoplayer for a while: it carries a level, its comics and score screens on.
            return [f"auto {self.rng.choice([0.5, 1, 2, 4, 8])}"]
        if r < 0.80 and self.held:
            k = self.rng.choice(sorted(self.held))
            self.held.discard(k)
            return [f"key up {k}", self.wait()]
        return [self.wait()]

    def free_finger(self) -> int:
        fid = 0
        while fid in self.fingers:
            fid += 1
        return fid

    def forget(self):
        self.held.clear()
        self.fingers.clear()


def frames_of(command: str, fps: int) -> int:
    words = command.split()
    if words[0] == "step":
        return int(words[1])
    if words[0] == "auto":
        return int(round(float(words[1]) * fps))
    return 0


def hero_outside(state: dict) -> bool:
    hero = state.get("hero")
    if not isinstance(hero, dict):
        return False
    x, y, z = hero["position"]
    return (not all(math.isfinite(v) for v in (x, y, z)) or abs(x) > WORLD_LIMIT or
            abs(z) > WORLD_LIMIT or y < FLOOR_LIMIT or y > CEILING_LIMIT)


def check_state(state: dict, paused_frames: int, outside_frames: int) -> str:
    """What is wrong with this answer, if anything."""
    if "error" in state:
        return f"the driver refused a command: {state['error']}"
    problems = [p for p in state.get("problems", []) if p.startswith("error:")]
    if problems:
        return "an error was logged: " + "; ".join(problems[:5])
    if outside_frames > LOST_HERO_FRAMES:
        return f"the hero left the world at {state['hero']['position']}"
    # The sprite-drawn screens draw their buttons themselves, unseen by the driver: there a
    # pause is stuck only when no screen has taken the game over (its state is still Game).
    game_state = (state.get("game") or {}).get("state")
    sprite_screen = str(state.get("scene", "")).startswith("Legacy")
    if paused_frames > STUCK_PAUSED_FRAMES and (not sprite_screen or game_state == "Game"):
        return f"paused for {paused_frames} frames with no button on screen (state {game_state})"
    return ""


def quit_explains(recent: list[str], buttons_clicked: list[str]) -> bool:
    """True when one of the last commands could have ended the program on purpose."""
    for c in recent:
        w = c.split()
        if w[:2] == ["key", "up"] and w[2] in QUIT_KEYS:
            return True
        if w[:2] == ["key", "down"] and w[2] in QUIT_KEYS:
            return True
    return any("Quit" in h for h in buttons_clicked)


def play(exe: Path, content: Path, scene: str, seed: int, seconds: float, fps: int,
         timeout: float, work: Path, size: tuple[int, int], verbose: bool) -> Outcome:
    """One run; whatever goes wrong on the way (even a driver that cannot be started) is its
    failure, never the end of the other runs."""
    try:
        return play_run(exe, content, scene, seed, seconds, fps, timeout, work, size, verbose)
    except Exception as e:  # noqa: BLE001 - reported as this run's failure
        out = Outcome(scene, seed)
        out.failure = f"the run could not go on: {type(e).__name__}: {e}"
        return out


def play_run(exe: Path, content: Path, scene: str, seed: int, seconds: float, fps: int,
             timeout: float, work: Path, size: tuple[int, int], verbose: bool) -> Outcome:
    out = Outcome(scene, seed)
    rng = random.Random(f"{scene}:{seed}")
    monkey = Monkey(rng, size)
    data_dir = work / f"{scene}-{seed}-data"
    data_dir.mkdir(parents=True, exist_ok=True)
    stderr_path = work / f"{scene}-{seed}.stderr"
    goal = int(seconds * fps)
    started = time.monotonic()

    def start():
        return Driver(exe, content, scene, seed + out.restarts, data_dir, size, timeout,
                      stderr_path)

    driver = start()
    try:
        state = driver.send("step 1")
        out.history.append("step 1")
        paused = outside = 0
        recent: list[str] = []
        clicked: list[str] = []
        while out.frames < goal:
            cmds = monkey.next(state)
            # The handlers of the buttons a click may reach (to tell a quit from a crash).
            for c in cmds:
                w = c.split()
                if w[0] in ("mouse", "touch") and w[1] in ("up", "down"):
                    for b in state.get("buttons", []):
                        if abs(b["center"][0] - float(w[-2])) < 150 and \
                                abs(b["center"][1] - float(w[-1])) < 60:
                            clicked.append(b["handler"])
            for c in cmds:
                out.history.append(c)
                recent = (recent + [c])[-12:]
                try:
                    state = driver.send(c)
                except DriverGone:
                    code = driver.close()
                    report = sanitizer_report(stderr_path)
                    if report:
                        out.failure = f"sanitizer report:\n{report}"
                        return out
                    if code == 0 and quit_explains(recent, clicked[-6:]):
                        # The player quit; a new run of the same scene goes on.
                        out.restarts += 1
                        out.history.append(f"# quit; started again with seed {seed + out.restarts}")
                        monkey.forget()
                        driver = start()
                        state = driver.send("step 1")
                        recent, clicked, paused, outside = [], [], 0, 0
                        break
                    out.failure = (f"the driver exited with {code} after \"{c}\"\n"
                                   f"{stderr_tail(stderr_path)}")
                    return out
                out.commands += 1
                n = frames_of(c, fps)
                out.frames += n
                if "scene" in state:
                    out.scenes_seen.add(state["scene"])
                    if state.get("timeScale", 1) == 0 and not state.get("buttons"):
                        paused += max(n, 0)
                    else:
                        paused = 0
                    outside = outside + max(n, 1) if hero_outside(state) else 0
                problem = check_state(state, paused, outside)
                if problem:
                    out.failure = problem
                    return out
            clicked = clicked[-6:]
        code = driver.close()
        report = sanitizer_report(stderr_path)
        if report:
            out.failure = f"sanitizer report at exit:\n{report}"
        elif code != 0:
            out.failure = f"the driver exited with {code} at the end\n{stderr_tail(stderr_path)}"
    except TimeoutError as e:
        driver.kill()
        out.failure = f"no answer within {timeout:.0f} s to \"{e}\" (a hang)"
    finally:
        out.wall = time.monotonic() - started
        if driver.proc.poll() is None:
            driver.kill()
        if verbose:
            print(f"  {scene} seed {seed}: {out.frames} frames, {out.wall:.1f} s", file=sys.stderr)
    return out


def parse_seeds(text: str) -> list[int]:
    seeds = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-", 1)
            seeds += list(range(int(a), int(b) + 1))
        elif part:
            seeds.append(int(part))
    return seeds


def main() -> int:
    here = Path(__file__).resolve().parent
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--driver", type=Path, default=here.parents[1] / "build" / "playtest")
    ap.add_argument("--content", type=Path, help="baked content (default: beside the driver)")
    ap.add_argument("--scene", action="append", help="a scene to start in (default: all)")
    ap.add_argument("--seeds", default="1", help="seeds, as 1,4,7-9")
    ap.add_argument("--seed", type=int, help="one seed (same as --seeds N)")
    ap.add_argument("--seconds", type=float, default=60, help="game seconds per scene and seed")
    ap.add_argument("--fps", type=int, default=60)
    ap.add_argument("--timeout", type=float, default=120, help="wall seconds to wait for an answer")
    ap.add_argument("-j", "--jobs", type=int, default=1)
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    ap.add_argument("--history", type=int, default=40, help="commands shown before a failure")
    ap.add_argument("--save-history", type=Path, help="folder for the full commands of failures")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()

    if not args.driver.exists():
        print(f"monkey: no driver at {args.driver}", file=sys.stderr)
        return 2
    content = args.content or args.driver.parent / "content"
    scenes = args.scene or DEFAULT_SCENES
    seeds = [args.seed] if args.seed is not None else parse_seeds(args.seeds)
    size = (1280, 720)
    work = Path(tempfile.mkdtemp(prefix="sg-monkey-"))

    runs = [(s, seed) for seed in seeds for s in scenes]
    failures: list[Outcome] = []
    total_frames = 0
    total_commands = 0
    seen: set[str] = set()
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(play, args.driver, content, s, seed, args.seconds, args.fps,
                               args.timeout, work, size, args.verbose) for s, seed in runs]
        for f in concurrent.futures.as_completed(futures):
            o = f.result()
            total_frames += o.frames
            total_commands += o.commands
            seen |= o.scenes_seen
            status = "FAILED" if o.failure else "ok"
            print(f"{status:6} {o.scene:12} seed {o.seed:<5} {o.frames / args.fps:8.1f} s of game "
                  f"in {o.wall:6.1f} s, {o.commands} commands, quits {o.restarts}, "
                  f"through {', '.join(sorted(o.scenes_seen))}", flush=True)
            if o.failure:
                failures.append(o)
                print(f"  {o.failure}", flush=True)
                print("  last commands: " + " | ".join(o.history[-args.history:]), flush=True)
                if args.save_history:
                    args.save_history.mkdir(parents=True, exist_ok=True)
                    (args.save_history / f"{o.scene}-{o.seed}.txt").write_text(
                        "\n".join(o.history) + "\n")
    wall = time.monotonic() - started
    print(f"monkey: {len(runs)} runs, {total_frames / args.fps / 60:.1f} min of game time, "
          f"{total_commands} commands, {wall:.0f} s wall; scenes reached: {', '.join(sorted(seen))}; "
          f"{len(failures)} failed")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print(f"monkey: work folder {work}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
