#!/usr/bin/env python3
"""Whole stories without drawing, one after another in one driver process: how much faster than
real time they play, and how the resident memory moves from story to story.

    bench/story.py [--build build] [--stories 3] [--seed 7] [--verbose]

Each story starts from the main menu (New Story, Normal) and the autoplayer plays it, shopping
as it goes, until the game is back in the main menu. Game time is the frames run at 60 a second,
the time a player would spend on the same frames; wall time is the whole exchange with the
driver, its answers included; on a busy machine the processor time the driver used says more.
Resident memory (VmRSS) is read once the menu is up again after each story; the peak (VmHWM)
at the end."""

import argparse
import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools",
                                "playtest"))
from driver import Driver  # noqa: E402

FPS = 60
# Game seconds per turn of the autoplayer. Each turn picks the route up afresh, so turns much
# shorter than a fight keep it from getting anywhere.
TURN = 60
# A story takes about an hour of game time; this only stops a run that goes nowhere.
MAX_STORY_FRAMES = FPS * 60 * 60 * 2


def play_story(driver, verbose):
    """One Normal story from the main menu back to it; (game, wall, processor seconds)."""
    s = driver.send("step 30")
    s = driver.click(s, "NewMainMenu.ShowBegin")
    start_frame = s["frame"]
    start = time.perf_counter()
    cpu = driver.cpu_seconds()
    s = driver.click(s, "NewMainMenu.Begin", 2)
    # Once a story has been begun the menu asks before starting another.
    if any(b["handler"] == "NewMainMenu.BeginGame" for b in s["buttons"]):
        s = driver.click(s, "NewMainMenu.BeginGame")
    left_menu = False
    scene = s["scene"]
    while s["frame"] - start_frame < MAX_STORY_FRAMES:
        if s["scene"] != "MainMenu":
            left_menu = True
        elif left_menu:
            break
        if verbose and s["scene"] != scene:
            scene = s["scene"]
            print(f"  {scene} at {(s['frame'] - start_frame) / FPS:.0f} s of game time, "
                  f"{time.perf_counter() - start:.1f} s of wall time", flush=True)
        s = driver.send(f"auto {TURN}")
    else:
        raise RuntimeError(f"the story did not end; it stopped in {s['scene']}")
    wall = time.perf_counter() - start
    return (s["frame"] - start_frame) / FPS, wall, driver.cpu_seconds() - cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--stories", type=int, default=3)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--verbose", action="store_true", help="name each scene as it begins")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "preferences.json"), "w") as prefs:
            json.dump({"now_language": 3}, prefs)
        driver = Driver(args.build, data, args.seed)
        rss = []
        for story in range(1, args.stories + 1):
            game, wall, cpu = play_story(driver, args.verbose)
            driver.send("step 60")
            rss.append(driver.memory_kib("VmRSS"))
            print(f"story {story}: {game:.0f} s of game time in {wall:.1f} s: "
                  f"{game / wall:.0f}x real time ({game / cpu:.0f}x the processor time it used, "
                  f"{cpu:.1f} s); resident {rss[-1] / 1024:.1f} MiB", flush=True)
        peak = driver.memory_kib("VmHWM")
        driver.close()

    if len(rss) > 1:
        growth = (rss[-1] - rss[0]) / rss[0] * 100
        print(f"resident after story {len(rss)} against story 1: {growth:+.1f}%; "
              f"peak {peak / 1024:.1f} MiB")
    if driver.problems:
        print(f"{len(driver.problems)} problems logged, the first: {driver.problems[0]}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
