#!/usr/bin/python3
"""The real zelvar on the desktops that users run, one stack of
desktop_stacks.py a run (ZELVAR_STACK names it; CTest runs each stack as a
test of its own): minimize into the tray and back by the icon and by
"Obnoviť", the start in the tray and back, the tray going away and coming
back, the window manager starting in the same moment as the program, and a
second start, which hands over to the one in the tray.
What the program does is read through X (map state, WM_STATE, the window
manager's client list) and in screenshots.

Screenshots are left in stack-screenshots/STACK/ of the folder the test runs
in. The power-off goes to the fake login1 on a private system bus.
"""
import atexit
import os
import shutil
import tempfile
import time
import unittest
from collections import Counter

from desktop_stacks import STACKS, pictures_in_panel
from screen_image import ScreenImage
from second_start import drop_value, main_window, second_start, settings_as_they_lie, wait_in_front
from zelvar_desktop import Desktop, HarnessError, wait_until
from zelvar_settings_file import plant_settings, stored_values

ZELVAR = os.environ["ZELVAR_PROGRAM"]
STACK = STACKS[os.environ["ZELVAR_STACK"]]
SHOTS = os.path.join(os.getcwd(), "stack-screenshots", STACK.name)
TIMEOUT = 30.0
# How long after the program the window manager starts, in milliseconds:
# with it in an .xinitrc or an autostart beside the program.
WINDOW_MANAGER_DELAYS = (0, 20, 40, 60, 80, 100)

# The desktops' folders hold the session bus's socket, whose path may have at
# most 107 bytes: they go under the system's temporary folder, not under a
# build tree that may lie deep.
tempfile.tempdir = tempfile.mkdtemp(prefix="zelvar-st-" + STACK.name[:2] + "-")
atexit.register(shutil.rmtree, tempfile.tempdir, ignore_errors=True)
os.makedirs(SHOTS, exist_ok=True)


class ZelvarOnADesktop(unittest.TestCase):
    def make_desktop(self):
        desktop = Desktop()
        self.addCleanup(desktop.close)
        desktop.x_server()
        # A bus that starts services on demand: the panels' settings daemons.
        desktop.session_bus(activation=True)
        desktop.system_bus()
        return desktop, STACK(desktop)

    def setUp(self):
        self.desktop, self.stack = self.make_desktop()

    def start(self, desktop=None, **settings):
        desktop = desktop or self.desktop
        plant_settings(desktop, **dict({"Aktivovat": "0"}, **settings))
        program = desktop.start_program([ZELVAR])
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        return program

    def main_window(self, desktop=None):
        return main_window(desktop or self.desktop, TIMEOUT)

    def shown(self, window, desktop=None):
        d = desktop or self.desktop
        return (d.map_state(window) == "IsViewable" and d.wm_state(window) == "Normal"
                and window in d.client_list())

    def wait_shown(self, window, what="the main window shown normally"):
        wait_until(lambda: self.shown(window), TIMEOUT, what)
        self.assert_on_screen(window)

    def wait_in_tray(self, window):
        d = self.desktop
        wait_until(lambda: not d.is_mapped(window) and window not in d.client_list(),
                   TIMEOUT, "the main window hidden into the tray")

    def wait_back_on_taskbar(self, window):
        """Minimized on the taskbar, or shown where the window manager would
        rather show it; never lost."""
        d = self.desktop
        wait_until(lambda: window in d.client_list() and
                   (d.wm_state(window) == "Iconic" or self.shown(window)),
                   TIMEOUT, "the main window back on the taskbar")

    def assert_on_screen(self, window):
        """The window's own face in a screenshot: most of it the light face
        colour of its background, not an area left black or blank.

        A window is mapped before it is drawn: the program draws it when the
        X server tells it that it is exposed, and a compositing window
        manager (GNOME Shell) shows the window's own pixels, black until
        then. So the face is waited for, and the last screenshot is judged."""
        path = os.path.join(SHOTS, "%s-%s.ppm" % (self._testMethodName, window))
        shots = []

        def drawn():
            image = ScreenImage(self.desktop.screenshot(window, path))
            shots.append(Counter(image.pixel(x, y) for y in range(0, image.height, 3)
                                 for x in range(0, image.width, 3)))
            return sum(shots[-1].most_common(1)[0][0]) > 3 * 180

        try:
            wait_until(drawn, TIMEOUT, "the window drawn")
        except HarnessError:
            pass
        colours = shots[-1]
        face, count = colours.most_common(1)[0]
        self.assertGreater(count, sum(colours.values()) // 3, "one colour of the background")
        self.assertGreater(sum(face), 3 * 180, "the background is light: %s" % (face,))
        self.assertGreater(len(colours), 5, "the controls are drawn on it")

    def wait_icon_shown(self, program):
        try:
            wait_until(lambda: self.stack.tray_shows_icon(program), TIMEOUT, "the icon shown")
        except HarnessError:
            self.desktop.screenshot(
                "root", os.path.join(SHOTS, self._testMethodName + "-no-icon.png"))
            raise

    def minimize(self, window):
        self.stack.x.x("xdotool", "windowminimize", window)

    def test_minimize_into_the_tray_and_back_by_the_icon_and_by_obnovit(self):
        self.stack.tray()
        program = self.start(X="200", Y="150")
        window = self.main_window()
        self.wait_shown(window)
        self.stack.wait_for_icon(program)
        self.wait_icon_shown(program)

        for way in ("icon", "Obnoviť"):
            with self.subTest(way=way):
                self.minimize(window)
                self.wait_in_tray(window)
                # Hidden, whatever the window manager has written of it.
                time.sleep(0.5)
                self.assertFalse(self.desktop.is_mapped(window))
                if way == "icon":
                    self.stack.activate(program)
                else:
                    self.stack.choose(program, way)
                self.wait_shown(window, "the main window back from the tray by " + way)

        self.stack.choose(program, "Koniec")
        self.assertEqual(program.wait(10.0), 0, program.output())
        self.assertEqual(stored_values(self.desktop)["Tray"], "0")

    def test_a_start_in_the_tray_and_back(self):
        self.stack.tray()
        program = self.start(Tray="1")
        self.stack.wait_for_icon(program)
        self.wait_icon_shown(program)
        time.sleep(1.0)
        d = self.desktop
        self.assertEqual([w for w in d.find_windows("Zelvar", only_visible=False)
                          if w in d.client_list()], [], "no window on the taskbar")

        self.stack.activate(program)
        window = self.main_window()
        self.wait_shown(window)
        # And into the tray again from there.
        self.minimize(window)
        self.wait_in_tray(window)
        self.stack.choose(program, "Obnoviť")
        self.wait_shown(window)

    def test_the_tray_going_away_and_coming_back(self):
        self.stack.tray()
        program = self.start()
        window = self.main_window()
        self.wait_shown(window)
        self.wait_icon_shown(program)
        self.minimize(window)
        self.wait_in_tray(window)

        self.stack.end_tray()
        self.wait_back_on_taskbar(window)

        # The tray is back: it takes the icon, and a window that waits
        # minimized on the taskbar goes into it.
        self.stack.tray()
        self.wait_icon_shown(program)
        if self.desktop.wm_state(window) == "Iconic":
            self.wait_in_tray(window)
        else:
            self.minimize(window)
            self.wait_in_tray(window)
        self.stack.activate(program)
        self.wait_shown(window)

    def test_a_second_start_from_the_tray(self):
        self.stack.tray()
        # Armed, for twelve hours from now: a second Zelvar would be armed too.
        program = self.start(Tray="1", Aktivovat="1",
                             Hodina=str((time.localtime().tm_hour + 12) % 24))
        self.stack.wait_for_icon(program)
        self.wait_icon_shown(program)
        d = self.desktop
        # A start that loaded the settings would write this one back.
        drop_value(d, "Zvuk")
        before = settings_as_they_lie(d)

        second_start(self, d, ZELVAR)
        window = self.main_window()
        wait_in_front(d, window, TIMEOUT)
        self.assert_on_screen(window)
        self.assertEqual(self.stack.icons(program), 1, "one icon")
        self.assertEqual(settings_as_they_lie(d), before)
        self.assertEqual(d.power_off_calls(), [])
        self.assertTrue(program.running())

    def test_the_tray_host_is_answered_all_it_asks_of_the_icon(self):
        if not hasattr(self.stack, "host_errors"):
            self.skipTest("this stack's tray host tells of no answer it missed")
        self.stack.tray()
        program = self.start()
        self.wait_icon_shown(program)
        # The pictures in turn, twice: the host has read the icon again for a
        # new picture, and has had the answers of the first reading.
        drawn = []

        def turned_twice():
            pictures = pictures_in_panel(self.desktop)
            if len(pictures) == 1 and (not drawn or drawn[-1] != pictures):
                drawn.append(pictures)
            return len(drawn) >= 3

        wait_until(turned_twice, TIMEOUT, "the icon's pictures in turn")
        self.assertEqual(self.stack.host_errors(), [])
        self.assertTrue(program.running())

    def test_the_window_manager_starting_with_the_program(self):
        for delay in WINDOW_MANAGER_DELAYS:
            with self.subTest(delay_ms=delay):
                desktop, stack = self.make_desktop()
                self.start(desktop)
                time.sleep(delay / 1000.0)
                stack.start_window_manager_now()
                window = self.main_window(desktop)
                wait_until(lambda: self.shown(window, desktop), TIMEOUT,
                           "the main window shown %d ms before the window manager" % delay)
                desktop.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
