"""The runner's videos of the same ten-question run: how fast each kind is written, as a multiple of the
run's virtual time, and how large it is."""

import os
import subprocess
import time

from harness import quiz

# The speed each kind must reach, in virtual seconds a wall-clock second.
GOALS = {"mp4": 20, "webm": 5, "gif": 20}


def record(program, directory, extension):
    keys = os.path.join(directory, "quiz.keys")
    with open(keys, "w") as script:
        script.write(quiz.key_script())
    video = os.path.join(directory, f"quiz.{extension}")
    started = time.monotonic()
    subprocess.run([program, "--keys", keys, "--video", video], check=True)
    return time.monotonic() - started, os.path.getsize(video)


def video_speed(report, program, directory, virtual_s):
    report.section(f"7. The runner's videos of the same run ({virtual_s:.1f} s virtual)")
    for extension, goal in GOALS.items():
        wall, size = record(program, directory, extension)
        speed = virtual_s / wall
        report.add(f"--video quiz.{extension}: {wall:.2f} s, {size / 1e6:.2f} MB", f"{speed:.0f} x",
                   f"{goal} x", speed >= goal)


if __name__ == "__main__":
    # Alone: python3 -m harness.video BUILD_DIR (from bench/), after the headless run's virtual time.
    import shutil
    import sys

    from harness.headless import run_headless
    from harness.report import Report

    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    directory = os.path.join(build, "video-bench")
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    program = os.path.join(build, "askalot-headless")
    alone = Report([("build", build)])
    video_speed(alone, program, directory, run_headless(program, directory).virtual_s)
    print(alone.text())
