"""The headless runner on the same ten-question quiz: its throughput (virtual time over wall time), and
the virtual times and sound log that the window run is measured against."""

import json
import os
import subprocess
import time
from dataclasses import dataclass

from harness import quiz
from harness.sound import read_sound_log


@dataclass
class HeadlessRun:
    wall_s: float
    virtual_s: float
    manifest: list
    sound_items: list

    @property
    def speed(self):
        return self.virtual_s / self.wall_s


def run_headless(program, directory):
    keys = os.path.join(directory, "quiz.keys")
    with open(keys, "w") as script:
        script.write(quiz.key_script())
    out = os.path.join(directory, "headless")
    started = time.monotonic()
    subprocess.run([program, "--keys", keys, "--out", out], check=True)
    wall = time.monotonic() - started
    with open(os.path.join(out, "manifest.jsonl")) as lines:
        manifest = [json.loads(line) for line in lines]
    return HeadlessRun(wall, manifest[-1]["t"], manifest, read_sound_log(os.path.join(out, "sound.jsonl")))
