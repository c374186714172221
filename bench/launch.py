#!/usr/bin/env python3
"""How long the game takes from launch to the main menu on screen: the time from starting the
process to the first frame of the menu shown in its window (the game says "MainMenu on screen"
with --verbose), over several launches with the files in the disk cache.

    DISPLAY=:60 LIBGL_ALWAYS_SOFTWARE=1 bench/launch.py [--build build] [--runs 10]

One launch first, not counted, brings the files into the cache. Each launch has a data folder
of its own, as a first start would."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

SHOWN = "MainMenu on screen"
TIMEOUT = 30


def launch(game, size):
    """Seconds from starting the game to its main menu on screen."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        proc = subprocess.Popen([game, "--verbose", "--data-dir", data, "--size", size],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            for line in proc.stderr:
                if SHOWN in line:
                    return time.perf_counter() - start
                if time.perf_counter() - start > TIMEOUT:
                    break
            raise RuntimeError("the main menu never came up")
        finally:
            proc.kill()
            proc.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--size", default="1024x768")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("needs a display: start Xvfb and set DISPLAY", file=sys.stderr)
        return 2
    game = os.path.join(args.build, "seven-gates")
    launch(game, args.size)
    times = sorted(launch(game, args.size) for _ in range(args.runs))
    print(f"launch to the main menu over {args.runs} launches: "
          f"median {statistics.median(times) * 1000:.0f} ms, "
          f"fastest {times[0] * 1000:.0f} ms, slowest {times[-1] * 1000:.0f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
