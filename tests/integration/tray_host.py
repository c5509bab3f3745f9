"""The questions about the tray host (trayer), the focus and the frames that
the shared desktop does not answer, for the desktop tests of the tray."""
import os
import re
import tempfile
import unittest

from zelvar_desktop import Desktop


def temporary_folders_in(name):
    """Makes the desktops of this run keep their folders in `name` below the
    folder the test runs in, the build tree, rather than in the shared
    temporary folder, which the harness's own test watches for leftovers.
    A short name: the session bus's socket path has to fit in 108 bytes."""
    tempfile.tempdir = os.path.join(os.getcwd(), name)
    os.makedirs(tempfile.tempdir, exist_ok=True)


class TrayDesktop:
    """The few questions about trayer, the focus and the frames that the
    shared desktop does not answer."""

    def __init__(self, desktop):
        self.desktop = desktop

    def x(self, *argv):
        return self.desktop.x(*argv)

    def children(self, window):
        """(id, name) of every window below window, ids in decimal."""
        where = ["-root"] if window == "root" else ["-id", window]
        found = re.findall(r"^\s+(0x[0-9a-f]+) (?:\"([^\"]*)\"|\(has no name\))",
                           self.x("xwininfo", "-tree", *where), re.MULTILINE)
        return [(str(int(ident, 16)), name) for ident, name in found]

    def icons(self, name, tray_title="panel"):
        """The icons named name docked in an XEmbed tray's window of that
        title (trayer's panel by default), wherever it is in the tree."""
        trays = re.findall(r"^\s+(0x[0-9a-f]+) \"%s\"" % re.escape(tray_title),
                           self.x("xwininfo", "-root", "-tree"), re.MULTILINE)
        # A tray's windows may hold one another (wmsystemtray's leader its
        # dock window): each icon once.
        return sorted({ident for tray in trays
                       for ident, icon_name in self.children(str(int(tray, 16)))
                       if icon_name == name})

    def supporting_window_manager(self):
        """The check window that a running window manager names on the root
        window, or None."""
        found = re.search(r"window id # (0x[0-9a-fA-F]+)",
                          self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        return found.group(1) if found else None

    def icon(self, name):
        """The icon named name docked in trayer's panel, or None."""
        return next(iter(self.icons(name)), None)

    def viewable_top_levels(self, name):
        """Top-level windows named name on the screen, such as an open menu."""
        found = re.findall(r"^\s+(0x[0-9a-f]+) \"([^\"]*)\"",
                           self.x("xwininfo", "-root", "-children"), re.MULTILINE)
        return [str(int(ident, 16)) for ident, title in found
                if title == name and self.desktop.map_state(str(int(ident, 16))) == "IsViewable"]

    def active_window(self):
        found = re.search(r"0x[0-9a-fA-F]+", self.x("xprop", "-root", "_NET_ACTIVE_WINDOW"))
        return str(int(found.group(0), 16)) if found else None

    def frame_extents(self, window):
        """The frame's left, right, top and bottom borders as the window
        manager names them (_NET_FRAME_EXTENTS), or None for a window it
        does not frame."""
        extents = [int(e) for e in re.findall(
            r"\d+", self.x("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])]
        return tuple(extents) if len(extents) == 4 else None

    def frame_position(self, window):
        """Where the window's frame sits: the window's upper left less the
        frame's left and top extents."""
        info = self.x("xwininfo", "-id", window)
        x = int(re.search(r"Absolute upper-left X:\s*(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s*(-?\d+)", info).group(1))
        left, _, top, _ = self.frame_extents(window) or (0, 0, 0, 0)
        return (x - left, y - top)

    def frame(self, window):
        """The window's frame on the screen: x, y, width, height; the window
        itself where it has no frame."""
        x, y = self.frame_position(window)
        width, height = self.desktop.client_size(window)
        left, right, top, bottom = self.frame_extents(window) or (0, 0, 0, 0)
        return x, y, width + left + right, height + top + bottom

    def double_click(self, icon):
        self.desktop.double_click(icon)

    def right_click(self, icon, x=11, y=11):
        self.desktop.right_click(icon, x, y)


class TrayDesktopTest(unittest.TestCase):
    """A test on a desktop of its own with a tray (Xvfb, openbox, trayer), a
    private session bus and a private system bus with the fake login1."""

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.tray()
        self.desktop.session_bus()
        self.desktop.system_bus()
        self.tray = TrayDesktop(self.desktop)
