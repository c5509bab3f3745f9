"""A private desktop with a Wine session of its own, for the Windows edition's
tests on a desktop.

    from wine_desktop import WineDesktop

    with WineDesktop(folder) as desktop:      # Xvfb, openbox, trayer, a fresh prefix
        program = desktop.start_program([exe, "tray"], "program")
        icon = desktop.wait_for_tray_icon()    # the icon's X window under trayer
        desktop.screenshot(icon, path)
        desktop.right_click(icon)
        controls = desktop.read_controls("Zelvar")
        value = desktop.reg_query("HKCU\\\\software\\\\Zelvar", "Vyp")

The session is wine_session.WineSession's, the Linux edition's desktop with
Wine on top, here with a full-width trayer started before Wine: with
trayer's --widthtype request Wine's icons dock blank and lose their clicks.
The questions about windows, the focus and the frames, the clicks and the
keys are those of the Linux edition's desktop tests (tests/integration).

The control reader (tests/win32/desktop/control_reader.exe, with
control_font_hook.dll beside it) runs in the same session and tells what X
cannot: the controls of a window (EnumChildWindows, WM_GETTEXT, BM_GETCHECK,
IsWindowEnabled, the font) and the session's top-level windows, such as the
tray's tooltip.
"""
import json
import os
import subprocess
import sys

from wine_session import WineSession, windows_path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "integration"))
from tray_host import TrayDesktop  # noqa: E402
from tray_pictures import RED, YELLOW, near  # noqa: E402
from zelvar_desktop import HarnessError, wait_until  # noqa: E402

__all__ = ["WineDesktop", "Probe", "start_desktop", "HarnessError", "wait_until", "pixels",
           "best_match", "count_near", "tray_picture_kind", "windows_path"]

TIMEOUT = 20.0


class WineDesktop(WineSession):
    def __init__(self, folder, control_reader=None):
        super().__init__(folder)
        self.control_reader = control_reader
        self._tray = TrayDesktop(self)

    def __enter__(self):
        self.start(tray=True)
        return self

    # -- programs ----------------------------------------------------------

    def wait_for_line(self, name, line, count=1, timeout=TIMEOUT):
        """Polls a program's log until it holds line count times."""
        return wait_until(lambda: self.log(name).splitlines().count(line) >= count,
                          timeout, "%r in the log of %s" % (line, name))

    def reg_add(self, key, name, value, kind="REG_SZ"):
        """Writes a value (a string by default) with `wine reg add`."""
        code, output = self.run(["reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f"],
                                timeout=TIMEOUT)
        if code != 0:
            raise HarnessError("reg add %s answered %d: %s"
                               % (name, code, output.decode(errors="replace").strip()))

    def reg_query(self, key, value):
        """A value's data as `wine reg query` reports it, or None without it."""
        code, output = self.run(["reg", "query", key, "/v", value], timeout=TIMEOUT)
        if code != 0:
            return None
        for line in output.decode("utf-8", errors="replace").splitlines():
            parts = line.split(None, 2)
            if len(parts) >= 2 and parts[0] == value and parts[1].startswith("REG_"):
                return parts[2] if len(parts) == 3 else ""
        return None

    def read_controls(self, caption):
        """The controls of the window captioned caption, from the control reader."""
        code, output = self.run([self.control_reader, caption], timeout=TIMEOUT)
        if code != 0:
            raise HarnessError("control_reader %r answered %d: %s"
                               % (caption, code, output.decode(errors="replace")))
        return json.loads(output.decode("utf-8"))

    def top_levels(self):
        """The session's visible top-level windows: class, text, rect, process."""
        code, output = self.run([self.control_reader, "--top-levels"], timeout=TIMEOUT)
        if code != 0:
            raise HarnessError("control_reader --top-levels answered %d: %s"
                               % (code, output.decode(errors="replace")))
        return json.loads(output.decode("utf-8"))

    # -- X ---------------------------------------------------------------

    def tray_icons(self):
        """The X windows docked in trayer's panel: Wine's icons, one each."""
        icons = []
        for panel in [ident for ident, title in self._tray.children("root") if title == "panel"]:
            for socket, _ in self._tray.children(panel):
                icons.extend(ident for ident, _ in self._tray.children(socket))
        return icons

    def wait_for_tray_icon(self, timeout=TIMEOUT):
        return wait_until(lambda: (self.tray_icons() or [None])[0], timeout,
                          "an icon in the tray")

    def active_window(self):
        return self._tray.active_window()

    def frame_position(self, window):
        return self._tray.frame_position(window)

    def frame(self, window):
        return self._tray.frame(window)


def start_desktop(folder, control_reader=None):
    """A WineDesktop with its tray, started, for a test module's tests; a
    start that fails leaves nothing behind."""
    desktop = WineDesktop(folder, control_reader=control_reader)
    try:
        desktop.start(tray=True)
    except BaseException:
        desktop.close()
        raise
    return desktop


class Probe:
    """A probe program on the desktop, its output in a log of its own. end()
    prints the log, asks the window captioned title to close (through
    tray_helper.exe close TITLE) and ends the probe if it does not."""

    def __init__(self, desktop, argv, name, helper, title):
        self.desktop, self.name, self.helper, self.title = desktop, name, helper, title
        self.process = desktop.start_program(argv, name)

    def lines(self):
        return self.process.output().splitlines()

    def wait_for_line(self, line, count=1):
        self.desktop.wait_for_line(self.name, line, count)

    def end(self):
        print("probe log:\n" + self.process.output())
        if self.process.running():
            self.desktop.run([self.helper, "close", self.title], timeout=TIMEOUT)
            try:
                self.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.end()
                raise


# -- pictures -----------------------------------------------------------------

def pixels(path, alpha=False):
    """The (width, height, rows of (r, g, b)) of a picture file; with alpha,
    (r, g, b, a). Of an .ico file, its first picture."""
    source = path + "[0]"
    size = subprocess.run(["identify", "-format", "%w %h", source], capture_output=True,
                          text=True, check=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    channels = 4 if alpha else 3
    raw = subprocess.run(["convert", source, "-depth", "8", ("rgba:-" if alpha else "rgb:-")],
                         capture_output=True, check=True).stdout
    rows = [[tuple(raw[(y * width + x) * channels:(y * width + x + 1) * channels])
             for x in range(width)] for y in range(height)]
    return width, height, rows


def best_match(picture, icon):
    """How many of the icon's opaque pixels a picture shows exactly, at the
    offset where it shows the most, as a share of them."""
    opaque = [(x, y, pixel[:3]) for y, row in enumerate(icon[2]) for x, pixel in enumerate(row)
              if pixel[3] == 255]
    best = 0
    for dy in range(picture[1] - icon[1] + 1):
        for dx in range(picture[0] - icon[0] + 1):
            best = max(best, sum(1 for x, y, colour in opaque
                                 if picture[2][y + dy][x + dx] == colour))
    return best / len(opaque)


def count_near(picture, colour, tolerance=40):
    """How many pixels of a picture lie within tolerance of colour."""
    return sum(1 for row in picture[2] for pixel in row if near(pixel, colour, tolerance))


def tray_picture_kind(picture):
    """Which of the tray's two pictures a picture of the icon shows: "cross",
    "exclamation", "blank" or "neither".

    "blank" is the icon's window with nothing drawn in it. Explorer erases
    the window before it draws the next picture, and on a busy machine a
    screenshot now and then falls between the two."""
    red, yellow = count_near(picture, RED), count_near(picture, YELLOW)
    if red > 40 and yellow < 5:
        return "cross"
    if yellow > 40 and red < 5:
        return "exclamation"
    if red < 5 and yellow < 5:
        return "blank"
    return "neither"
