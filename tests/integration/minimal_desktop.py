"""A small private desktop for the tray's desktop test: Xvfb on a free display,
openbox and trayer, each started on demand and ended by its process id, and
the few X queries the test needs. Everything the pieces write goes into one
temporary folder that is removed at the end.

The environment of the test (configuration and runtime folders, the system
bus pointed at nothing, no session bus) is passed on to every process.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

POLL_SECONDS = 0.01
START_SECONDS = 20.0
END_SECONDS = 5.0


class DesktopError(RuntimeError):
    pass


def wait_until(condition, what, timeout=START_SECONDS):
    """Polls condition every 10 ms until it answers something true."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DesktopError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(POLL_SECONDS)


def _end(popen):
    if popen.poll() is None:
        popen.terminate()
        try:
            popen.wait(END_SECONDS)
        except subprocess.TimeoutExpired:
            popen.kill()
            popen.wait(END_SECONDS)
    return popen.returncode


class Program:
    """A process started on the desktop; its output goes to a log file."""

    def __init__(self, popen, log_path):
        self.popen = popen
        self.log_path = log_path

    def output(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def lines(self):
        return self.output().splitlines()

    def wait_for_line(self, line, timeout=10.0):
        wait_until(lambda: line in self.lines() or self.popen.poll() is not None,
                   "the line %r" % line, timeout)
        if line not in self.lines():
            raise DesktopError("ended without %r:\n%s" % (line, self.output()))

    def wait(self, timeout=10.0):
        return self.popen.wait(timeout)

    def running(self):
        return self.popen.poll() is None

    def end(self):
        return _end(self.popen)


class Desktop:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="zelvar-tray-desktop-")
        self.display = None
        self._processes = []  # (name, Program), ended last first

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def environment(self):
        env = dict(os.environ)
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "LD_PRELOAD"):
            env.pop(variable, None)
        env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
        env["HOME"] = self.folder
        env["QT_QPA_PLATFORM"] = "xcb"
        if self.display:
            env["DISPLAY"] = self.display
        return env

    def start(self, name, argv, **arguments):
        log_path = os.path.join(self.folder, "%s-%d.log" % (name, len(self._processes)))
        with open(log_path, "ab") as log:
            popen = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, env=self.environment(),
                                     **arguments)
        program = Program(popen, log_path)
        self._processes.append((name, program))
        return program

    def x_server(self):
        if self.display:
            return self.display
        read_end, write_end = os.pipe()
        try:
            server = self.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                         "1280x800x24", "-nolisten", "tcp", "-nolisten", "unix",
                                         "-nolock"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            if not select.select([pipe], [], [], START_SECONDS)[0]:
                raise DesktopError("Xvfb gave no display:\n" + server.output())
            number = pipe.readline().decode().strip()
        if not number:
            raise DesktopError("Xvfb ended:\n" + server.output())
        self.display = ":" + number
        return self.display

    def _wait_for_owner(self, selection, server, what):
        # Closed again at once: Xlib ends the whole test when the X server
        # goes away under an open connection.
        owners = _SelectionOwners(self.display)
        try:
            wait_until(lambda: owners.owner(selection) or not server.running(), what)
        finally:
            owners.close()
        if not server.running():
            raise DesktopError("%s ended:\n%s" % (what, server.output()))

    def window_manager(self):
        self.x_server()
        wm = self.start("openbox", ["openbox", "--sm-disable"])
        self._wait_for_owner("WM_S0", wm, "openbox")
        return wm

    def tray_host(self):
        self.x_server()
        host = self.start("trayer", ["trayer", "--edge", "top", "--align", "right",
                                     "--widthtype", "request", "--height", "24"])
        self._wait_for_owner("_NET_SYSTEM_TRAY_S0", host, "trayer")
        return host

    def x(self, *argv):
        """Runs an X client tool and answers its stdout."""
        return subprocess.run(argv, env=self.environment(), capture_output=True, text=True,
                              check=False, stdin=subprocess.DEVNULL).stdout

    # -- windows -------------------------------------------------------------

    def tree(self, window="-root"):
        """(id, name) of every window below window, ids in decimal."""
        argv = ["xwininfo", "-tree"] + (["-root"] if window == "-root" else ["-id", window])
        found = re.findall(r"^\s+(0x[0-9a-f]+) (?:\"([^\"]*)\"|\(has no name\))",
                           self.x(*argv), re.MULTILINE)
        return [(str(int(ident, 16)), name) for ident, name in found]

    def icon_window(self, name):
        """The id of the icon named name docked in trayer's panel, or None."""
        for panel in [ident for ident, title in self.tree() if title == "panel"]:
            for ident, title in self.tree(panel):
                if title == name:
                    return ident
        return None

    def viewable_top_levels(self, name):
        """Top-level windows named name that are on the screen now, such as
        an open popup menu."""
        argv = ["xwininfo", "-root", "-children"]
        found = re.findall(r"^\s+(0x[0-9a-f]+) \"([^\"]*)\"", self.x(*argv), re.MULTILINE)
        return [str(int(ident, 16)) for ident, title in found
                if title == name and self.is_viewable(ident)]

    def find_windows(self, name):
        found = self.x("xdotool", "search", "--name", "^%s$" % re.escape(name)).split()
        return [w for w in found if self.x("xdotool", "getwindowname", w).strip() == name]

    def is_viewable(self, window):
        return "IsViewable" in self.x("xwininfo", "-id", window)

    def wm_state(self, window):
        found = re.search(r"window state:\s*(\w+)", self.x("xprop", "-id", window, "WM_STATE"))
        return found.group(1) if found else None

    def client_list(self):
        text = self.x("xprop", "-root", "_NET_CLIENT_LIST")
        return [str(int(w, 16)) for w in re.findall(r"0x[0-9a-fA-F]+", text)]

    def active_window(self):
        found = re.search(r"0x[0-9a-fA-F]+", self.x("xprop", "-root", "_NET_ACTIVE_WINDOW"))
        return str(int(found.group(0), 16)) if found else None

    def frame_position(self, window):
        """Where the window's frame sits: its upper left less the frame's
        left and top extents."""
        info = self.x("xwininfo", "-id", window)
        x = int(re.search(r"Absolute upper-left X:\s*(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s*(-?\d+)", info).group(1))
        extents = re.findall(r"\d+", self.x("xprop", "-id", window, "_NET_FRAME_EXTENTS")
                             .partition("=")[2])
        left, _, top, _ = (int(e) for e in extents) if len(extents) == 4 else (0, 0, 0, 0)
        return (x - left, y - top)

    def screenshot(self, window, path):
        subprocess.run(["import", "-window", window, path], env=self.environment(),
                       check=True, capture_output=True)
        return path

    def close(self):
        for name, program in reversed(self._processes):
            program.end()
        self._processes = []
        shutil.rmtree(self.folder, ignore_errors=True)


class _SelectionOwners:
    """Who owns an X selection: no command-line tool tells, libX11 does."""

    def __init__(self, display):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XGetSelectionOwner.restype = ctypes.c_ulong
        self.lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = self.lib.XOpenDisplay(display.encode())
        if not self.connection:
            raise DesktopError("cannot open the display " + display)

    def owner(self, selection):
        atom = self.lib.XInternAtom(self.connection, selection.encode(), 0)
        return self.lib.XGetSelectionOwner(self.connection, atom)

    def close(self):
        self.lib.XCloseDisplay(self.connection)
