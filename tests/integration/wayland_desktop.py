"""A headless Wayland session for the desktop tests: sway with Xwayland, waybar
as the StatusNotifier tray host, a virtual pointer and screenshots.

    from wayland_desktop import WaylandDesktop

    with WaylandDesktop() as desktop:
        desktop.tray_host()                    # sway, the session bus and waybar
        program = desktop.start_program([zelvar])             # on Xwayland
        program = desktop.start_program([zelvar], environment={"DISPLAY": None})  # Wayland
        desktop.pointer().click(x, y, "left")
        shot = desktop.screenshot()            # a Picture, pixels by (x, y)

sway refuses to run as root: it runs in a user namespace of its own, which is
enough, and the programs connect from outside it. Its Xwayland starts on the
first X client. The programs get no QT_QPA_PLATFORM, so that they choose their
platform themselves, and DISPLAY names Xwayland unless a test takes it out.
"""

import json
import os
import shutil
import subprocess
import tempfile

import tray_pictures
from status_notifier import host_registered
from zelvar_desktop import (PYTHON, START_TIMEOUT, Desktop, HarnessError, _read_line, wait_until,
                            with_changes)

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1280, 800
BAR_HEIGHT = 28
# waybar's colours, set here so that the icon stands out from the bar.
BAR_COLOUR = (0x20, 0x30, 0x40)

_SWAY_CONFIG = """output HEADLESS-1 resolution {width}x{height}
xwayland enable
focus_follows_mouse no
exec printf '%s %s %s\\n' "$WAYLAND_DISPLAY" "$DISPLAY" "$SWAYSOCK" > {ready}.part && mv {ready}.part {ready}
"""

_WAYBAR_STYLE = """* {{ font-family: sans-serif; font-size: 12px; border: none; border-radius: 0;
     min-height: 0; }}
window#waybar {{ background: rgb{bar}; }}
#tray {{ background: rgb{bar}; padding: 0 6px; }}
"""


class Picture:
    """A screenshot's pixels, read from grim's PPM."""

    def __init__(self, data):
        parts = data.split(b"\n", 3)
        if parts[0] != b"P6":
            raise HarnessError("not a PPM picture")
        self.width, self.height = (int(n) for n in parts[1].split())
        self.pixels = parts[3]

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def count(self, box, matches):
        """How many pixels of box (x, y, width, height) match."""
        x0, y0, w, h = box
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if matches(self.pixel(x, y)))

    def differing(self, other, box, tolerance=24):
        """How many pixels of box differ from other's by more than tolerance."""
        x0, y0, w, h = box
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if max(abs(a - b) for a, b in zip(self.pixel(x, y), other.pixel(x, y)))
                   > tolerance)


def near(colour, tolerance=40):
    """Whether a pixel lies near colour, as a test of pixels."""
    return lambda pixel: tray_pictures.near(pixel, colour, tolerance)


class Pointer:
    """vptr.py's virtual pointer, driven through its FIFO; every command is
    answered on its output once the compositor has it."""

    def __init__(self, desktop, process, fifo):
        self.desktop = desktop
        self.process = process
        # Held open for the pointer's life. vptr.py opens the FIFO again
        # each time its last writer has closed it, and a command written in
        # that moment, with the old reader still there, broke the pipe. Read
        # and write, so that the open never waits for a reader.
        self._fifo = os.fdopen(os.open(fifo, os.O_RDWR), "w", encoding="utf-8")

    def close(self):
        self._fifo.close()

    def _send(self, command):
        self._fifo.write(command + "\n")
        self._fifo.flush()
        answer = _read_line(self.process.popen.stdout, START_TIMEOUT, "the pointer's " + command)
        if answer != "done " + command:
            raise HarnessError("the pointer answered %r to %r" % (answer, command))

    def move(self, x, y):
        self._send("move %d %d" % (x, y))

    def click(self, x, y, button="left"):
        self.move(x, y)
        self._send("click " + button)


class WaylandDesktop(Desktop):
    def __init__(self):
        super().__init__()
        # The session's sockets are named after the runtime folder, and a
        # socket's path has to fit in 108 bytes: a short folder of its own,
        # removed at the end.
        self.runtime = tempfile.mkdtemp(prefix="zelvar-wl-", dir="/tmp")
        self.wayland_display = None
        self.xwayland_display = None
        self.sway_socket = None
        self._pointer = None
        self._hosts = 0

    def environment(self, extra=None):
        env = super().environment()
        env.pop("QT_QPA_PLATFORM", None)
        env["XDG_RUNTIME_DIR"] = self.runtime
        # Qt's Wayland and Xwayland platforms keep memory to the end in
        # libraries that the suppressions name (Mesa's EGL, Qt's XInput2
        # devices); the slow unwinder finds those names in the stacks.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        if self.wayland_display:
            env.update({"WAYLAND_DISPLAY": self.wayland_display, "DISPLAY": self.xwayland_display,
                        "SWAYSOCK": self.sway_socket})
        return with_changes(env, extra)

    # -- the session -------------------------------------------------------

    def sway(self):
        """sway headless with Xwayland, after the session bus."""
        if self.wayland_display:
            return self.wayland_display
        self.session_bus()
        ready = os.path.join(self.folder, "sway-ready")
        config = os.path.join(self.folder, "sway.conf")
        with open(config, "w", encoding="utf-8") as out:
            out.write(_SWAY_CONFIG.format(width=WIDTH, height=HEIGHT, ready=ready))
        env = self.environment({"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                                "WLR_RENDERER": "pixman", "DISPLAY": None,
                                "WAYLAND_DISPLAY": None})
        # unshare execs sway: the process started is sway itself.
        self._start("sway", ["unshare", "--user", "--map-user=1000", "--map-group=1000",
                             "sway", "-c", config], env=env)
        wait_until(lambda: os.path.exists(ready) or self._servers["sway"].popen.poll() is not None,
                   START_TIMEOUT, "sway to start")
        if not os.path.exists(ready):
            self._fail("sway", "ended before it was ready")
        with open(ready, encoding="utf-8") as names:
            self.wayland_display, self.xwayland_display, self.sway_socket = names.read().split()
        return self.wayland_display

    def swaymsg(self, *argv):
        result = subprocess.run(["swaymsg", *argv], env=self.environment(), capture_output=True,
                                text=True, stdin=subprocess.DEVNULL, check=False)
        if result.returncode != 0:
            raise HarnessError("swaymsg %s: %s" % (" ".join(argv), result.stderr))
        return result.stdout

    def windows(self):
        """The windows sway shows: name, shell (xdg_shell or xwayland), rect,
        focused, pid."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("name") is not None:
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.swaymsg("-t", "get_tree")))
        return found

    def window(self, name):
        matching = [node for node in self.windows() if node["name"] == name]
        return matching[0] if matching else None

    def tray_host(self):
        """waybar with its tray, which is the StatusNotifierWatcher too; ready
        once the watcher has a host and the bar is on the screen. After
        end_tray_host a new one starts."""
        self.sway()
        current = self._servers.get("waybar-%d" % self._hosts)
        if current is not None and current.popen.poll() is None:
            return current.pid
        self._hosts += 1
        name = "waybar-%d" % self._hosts
        config = os.path.join(self.folder, "waybar.json")
        style = os.path.join(self.folder, "waybar.css")
        with open(config, "w", encoding="utf-8") as out:
            json.dump({"layer": "top", "position": "top", "height": BAR_HEIGHT,
                       "modules-right": ["tray"], "tray": {"icon-size": 16, "spacing": 4}}, out)
        with open(style, "w", encoding="utf-8") as out:
            out.write(_WAYBAR_STYLE.format(bar=BAR_COLOUR))
        process = self._start(name, ["waybar", "-c", config, "-s", style])
        wait_until(lambda: host_registered(self) or process.popen.poll() is not None,
                   START_TIMEOUT, "waybar's StatusNotifier host")
        if process.popen.poll() is not None:
            self._fail(name, "ended before its host registered")
        wait_until(lambda: near(BAR_COLOUR, 2)(self.screenshot().pixel(5, 5)), START_TIMEOUT,
                   "waybar's bar on the screen")
        return process.pid

    def end_tray_host(self):
        self._servers["waybar-%d" % self._hosts].end()

    def pointer(self):
        if self._pointer is None:
            self.sway()
            fifo = os.path.join(self.folder, "pointer")
            os.mkfifo(fifo)
            process = self._start("pointer", [PYTHON, os.path.join(HERE, "vptr.py"), fifo,
                                              str(WIDTH), str(HEIGHT)], stdout=subprocess.PIPE)
            _read_line(process.popen.stdout, START_TIMEOUT, "the virtual pointer")
            self._pointer = Pointer(self, process, fifo)
        return self._pointer

    def screenshot(self, path=None):
        """The whole output as a Picture; also saved as PNG at path."""
        result = subprocess.run(["grim", "-t", "ppm", "-"], env=self.environment(),
                                capture_output=True, stdin=subprocess.DEVNULL, check=False)
        if result.returncode != 0:
            raise HarnessError("grim: %s" % result.stderr.decode(errors="replace"))
        if path:
            subprocess.run(["convert", "ppm:-", path], input=result.stdout, check=True)
        return Picture(result.stdout)

    def close(self):
        super().close()
        if self._pointer is not None:
            self._pointer.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
