"""An Xvfb display of the benchmark's own, its screen as a memory-mapped file, and key presses through the
XTest extension (libX11 and libXtst through ctypes, so that nothing needs building)."""

import ctypes
import mmap
import os
import struct
import subprocess
import tempfile
import time

from harness.clock import now_ns

SCREEN_SIZE = (1280, 1024)  # room for askalot's preferred 960 x 720 window
_CURRENT_TIME = 0
_REVERT_TO_PARENT = 2

_x11 = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
_x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# The keys the benchmark types: lower-case letters, digits, the space bar and Enter.
_KEYSYM_NAMES = {" ": "space", "\n": "Return"}


class VirtualDisplay:
    """Xvfb on a display number it picks itself, with its screen kept in a file."""

    def __enter__(self):
        self._dir = tempfile.TemporaryDirectory(prefix="askalot-bench-fb-")
        read_end, write_end = os.pipe()
        width, height = SCREEN_SIZE
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-fbdir", self._dir.name, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        self._x = _x11.XOpenDisplay(self.name.encode())
        if not self._x:
            raise RuntimeError(f"cannot open the display {self.name}")
        self.screen = ScreenFile(os.path.join(self._dir.name, "Xvfb_screen0"))
        return self

    def __exit__(self, *exc):
        self.screen.close()
        _x11.XCloseDisplay(self._x)
        self._server.terminate()
        self._server.wait()
        self._dir.cleanup()

    def find_window(self, title, timeout=20.0):
        """The top-level window of that title, once it is there: (id, x, y, width, height)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window in self._top_level_windows():
                name = ctypes.c_char_p()
                if _x11.XFetchName(self._x, window, ctypes.byref(name)) and name.value:
                    found = name.value.decode(errors="replace") == title
                    _x11.XFree(name)
                    if found:
                        return (window,) + self._geometry(window)
            time.sleep(0.01)
        raise RuntimeError(f"no window named {title!r} appeared")

    def focus(self, window):
        _x11.XSetInputFocus(self._x, window, _REVERT_TO_PARENT, _CURRENT_TIME)
        _x11.XSync(self._x, 0)

    def press(self, key):
        """Presses a key and returns when (the benchmark's clock) the press left for the server."""
        code = self._keycode(key)
        sent = now_ns()
        _xtst.XTestFakeKeyEvent(self._x, code, 1, _CURRENT_TIME)
        _x11.XFlush(self._x)
        return sent

    def release(self, key):
        _xtst.XTestFakeKeyEvent(self._x, self._keycode(key), 0, _CURRENT_TIME)
        _x11.XFlush(self._x)

    def _keycode(self, key):
        code = _x11.XKeysymToKeycode(self._x, _x11.XStringToKeysym(_KEYSYM_NAMES.get(key, key).encode()))
        if code == 0:
            raise ValueError(f"no key for {key!r}")
        return code

    def _top_level_windows(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not _x11.XQueryTree(self._x, _x11.XDefaultRootWindow(self._x), ctypes.byref(root),
                               ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            _x11.XFree(children)
        return windows

    def _geometry(self, window):
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        _x11.XGetGeometry(self._x, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                          ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
        return x.value, y.value, width.value, height.value


class ScreenFile:
    """The X server's screen as Xvfb keeps it in a file (an XWD image), read where it lies."""

    def __init__(self, path):
        self._file = open(path, "rb")
        self._map = mmap.mmap(self._file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self._map[:100])
        header_size, colour_count, self._row_bytes = header[0], header[19], header[12]
        self._pixels = header_size + colour_count * 12  # an XWDColor is 12 bytes

    def area(self, left, top, width, height):
        """The bytes of a rectangle of the screen, as they are now. Reading only what is watched keeps the
        reader from slowing the X server and the program down."""
        start = self._pixels + top * self._row_bytes + left * 4
        return b"".join(self._map[row:row + width * 4]
                        for row in range(start, start + height * self._row_bytes, self._row_bytes))

    def close(self):
        self._map.close()
        self._file.close()
