"""A PulseAudio server of the benchmark's own, as a desktop has one: a private runtime folder, a null sink
named "askalot" whose monitor parec records, and the environment that sends a program's sound to it."""

import os
import shutil
import subprocess
import tempfile
import time

_START_S = 10


class PulseServer:
    def __init__(self, log_path):
        self._log_path = log_path
        self._runtime = None
        self._server = None
        self._recorder = None

    def __enter__(self):
        # In /tmp: the socket's path must stay short.
        self._runtime = tempfile.mkdtemp(prefix="askalot-bench-sound.")
        with open(self._log_path, "w") as log:
            self._server = subprocess.Popen(
                ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                 "--load=module-null-sink sink_name=askalot rate=48000 channels=1",
                 "--load=module-native-protocol-unix"], env=self.environment(), stdout=log, stderr=log)
        deadline = time.monotonic() + _START_S
        while subprocess.run(["pactl", "info"], env=self.environment(), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline or self._server.poll() is not None:
                self.__exit__(None, None, None)
                raise RuntimeError(f"pulseaudio did not start; see {self._log_path}")
            time.sleep(0.1)
        return self

    def environment(self, **more):
        """The environment of a client that plays through the server."""
        # The server's settings stay in the folder too, apart from other runs'.
        return dict(os.environ, XDG_RUNTIME_DIR=self._runtime, XDG_CONFIG_HOME=os.path.join(self._runtime, "config"),
                    XDG_STATE_HOME=os.path.join(self._runtime, "state"), SDL_AUDIODRIVER="pulseaudio", **more)

    def start_recording(self, path):
        with open(path, "wb") as out:
            self._recorder = subprocess.Popen(
                ["parec", "-d", "askalot.monitor", "--format=s16le", "--rate=48000", "--channels=1"],
                env=self.environment(), stdout=out, stderr=subprocess.DEVNULL)
        # From when its stream is up: a sound before that would be missed.
        deadline = time.monotonic() + _START_S
        while not subprocess.run(["pactl", "list", "short", "source-outputs"], env=self.environment(),
                                 capture_output=True, text=True).stdout.strip():
            if time.monotonic() > deadline:
                raise RuntimeError("parec did not start")
            time.sleep(0.1)

    def stop_recording(self):
        if self._recorder:
            self._recorder.terminate()
            self._recorder.wait()
            self._recorder = None

    def __exit__(self, *_):
        self.stop_recording()
        if self._server:
            self._server.terminate()
            self._server.wait()
            self._server = None
        shutil.rmtree(self._runtime, ignore_errors=True)
