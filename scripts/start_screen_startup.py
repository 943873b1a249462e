#!/usr/bin/env python3
"""Startup of the start screen: wall time from exec to the frame at which every portrait has been
rendered (the screen takes fingers from then on, under its clearing cover). Runs the game N times
offscreen and prints each run and the median.

    scripts/start_screen_startup.py build/tress [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def one_run(binary):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
    with tempfile.TemporaryDirectory(prefix="tress-startup-") as data:
        start = time.monotonic()
        proc = subprocess.Popen([binary, "--frames", "600", "--data-dir", data], env=env,
                                stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
        try:
            for line in proc.stderr:
                if "[start] portraits ready" in line:
                    return time.monotonic() - start
        finally:
            proc.kill()
            proc.wait()
    raise RuntimeError("the portraits never became ready")


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/tress"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    times = []
    for i in range(runs):
        t = one_run(binary)
        times.append(t)
        print(f"run {i + 1}: {t * 1000:.0f} ms")
    print(f"median of {runs}: {statistics.median(times) * 1000:.0f} ms")


if __name__ == "__main__":
    main()
