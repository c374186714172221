#!/usr/bin/env python3
"""How hard each chapter is: the autoplayer plays whole stories from a fresh save, at each
difficulty and seed, and this prints one Markdown table of game time, damage taken, deaths and
money earned per chapter, as the mean over the seeds (with the smallest and largest value).

    tools/playtest/balance.py [--build build] [--seeds 1 2 3 4 5] [--jobs 6] [--autoplayer player]
                              [--fps 60]

The story shops as a player would (the autoplayer buys upgrades between fights), so each chapter
is met with what the chapters before it paid for. A chapter the autoplayer has not left after
--cap seconds of game time ends the run there and shows as unfinished. --fps sets the driver's
frame rate; every time here is in game seconds, whatever the frame rate."""

import argparse
import concurrent.futures
import json
import os
import statistics
import sys
import tempfile

from driver import Driver

CHAPTERS = ["level01", "level01b", "level02", "level03", "level05", "level06", "level07"]
DIFFICULTIES = ["Easy", "Normal", "Hard", "Hoh"]


def play_story(build, difficulty, seed, style, cap, fps):
    """Plays one story; {chapter: {time, damage, deaths, money, finished}}."""
    with tempfile.TemporaryDirectory() as data:
        prefs = {"now_language": 3}
        if difficulty == "Hoh":
            prefs["Normal"] = 1  # Hoh opens once a story has been finished
        with open(os.path.join(data, "preferences.json"), "w") as f:
            json.dump(prefs, f)
        d = Driver(build, data, seed, "--autoplayer", style, "--fps", str(fps))

        def wait(seconds):
            """Steps the frames of `seconds` of game time at the driver's frame rate."""
            return d.send(f"step {max(1, round(seconds * fps))}")

        try:
            s = wait(1 / 6)
            s = d.click(s, "NewMainMenu.ShowBegin")
            s = d.click(s, "NewMainMenu.Begin", DIFFICULTIES.index(difficulty) + 1)
            for _ in range(60):
                if s["scene"] != "MainMenu":
                    break
                s = wait(1 / 12)
            results = {}
            current, row, last = None, None, None
            while "game" in s:  # an answer without the run: the driver failed to load a scene
                level = s["game"].get("level")
                if s["scene"] == "MainMenu":
                    break
                if level in CHAPTERS and s["scene"] == level:
                    if level != current:
                        current = level
                        row = results[level] = {"time": 0.0, "damage": 0.0, "deaths": 0,
                                                "money": 0, "finished": False}
                        last = None
                    game = s["game"]
                    if last is not None:
                        row["time"] += max(0.0, s["time"] - last["time"])
                        row["money"] += max(0, game["money"] - last["money"])
                    row["deaths"] = max(row["deaths"], game["deaths"])
                    row["damage"] = max(row["damage"], game["damageTaken"])
                    last = {"time": s["time"], "money": game["money"]}
                    if row["time"] > cap:
                        break
                elif current in results and level != current:
                    results[current]["finished"] = True
                s = d.send("auto 10")
            if current in results and s.get("scene") == "MainMenu":
                results[current]["finished"] = True
            return results
        finally:
            d.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default="build")
    ap.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    ap.add_argument("--difficulties", nargs="+", default=DIFFICULTIES)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--autoplayer", default="player", choices=["player", "hammer"])
    ap.add_argument("--cap", type=float, default=1500, help="game seconds per chapter")
    ap.add_argument("--fps", type=int, default=60, help="the driver's frames per second")
    args = ap.parse_args()

    runs = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(play_story, args.build, dif, seed, args.autoplayer, args.cap,
                               args.fps):
                   (dif, seed) for dif in args.difficulties for seed in args.seeds}
        for future in concurrent.futures.as_completed(futures):
            dif, seed = futures[future]
            try:
                runs[(dif, seed)] = future.result()
            except Exception as e:  # a run that broke shows as missing, not as a figure
                print(f"{dif} seed {seed}: {e}", file=sys.stderr)
                runs[(dif, seed)] = {}

    def cell(values, fmt):
        if not values:
            return "–"
        mean = statistics.mean(values)
        return f"{fmt(mean)} ({fmt(min(values))}–{fmt(max(values))})"

    print(f"Autoplayer \"{args.autoplayer}\" at {args.fps} frames/s, "
          f"seeds {' '.join(map(str, args.seeds))}; "
          "mean (least–most) over the seeds that reached the chapter.\n")
    print("| chapter | difficulty | finished | time (s) | damage taken | deaths | money earned |")
    print("|---|---|---|---|---|---|---|")
    for chapter in CHAPTERS:
        for dif in args.difficulties:
            rows = [runs[(dif, s)][chapter] for s in args.seeds if chapter in runs[(dif, s)]]
            done = sum(1 for r in rows if r["finished"])
            print(f"| {chapter} | {dif} | {done}/{len(args.seeds)} | "
                  f"{cell([r['time'] for r in rows], lambda v: f'{v:.0f}')} | "
                  f"{cell([r['damage'] for r in rows], lambda v: f'{v:.0f}')} | "
                  f"{cell([r['deaths'] for r in rows], lambda v: f'{v:.1f}')} | "
                  f"{cell([r['money'] for r in rows], lambda v: f'{v:.0f}')} |")


if __name__ == "__main__":
    main()
