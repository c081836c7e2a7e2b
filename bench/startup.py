#!/usr/bin/env python3
"""Start-up of the game beside a bare SDL window, measured side by side in one run.

Each run starts a program and waits for its "first frame drawn" line: the game's is printed after its first
menu frame is presented (--measure-startup), the bare window's after its first present. The programs take
turns, so that a change in the machine's load falls on both. Run under a display, e.g.

    xvfb-run -a bench/startup.py build/app/courtcall build/bench/bare-window --runs 20 --data-dir DIR
"""
import argparse
import statistics
import subprocess
import time


def first_frame_ms(command):
    start = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as process:
        for line in process.stdout:
            if line.startswith("first frame drawn"):
                elapsed = (time.perf_counter() - start) * 1000
                break
        else:
            raise SystemExit(f"{command[0]} ended without drawing a frame")
        process.wait()
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--data-dir", help="the game's data folder (one started once already: art rasterised)")
    parser.add_argument("--bare-args", default="", help="options of the bare window, e.g. --software")
    args = parser.parse_args()
    game = [args.game, "--measure-startup"] + (["--data-dir", args.data_dir] if args.data_dir else [])
    bare = [args.bare] + args.bare_args.split()
    # One start of each first: the disk cache and the vector art as after any earlier start.
    first_frame_ms(game)
    first_frame_ms(bare)
    times = {"game": [], "bare": []}
    for _ in range(args.runs):
        times["game"].append(first_frame_ms(game))
        times["bare"].append(first_frame_ms(bare))
    game_ms = statistics.median(times["game"])
    bare_ms = statistics.median(times["bare"])
    print(f"first drawn frame, median of {args.runs}: game {game_ms:.1f} ms, bare SDL window {bare_ms:.1f} ms, "
          f"ratio {game_ms / bare_ms:.2f}")


if __name__ == "__main__":
    main()
