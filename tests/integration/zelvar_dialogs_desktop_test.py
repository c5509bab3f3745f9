#!/usr/bin/python3
"""The real zelvar's main window and dialogs on a private desktop (Xvfb,
openbox, trayer, private buses with a fake login1, settings in a temporary
folder), as the screen and the window manager show them: a dialog minimized
by the window manager comes back with the main window, or at once while the
main window is in the tray, the frame's caption
sits in its top border, and the boxes placed in the middle of the screen have
their frames there from the first showing."""
import contextlib
import os
import re
import unittest

from screen_image import ScreenImage
from tray_host import TrayDesktopTest, temporary_folders_in
from zelvar_desktop import Desktop, wait_until
from zelvar_settings_file import plant_settings

ZELVAR = os.environ["ZELVAR_PROGRAM"]
ICON = "Zelvar"
SCREEN = (1280, 800)
TIMEOUT = 20.0
# Places in the main window's client area.
O_PROGRAME = (107 + 70 // 2, 274 + 22 // 2)
KONIEC = (351 + 73 // 2, 272 + 25 // 2)
WEB = (16 + 6, 278 + 6)
TYP_VYPNUTIA = (16, 16, 417, 209)  # the frame "Typ vypnutia"
GROUP_BOX1 = (16 + 152, 16 + 13, 233, 68)  # the clock-time frame inside it
# "Obnoviť", the first item of the tray menu.
OBNOVIT = ["Down", "Return"]

temporary_folders_in("dd")


class ZelvarDialogs:
    """What the tests of the dialogs share; self.desktop is theirs."""

    @contextlib.contextmanager
    def zelvar(self, environment=None, **settings):
        """The program with these settings, ended when the block is left."""
        plant_settings(self.desktop, **settings)
        program = self.desktop.start_program([ZELVAR], environment=environment)
        try:
            yield program
        finally:
            program.end()
            output = program.output()
            if output:
                print("zelvar output:\n" + output)

    def assert_frame_centred(self, record, window, over_a_framed_window):
        """Centred within a pixel from the frame's first showing, as the X
        server saw it mapped. Only a box that the program shows before any
        of its windows has been framed (a start in the tray; under load, a
        box that comes while the main window is still being framed; a box
        shown before the window manager runs) cannot know its frame: then
        centring it again is the first move of the frame, before anything
        else moves it, and before the box goes."""
        frame = wait_until(lambda: record.frame_of(window), TIMEOUT, "the box's frame")
        shown = wait_until(lambda: record.shown_places(frame), TIMEOUT, "the box's frame mapped")
        if over_a_framed_window:
            self.assertTrue(centred(shown[0]), "the frame %s at its first showing is not "
                            "centred on the screen %s" % (shown[0], SCREEN))
        else:
            # Whenever the program gets to it: no speed is meant.
            shown = wait_until(lambda: [place for place in [record.shown_places(frame)]
                                        if centred(place[-1])], TIMEOUT,
                               "the frame centred")[0]
            self.assertTrue(centred(shown[0]) or centred(shown[1]),
                            "the frame's places: %s" % shown)
        self.assertTrue(all(centred(place) for place in shown[1:]),
                        "the frame's places: %s" % shown)

    @staticmethod
    def painted(path):
        image = ScreenImage(path)
        corner = image.pixel(0, 0)
        return image if any(image.pixel(x, 20) != corner for x in range(image.width)) else None


class ZelvarDialogsOnTheDesktop(ZelvarDialogs, TrayDesktopTest):
    def main_window(self):
        d = self.desktop
        window = d.find_window("Zelvar", timeout=30.0)
        wait_until(lambda: d.map_state(window) == "IsViewable" and window in d.client_list(),
                   TIMEOUT, "the main window shown")
        return window

    def click(self, window, spot):
        self.desktop.click(window, *spot)

    def frame(self, window):
        """The window's frame on the screen: x, y, width, height."""
        self.assertIsNotNone(self.tray.frame_extents(window),
                             "the window manager frames the window")
        return self.tray.frame(window)

    def stacking(self):
        text = self.tray.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [str(int(window, 16)) for window in re.findall(r"0x[0-9a-fA-F]+", text)]

    def restore_from_the_tray(self, way):
        icon = wait_until(lambda: self.tray.icon(ICON), TIMEOUT, "the icon in the tray")
        if way == "double click":
            self.tray.double_click(icon)
        else:
            self.tray.right_click(icon)
            wait_until(lambda: self.tray.viewable_top_levels(ICON), TIMEOUT, "the menu")
            self.tray.x("xdotool", "key", *OBNOVIT)

    def test_a_minimized_dialog_comes_back_on_top_with_the_main_window(self):
        d = self.desktop
        for dialog_title, restore in (("O programe", "double click"),
                                      ("O programe", "Obnoviť"),
                                      ("Vypína sa...", "double click"),
                                      ("Vypína sa...", "Obnoviť")):
            confirmation = dialog_title == "Vypína sa..."
            # The confirmation comes at start: the schedule for this minute
            # is armed then, with the confirmation asked for.
            with self.subTest(dialog=dialog_title, restore=restore), \
                    self.zelvar(Enter="1" if confirmation else "0",
                                Aktivovat="1" if confirmation else "0") as program:
                window = self.main_window()
                if not confirmation:
                    self.click(window, O_PROGRAME)
                dialog = d.find_window(dialog_title, timeout=TIMEOUT)
                wait_until(lambda: self.tray.active_window() == dialog, TIMEOUT,
                           "the dialog active")

                # As openbox's own minimize does it: the main window goes
                # into the tray with the dialog.
                self.tray.x("xdotool", "windowminimize", dialog)
                wait_until(lambda: not d.is_mapped(dialog), TIMEOUT, "the dialog minimized")
                wait_until(lambda: window not in d.client_list(), TIMEOUT,
                           "the main window in the tray")

                self.restore_from_the_tray(restore)
                wait_until(lambda: d.map_state(dialog) == "IsViewable" and
                           d.wm_state(dialog) == "Normal" and d.map_state(window) == "IsViewable",
                           TIMEOUT, "the dialog back with the main window")
                wait_until(lambda: self.tray.active_window() == dialog, TIMEOUT,
                           "the dialog active")
                stacking = self.stacking()
                self.assertGreater(stacking.index(dialog), stacking.index(window),
                                   "the dialog above the main window")

                # Enter presses its one button; the main window takes the
                # click on "Koniec" then.
                self.tray.x("xdotool", "key", "Return")
                wait_until(lambda: not d.is_mapped(dialog), TIMEOUT, "the dialog closed")
                # And its frame gone, which openbox takes away before it
                # drops the box from its list: the About box's frame stands
                # over "Koniec" and would take the click.
                wait_until(lambda: dialog not in d.client_list(), TIMEOUT,
                           "the window manager done with the dialog")
                self.click(window, KONIEC)
                self.assertEqual(program.wait(TIMEOUT), 0)
                if confirmation:
                    self.assertEqual(d.power_off_calls(), [], "Zrušiť was pressed")

    def test_the_confirmation_minimized_while_the_main_window_is_in_the_tray_comes_back(self):
        d = self.desktop
        with self.zelvar(Tray="1", Enter="1", Aktivovat="1"):
            dialog = d.find_window("Vypína sa...", timeout=30.0)
            wait_until(lambda: self.tray.active_window() == dialog, TIMEOUT, "the dialog active")
            listed_before = d.client_list()

            # Alone on the screen: nothing else would bring it back. Openbox
            # marks it iconic at once and unmaps it after its animation,
            # which the program's restore may cut short.
            states = WmStateRecord(d, dialog)
            self.tray.x("xdotool", "windowminimize", dialog)
            wait_until(lambda: states.changes() >= 2, TIMEOUT, "the dialog iconic and back")
            wait_until(lambda: d.map_state(dialog) == "IsViewable" and
                       d.wm_state(dialog) == "Normal", TIMEOUT, "the dialog on the screen")
            listed_after = d.client_list()

            self.restore_from_the_tray("double click")
            window = self.main_window()
            self.assertNotIn(window, listed_before, "the main window in the tray")
            self.assertNotIn(window, listed_after, "the main window still in the tray")
            # Shown from the tray, the main window comes below the dialog
            # that waits on it.
            wait_until(lambda: self.tray.active_window() == dialog, TIMEOUT, "the dialog active")
            stacking = self.stacking()
            self.assertGreater(stacking.index(dialog), stacking.index(window),
                               "the dialog above the main window")

    def test_the_about_box_stands_at_its_place(self):
        with self.zelvar(Aktivovat="0"):
            self.click(self.main_window(), O_PROGRAME)
            about = self.desktop.find_window("O programe", timeout=TIMEOUT)
            self.assertEqual(self.tray.frame_position(about), (310, 235))

    def test_the_frames_caption_is_drawn_in_its_top_border(self):
        with self.zelvar(Aktivovat="0"):
            window = self.main_window()
            shot = os.path.join(self.desktop.folder, "main-window.ppm")
            # The first frame is painted shortly after the window is mapped.
            image = wait_until(lambda: self.painted(self.desktop.screenshot(window, shot)),
                               TIMEOUT, "the window painted")
        left, top, width, height = TYP_VYPNUTIA
        background = image.pixel(left + 2, top)
        self.assertEqual(image.pixel(left + width - 10, top), background)

        # The top line, read right of the inner frames, where nothing else is.
        line = next(y for y in range(top, top + height)
                    if image.pixel(left + width - 10, y) != background)
        line_colour = image.pixel(left + width - 10, line)
        above = [x for y in range(top, line) for x in range(left, left + width)
                 if image.pixel(x, y) != background]
        self.assertTrue(above, "the caption reaches above the line")
        first, last = min(above), max(above)
        self.assertGreaterEqual(first - left, 3)

        def inked(y):
            return any(image.pixel(x, y) not in (background, line_colour)
                       for x in range(first, last + 1))

        caption_top = line
        while inked(caption_top - 1):
            caption_top -= 1
        caption_bottom = line
        while inked(caption_bottom + 1):
            caption_bottom += 1
        self.assertGreaterEqual(line - caption_top, 2, "the caption stands on the line")
        self.assertGreaterEqual(caption_bottom - line, 2, "the caption reaches below the line")

        self.assertEqual(image.pixel(first - 3, line), line_colour)
        self.assertEqual(image.pixel(last + 3, line), line_colour)
        crossed = sum(image.pixel(x, line) == line_colour for x in range(first, last + 1))
        self.assertLess(crossed, (last - first) // 8, "the caption interrupts the line")

        inner = GROUP_BOX1[0] + GROUP_BOX1[2] // 2
        inner_line = next(y for y in range(line + 2, top + height)
                          if image.pixel(inner, y) != background)
        self.assertGreaterEqual(inner_line - line, 4, "the inner frame's line is its own")

    def test_the_confirmation_and_the_error_box_are_centred_from_their_first_showing(self):
        d = self.desktop
        record = TopLevelRecord(d)
        for tray in ("0", "1"):
            with self.subTest(start_in_the_tray=tray), \
                    self.zelvar(Enter="1", Aktivovat="1", Tray=tray):
                dialog = d.find_window("Vypína sa...", timeout=30.0)
                self.assert_frame_centred(record, dialog, over_a_framed_window=False)

        # No browser to be found: the web link answers with the error box,
        # over the main window on the screen.
        empty = os.path.join(d.folder, "no-programs")
        os.mkdir(empty)
        with self.zelvar(environment={"PATH": empty, "BROWSER": "", "DEFAULT_BROWSER": ""},
                         Aktivovat="0"):
            self.click(self.main_window(), WEB)
            self.assert_frame_centred(record, d.find_window("Error", timeout=TIMEOUT),
                                      over_a_framed_window=True)


class ZelvarDialogsBeforeTheWindowManager(ZelvarDialogs, unittest.TestCase):
    """A desktop whose window manager starts after the program has shown
    its windows, as from an autostart beside it: the window manager frames
    them where they stand."""

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.x_server()
        self.desktop.session_bus()
        self.desktop.system_bus()

    def test_the_confirmation_is_centred_once_the_window_manager_frames_it(self):
        d = self.desktop
        record = TopLevelRecord(d)
        with self.zelvar(Enter="1", Aktivovat="1", Tray="0"):
            dialog = d.find_window("Vypína sa...", timeout=30.0)
            # With no window manager the program gives the box the focus as
            # the X server tells it that the box is mapped: by then it has
            # also been told where the box stands, unframed.
            wait_until(lambda: d.x("xdotool", "getwindowfocus").strip() == dialog, TIMEOUT,
                       "the box given the focus")
            d.window_manager()
            self.assert_frame_centred(record, dialog, over_a_framed_window=False)


def centred(place):
    x, y, width, height = place
    return abs(2 * x + width - SCREEN[0]) <= 2 and abs(2 * y + height - SCREEN[1]) <= 2


class WmStateRecord:
    """How often a window's WM_STATE changed from now on (xev on its
    properties), once xev is seen to report a mark set on it."""

    MARK = "ZELVAR_TEST_MARK"

    def __init__(self, desktop, window):
        self.process = desktop._start("xev-" + window,
                                      ["xev", "-id", window, "-event", "property"])

        def listening():
            # Set again until xev, which attaches when it gets to it, tells of it.
            desktop.x("xprop", "-id", window, "-f", self.MARK, "8s", "-set", self.MARK, "1")
            return "(%s)" % self.MARK in self.process.log()

        wait_until(listening, TIMEOUT, "xev listening")

    def changes(self):
        return self.process.log().count("(WM_STATE)")


class TopLevelRecord:
    """What the X server tells of the top-level windows from the start of the
    record on (xev on the root window's substructure): where each frame
    stood whenever it was mapped and moved, and which window each frame
    holds."""

    EVENT = re.compile(r"^(\w+) event, serial \d+, synthetic NO, window 0x[0-9a-f]+,\s*(.*)$",
                       re.DOTALL)
    GEOMETRY = re.compile(r"window (0x[0-9a-f]+), \((-?\d+),(-?\d+)\), width (\d+), "
                          r"height (\d+),?\s*border_width (\d+)")

    def __init__(self, desktop):
        self.process = desktop._start("xev-root", ["xev", "-root", "-event", "substructure"])

    def _events(self):
        for block in self.process.log().split("\n\n"):
            found = self.EVENT.match(block.strip())
            if found:
                yield found.group(1), " ".join(found.group(2).split())

    def frame_of(self, window):
        """The frame that holds window (decimal ids), once it is reparented."""
        frames = [parent for kind, text in self._events() if kind == "ReparentNotify"
                  for child, parent in re.findall(r"window (0x[0-9a-f]+), parent (0x[0-9a-f]+)",
                                                  text) if int(child, 16) == int(window)]
        return str(int(frames[-1], 16)) if frames else None

    def shown_places(self, frame):
        """The frame's outer rectangles (x, y, width, height): the one it
        had when it was first mapped, then every other it was moved to until
        it was first unmapped. What the window manager does with a frame it
        takes down (openbox shrinks it to the box it let go) is no place of
        the box on the screen."""
        place, places = None, []
        for kind, text in self._events():
            geometry = self.GEOMETRY.search(text)
            if kind in ("CreateNotify", "ConfigureNotify") and geometry and \
                    int(geometry.group(1), 16) == int(frame):
                x, y, width, height, border = (int(n) for n in geometry.groups()[1:])
                place = (x, y, width + 2 * border, height + 2 * border)
                if places and place != places[-1]:
                    places.append(place)
            elif kind in ("MapNotify", "UnmapNotify") and \
                    int(re.search(r"window (0x[0-9a-f]+)", text).group(1), 16) == int(frame):
                if kind == "UnmapNotify" and places:
                    break
                if kind == "MapNotify" and not places and place:
                    places.append(place)
        return places


if __name__ == "__main__":
    unittest.main(verbosity=2)
