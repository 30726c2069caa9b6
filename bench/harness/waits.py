"""Processor use while the window program waits: askalot-bench-waits, 10 s at each kind of wait."""

import os
import subprocess


def measure_waits(display, program, directory, with_device=True, environment=None):
    """{what: (wall, process, thread)} in seconds for line-input, key-read, sleep, tune and busy-pause, with
    SDL's disk audio device, with no audio device at all (an audio driver that does not exist), or in
    `environment` (which names the audio device)."""
    if environment is None:
        environment = dict(os.environ, SDL_AUDIODRIVER="disk" if with_device else "none",
                           SDL_DISKAUDIOFILE=os.path.join(directory, "waits-audio.raw"))
    environment = dict(environment, DISPLAY=display.name)
    output = subprocess.run([program], env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True, check=True, timeout=180).stdout
    figures = {}
    for line in output.splitlines():
        what, *seconds = line.split()
        figures[what] = tuple(map(float, seconds))
    return figures
