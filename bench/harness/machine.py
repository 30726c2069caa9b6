"""What the benchmark ran on."""

import os
import platform
import subprocess


def _first(path, key):
    try:
        with open(path) as lines:
            for line in lines:
                if line.startswith(key):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown"


def _os_name():
    try:
        with open("/etc/os-release") as lines:
            for line in lines:
                if line.startswith("PRETTY_NAME="):
                    return line.split("=", 1)[1].strip().strip('"')
    except OSError:
        pass
    return platform.system()


def description():
    sdl = subprocess.run(["pkg-config", "--modversion", "sdl2"], capture_output=True, text=True).stdout.strip()
    pulse = subprocess.run(["pulseaudio", "--version"], capture_output=True, text=True).stdout.strip()
    memory_kib = int(_first("/proc/meminfo", "MemTotal").split()[0])
    load = ", ".join(f"{value:.1f}" for value in os.getloadavg())
    return [
        ("processor", f"{_first('/proc/cpuinfo', 'model name')}, {os.cpu_count()} threads"),
        ("memory", f"{memory_kib / 1024 / 1024:.0f} GiB"),
        ("system", f"{_os_name()}, Linux {platform.release()}"),
        ("SDL, display, audio", f"SDL {sdl}, Xvfb, disk audio; {pulse} with a null sink, recorded by parec"),
        ("load average at the start", load),
    ]
