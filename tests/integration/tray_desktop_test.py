#!/usr/bin/python3
"""The tray icon on a real desktop: Xvfb with openbox and trayer, and a probe
program that has the real tray icon, its menu and minimize to the tray around a
stand-in main window.

    tray_desktop_test.py PROBE SCREENSHOT_FOLDER
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from minimal_desktop import Desktop, wait_until  # noqa: E402

PROBE = sys.argv[1]
SHOTS = sys.argv[2]
ICON = os.path.basename(PROBE)
TITLE = "Zelvar tray probe"
MENU = "menu Obnoviť|-|O programe...|-|Aktivovať|Deaktivovať|-|Koniec"


def read(path):
    with open(path, "rb") as picture:
        return picture.read()


class TrayOnADesktop(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.window_manager()

    def start_probe(self, *arguments):
        probe = self.desktop.start("probe", [PROBE, *arguments])
        # Cleanups run last first: the output is shown once the probe has ended.
        self.addCleanup(lambda: print("probe output:\n" + probe.output()))
        self.addCleanup(probe.end)
        return probe

    def wait_for_icon(self):
        return wait_until(lambda: self.desktop.icon_window(ICON), "the icon in the tray")

    def double_click(self, icon):
        self.desktop.x("xdotool", "mousemove", "--window", icon, "11", "11",
                       "click", "--repeat", "2", "--delay", "100", "1")

    def right_click(self, icon, x=11, y=11):
        self.desktop.x("xdotool", "mousemove", "--window", icon, str(x), str(y), "click", "3")

    def wait_shown(self, window):
        d = self.desktop
        wait_until(lambda: d.is_viewable(window) and d.wm_state(window) == "Normal" and
                   window in d.client_list(), "the window shown normally")

    def wait_in_tray(self, window):
        d = self.desktop
        wait_until(lambda: not d.is_viewable(window) and window not in d.client_list(),
                   "the window hidden into the tray")

    def test_icon_blinks_restores_a_minimized_window_and_ends_the_program_from_its_menu(self):
        d = self.desktop
        d.tray_host()
        probe = self.start_probe()
        icon = self.wait_for_icon()
        window = d.find_windows(TITLE)[0]
        self.wait_shown(window)
        position = d.frame_position(window)

        # Both pictures, one after the other.
        os.makedirs(SHOTS, exist_ok=True)
        first = read(d.screenshot(icon, os.path.join(SHOTS, "icon-a.png")))

        def other_picture():
            return read(d.screenshot(icon, os.path.join(SHOTS, "icon-b.png"))) != first
        wait_until(other_picture, "the icon's other picture", timeout=3.0)

        # Minimize: the window and its taskbar entry go, only the icon stays.
        d.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)
        self.assertTrue(d.icon_window(ICON))

        # A double click brings it back, in front, where it was, with its focus.
        self.double_click(icon)
        probe.wait_for_line("OnDblClick")
        self.wait_shown(window)
        wait_until(lambda: d.active_window() == window, "the window active")
        self.assertEqual(d.frame_position(window), position)
        wait_until(lambda: probe.lines()[-1] == "focus second", "the focus back")

        # A double click on a shown window does nothing at all: nothing moves.
        self.double_click(icon)
        probe.wait_for_line("OnDblClick")
        self.assertTrue(d.is_viewable(window))

        # The right button opens the menu with its eight items; Escape closes it
        # without choosing anything.
        self.right_click(icon)
        probe.wait_for_line(MENU)
        menu = wait_until(lambda: d.viewable_top_levels(ICON), "the menu on the screen")[0]
        d.screenshot("root", os.path.join(SHOTS, "menu.png"))
        d.x("xdotool", "key", "Escape")
        probe.wait_for_line("menu closed")
        wait_until(lambda: not d.is_viewable(menu), "the menu gone from the screen")
        self.assertEqual(probe.lines()[-1], "menu closed")

        # "Koniec", the last item, ends the program and the icon leaves. Two
        # right presses at one spot in quick succession make a double click,
        # which opens no menu; this one is pressed elsewhere on the icon.
        self.right_click(icon, 4, 4)
        wait_until(lambda: probe.lines().count(MENU) == 2, "the menu again")
        d.x("xdotool", "key", "Up", "Return")
        probe.wait_for_line("Koniec1Click")
        self.assertEqual(probe.wait(10), 0, probe.output())
        wait_until(lambda: not d.icon_window(ICON), "the icon gone")

    def test_a_start_in_the_tray_maps_no_window_until_a_double_click(self):
        d = self.desktop
        d.tray_host()
        probe = self.start_probe("tray")
        probe.wait_for_line("started, tray shown")
        icon = self.wait_for_icon()
        self.assertFalse([w for w in d.find_windows(TITLE) if d.is_viewable(w)])
        self.assertFalse(set(d.find_windows(TITLE)) & set(d.client_list()))

        self.double_click(icon)
        probe.wait_for_line("OnDblClick")
        window = wait_until(lambda: d.find_windows(TITLE), "the window")[0]
        self.wait_shown(window)
        self.assertEqual(d.frame_position(window), (193, 107))

    def test_without_a_tray_the_window_stays_on_the_taskbar_until_a_tray_appears(self):
        d = self.desktop
        probe = self.start_probe("tray")
        probe.wait_for_line("started, tray missing")
        window = wait_until(lambda: d.find_windows(TITLE), "the window")[0]
        wait_until(lambda: d.wm_state(window) == "Iconic" and window in d.client_list(),
                   "the window minimized on the taskbar")

        d.tray_host()
        probe.wait_for_line("tray appeared", timeout=10.0)
        icon = self.wait_for_icon()
        self.assertIn(window, d.client_list())

        self.double_click(icon)
        probe.wait_for_line("OnDblClick")
        self.wait_shown(window)
        d.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
