#!/usr/bin/env python3
"""The benchmark: `bench/run_bench.py BUILD_DIR` (or `make bench`). Runs askalot-bench, askalot-bench-waits,
minimal-window and askalot-headless from BUILD_DIR in an X server of its own, prints every figure against
its limit and writes them as Markdown to BUILD_DIR/bench-results.md."""

import os
import shutil
import sys

from harness import machine, timing
from harness.display import VirtualDisplay
from harness.headless import run_headless
from harness.latency import latencies, percentile
from harness.video import video_speed
from harness.report import Report
from harness.sound import (QUEUE_TICK_NS, DeviceClock, first_sound_delays, heard_onset_errors, output_errors,
                           sound_onsets, sounds, ticks_ns)
from harness.sound_server import PulseServer
from harness.startup import RUNS, compare_start_up
from harness.waits import measure_waits
from harness.window_run import run_window

FRAME_MS = 1000 / 60
SLEEP_LIMIT_MS = 2.0
TUNE_LIMIT_MS = QUEUE_TICK_NS / 1e6
WAITING_LIMIT = 0.001  # of one core
FIRST_SOUND_LIMIT_MS = 50
ONSET_LIMIT_MS = 5


def ms(nanoseconds):
    return f"{nanoseconds / 1e6:+.2f} ms"


def key_latency(report, run):
    found = latencies(run)
    report.section(f"1. Key to screen in the window: {len(found.to_screen_ms)} typed characters")
    for share, name in ((0.5, "median"), (0.99, "99th percentile")):
        value = percentile(found.to_screen_ms, share)
        report.add(f"X key event to X screen, {name}", f"{value:.2f} ms", f"{FRAME_MS:.1f} ms (a frame)",
                   value <= FRAME_MS)
    report.add("  of which X event to the program (median)", f"{percentile(found.to_program_ms, 0.5):.2f} ms")
    report.add("  of which the program to its frame (median)", f"{percentile(found.to_frame_ms, 0.5):.2f} ms")
    report.add("  of which the program to its frame (99th)", f"{percentile(found.to_frame_ms, 0.99):.2f} ms")
    took = [present[2] / 1e6 for present in run.trace.presents]
    report.add("drawing a frame (median, 99th)", f"{percentile(took, 0.5):.1f}, {percentile(took, 0.99):.1f} ms")
    report.add("characters that changed nothing", str(found.missed), "0", found.missed == 0)


# The waits of askalot-bench-waits, and whether the limit holds for them.
WAITS = (("line-input", "at a line input, 10 s", True), ("key-read", "at a key read, 10 s", True),
         ("sleep", "in a sleep, 10 s", True), ("tune", "during a tune, 10 s", False),
         ("busy-pause", "in a busy pause, 10 s", False))


def shares(process, thread, wall):
    return f"{process / wall:.2%} ({thread / wall:.2%})"


def processor_use(report, waits, silent_waits, pulse_waits, run):
    report.section("2. Processor use, share of one core: the whole process (the program's thread alone)")
    for what, name, limited in WAITS:
        for figures, device in ((waits, "disk audio"), (silent_waits, "no audio device"),
                                (pulse_waits, "PulseAudio")):
            wall, process, thread = figures[what]
            report.add(f"{name}, {device}", shares(process, thread, wall), f"{WAITING_LIMIT:.1%}" if limited else "",
                       process / wall <= WAITING_LIMIT if limited else None)
    trace = run.trace
    banner = next(c for c in trace.checkpoints if c.event == "sleep")
    report.add("the colour-burst opening, in the window run",
               shares(banner.cpu - trace.run_cpu, banner.thread_cpu - trace.run_thread_cpu,
                      banner.time - trace.run_time))
    flashes = [c for c in trace.checkpoints if c.event == "pause"][:timing.TITLE_FLASH_PAUSES]
    first, last = flashes[0], flashes[-1]
    report.add("the title flashes, in the window run",
               shares(last.cpu - first.cpu, last.thread_cpu - first.thread_cpu, last.time - first.time))


def timing_accuracy(report, run, reference):
    trace = run.trace
    report.section("3. Timing in the window, with the disk audio device")
    for span in timing.sleeps(trace):
        error = span.error_ns / 1e6
        report.add(f"{span.what}: {span.expected_ns / 1e9:.4f} s", ms(span.error_ns), f"±{SLEEP_LIMIT_MS:.0f} ms",
                   abs(error) <= SLEEP_LIMIT_MS)
    virtual_opening = next(entry["t"] for entry in reference.manifest if entry["event"] == "sleep") * 1e9
    for span, against in ((timing.opening(trace, virtual_opening), "virtual"),
                          (timing.title_flashes(trace), "by the pacing table")):
        report.add(f"{span.what}: {span.expected_ns / 1e9:.3f} s {against}", ms(span.error_ns),
                   f"±{FRAME_MS:.1f} ms (a frame)", abs(span.error_ns) / 1e6 <= FRAME_MS)
    pauses = timing.pauses(trace)
    worst = max(pauses, key=lambda span: abs(span.error_ns))
    report.add(f"busy pauses, {len(pauses)}: worst ({worst.what})", ms(worst.error_ns))
    found = sounds(reference.sound_items, trace.items, trace.audio, trace.audio_opens)
    report.add("each sound of the run, on the device's clock (its samples):")
    for sound in found:
        error = sound.device_ns - ticks_ns(sound.ticks)
        gaps = f", {sound.gaps} gaps" if sound.gaps else ""
        report.add(f"  {sound.what}: {sound.ticks} ticks{gaps}", ms(error), f"±{TUNE_LIMIT_MS:.2f} ms (a tick)",
                   abs(error) / 1e6 <= TUNE_LIMIT_MS and sound.gaps == 0)
    # The samples that the synthesiser wrote keep to its ticks within each stretch between rests: no drift.
    errors = output_errors(sound_onsets(os.path.join(run.directory, "audio.raw")), trace.items, trace.audio_opens)
    worst = max(errors, key=abs)
    report.add("  every sound in the device's output against its ticks, from the first of its stretch",
               ms(worst * 1e9), f"±{TUNE_LIMIT_MS:.2f} ms", abs(worst) * 1e3 <= TUNE_LIMIT_MS)
    first_sound(report, trace)
    # SDL's disk device sleeps 10 ms for each 512-sample buffer of 10.7 ms: its clock runs fast, and so do
    # the sounds, measured on the wall clock.
    drift, wall = DeviceClock(trace.audio, trace.audio_opens).drift()
    report.add(f"the disk device's clock against the wall clock, over {wall / 1e9:.0f} s", f"{-drift / wall:+.2%}")
    report.add("each sound on the wall clock:")
    for sound in found:
        report.add(f"  {sound.what}", ms(sound.wall_ns - ticks_ns(sound.ticks)))


def first_sound(report, trace):
    delays = sorted(delay / 1e6 for delay in first_sound_delays(trace))
    report.add(f"the first sound after a quiet spell, from queued to its first sample ({len(delays)} of them): "
               "median, worst", f"{delays[len(delays) // 2]:.1f}, {delays[-1]:.1f} ms", f"{FIRST_SOUND_LIMIT_MS} ms",
               delays[-1] <= FIRST_SOUND_LIMIT_MS)


def through_pulseaudio(report, run, reference):
    report.section("4. The same run through PulseAudio (a null sink, its monitor recorded by parec)")
    first_sound(report, run.trace)
    # The opening runs on the program's own time up to its first line input; after that the keys come
    # when they are typed.
    first_line = next(entry["tick"] for entry in reference.manifest if entry["event"] == "line")
    errors, dropouts = heard_onset_errors(sound_onsets(os.path.join(run.directory, "recording.raw")),
                                          reference.sound_items, first_line)
    worst = max(errors, key=abs) * 1e3
    middle = sorted(map(abs, errors))[len(errors) // 2] * 1e3
    report.add(f"the opening's {len(errors)} sounds, recorded, against the headless timeline (aligned on the "
               "first): median, worst", f"{middle:.1f}, {worst:+.1f} ms", f"±{ONSET_LIMIT_MS} ms",
               abs(worst) <= ONSET_LIMIT_MS)
    report.add("  dropouts in them (the server missed a buffer)", str(dropouts), "0", dropouts == 0)


def start_up(report, display, build, directory, run):
    askalot, minimal = compare_start_up(display, os.path.join(build, "askalot-bench"),
                                        os.path.join(build, "minimal-window"), directory)
    report.section(f"5. Start-up, median of {RUNS} runs each, askalot against a minimal SDL2 window "
                   f"(renderer: {minimal.renderer})")
    ratio = askalot.first_frame_ms / minimal.first_frame_ms
    report.add("exec to first frame: askalot, minimal",
               f"{askalot.first_frame_ms:.0f}, {minimal.first_frame_ms:.0f} ms")
    report.add("  ratio", f"{ratio:.2f}", "1.0", ratio <= 1.0)
    ratio = askalot.peak_rss_kib / minimal.peak_rss_kib
    report.add("peak memory (RSS): askalot, minimal",
               f"{askalot.peak_rss_kib / 1024:.1f}, {minimal.peak_rss_kib / 1024:.1f} MiB")
    report.add("  ratio", f"{ratio:.2f}", "1.5", ratio <= 1.5)
    report.add("peak memory (RSS) over the whole window run", f"{run.peak_rss_kib / 1024:.1f} MiB")


def headless_throughput(report, reference):
    report.section("6. The headless runner: the same ten-question run, with all its outputs")
    report.add("wall-clock time", f"{reference.wall_s:.2f} s")
    report.add("virtual time", f"{reference.virtual_s:.1f} s")
    report.add("virtual over wall time", f"{reference.speed:.0f} x")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-bench")
    directory = os.path.join(build, "bench-run")
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    report = Report(machine.description())
    reference = run_headless(os.path.join(build, "askalot-headless"), directory)
    with VirtualDisplay() as display:
        print("askalot-bench: the ten-question run in the window (about two minutes) ...", flush=True)
        run = run_window(display, os.path.join(build, "askalot-bench"), directory)
        if run.status != 0:
            sys.exit(f"askalot-bench ended with status {run.status}; see {directory}/stderr.txt")
        print("askalot-bench-waits: 50 s of waiting, with an audio device and without one ...", flush=True)
        waits = measure_waits(display, os.path.join(build, "askalot-bench-waits"), directory)
        silent_waits = measure_waits(display, os.path.join(build, "askalot-bench-waits"), directory, False)
        pulse_directory = os.path.join(directory, "pulseaudio")
        with PulseServer(os.path.join(directory, "pulseaudio.log")) as server:
            print("askalot-bench through PulseAudio: the same run, recorded (about two minutes) ...", flush=True)
            os.makedirs(pulse_directory)
            server.start_recording(os.path.join(pulse_directory, "recording.raw"))
            pulse_run = run_window(display, os.path.join(build, "askalot-bench"), pulse_directory,
                                   server.environment())
            server.stop_recording()
            if pulse_run.status != 0:
                sys.exit(f"askalot-bench ended with status {pulse_run.status}; see {pulse_directory}/stderr.txt")
            print("askalot-bench-waits through PulseAudio ...", flush=True)
            pulse_waits = measure_waits(display, os.path.join(build, "askalot-bench-waits"), pulse_directory,
                                        environment=server.environment())
        print("start-up ...", flush=True)
        key_latency(report, run)
        processor_use(report, waits, silent_waits, pulse_waits, run)
        timing_accuracy(report, run, reference)
        through_pulseaudio(report, pulse_run, reference)
        start_up(report, display, build, directory, run)
    headless_throughput(report, reference)
    print("askalot-headless --video: the same run as MP4, WebM and GIF ...", flush=True)
    video_speed(report, os.path.join(build, "askalot-headless"), directory, reference.virtual_s)
    print(report.text())
    with open(os.path.join(build, "bench-results.md"), "w") as results:
        results.write(report.markdown() + "\n")
    print(f"\nThe figures in Markdown: {build}/bench-results.md")


if __name__ == "__main__":
    main()
