#!/usr/bin/python3
"""The tray icon on a real desktop: Xvfb with openbox and trayer, and a probe
program that has the real tray icon, its menu and minimize to the tray around a
stand-in for the main window. The probe reports on stdout what reaches it.

Screenshots of the icon's two pictures and of the open menu are left in
tray-screenshots/ of the folder the test runs in.
"""
import os
import tempfile
import unittest

from tray_host import TrayDesktop
from zelvar_desktop import Desktop, wait_until

PROBE = os.environ["ZELVAR_TRAY_PROBE"]
SHOTS = os.path.join(os.getcwd(), "tray-screenshots")
ICON = os.path.basename(PROBE)  # the docked icon is named after the program
TITLE = "Zelvar tray probe"
MENU = "menu Obnoviť|-|O programe...|-|Aktivovať|Deaktivovať|-|Koniec"
TIMEOUT = 20.0

# The desktop's folder goes below the build tree rather than into the shared
# temporary folder, which the harness's own test watches for leftovers while
# other desktop tests may run beside it.
tempfile.tempdir = os.path.join(os.getcwd(), "tray-desktop-tmp")
os.makedirs(tempfile.tempdir, exist_ok=True)


def read(path):
    with open(path, "rb") as picture:
        return picture.read()


class TrayOnADesktop(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.window_manager()
        self.tray = TrayDesktop(self.desktop)

    def start_probe(self, *arguments):
        probe = self.desktop.start_program([PROBE, *arguments], name="probe")
        # Cleanups run last first: the output is shown once the probe has ended.
        self.addCleanup(lambda: print("probe output:\n" + probe.output()))
        self.addCleanup(probe.end)
        return probe

    def lines(self, probe):
        return probe.output().splitlines()

    def wait_for_line(self, probe, line):
        wait_until(lambda: line in self.lines(probe) or not probe.running(), TIMEOUT,
                   "the line %r" % line)
        self.assertIn(line, self.lines(probe))

    def wait_for_icon(self):
        return wait_until(lambda: self.tray.icon(ICON), TIMEOUT, "the icon in the tray")

    def wait_shown(self, window):
        d = self.desktop
        wait_until(lambda: d.map_state(window) == "IsViewable" and
                   d.wm_state(window) == "Normal" and window in d.client_list(),
                   TIMEOUT, "the window shown normally")

    def wait_in_tray(self, window):
        d = self.desktop
        wait_until(lambda: not d.is_mapped(window) and window not in d.client_list(),
                   TIMEOUT, "the window hidden into the tray")

    def test_icon_blinks_restores_a_minimized_window_and_ends_the_program_from_its_menu(self):
        d, tray = self.desktop, self.tray
        d.tray()
        probe = self.start_probe()
        icon = self.wait_for_icon()
        window = d.find_window(TITLE)
        self.wait_shown(window)
        position = tray.frame_position(window)
        self.assertEqual(position, (193, 107))

        # Both pictures, one after the other.
        os.makedirs(SHOTS, exist_ok=True)
        first = read(d.screenshot(icon, os.path.join(SHOTS, "icon-a.png")))
        wait_until(lambda: read(d.screenshot(icon, os.path.join(SHOTS, "icon-b.png"))) != first,
                   3.0, "the icon's other picture")

        # Minimize: the window and its taskbar entry go, only the icon stays.
        self.tray.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)
        self.assertTrue(tray.icon(ICON))

        # A double click brings it back, in front, where it was, with its focus.
        tray.double_click(icon)
        self.wait_for_line(probe, "doubleClicked")
        self.wait_shown(window)
        wait_until(lambda: tray.active_window() == window, TIMEOUT, "the window active")
        self.assertEqual(tray.frame_position(window), position)
        wait_until(lambda: self.lines(probe)[-1] == "focus second", TIMEOUT, "the focus back")

        # The right button opens the menu with its eight items; Escape closes it
        # without choosing anything.
        tray.right_click(icon)
        self.wait_for_line(probe, MENU)
        menu = wait_until(lambda: tray.viewable_top_levels(ICON), TIMEOUT, "the menu")[0]
        d.screenshot("root", os.path.join(SHOTS, "menu.png"))
        tray.x("xdotool", "key", "Escape")
        self.wait_for_line(probe, "menu closed")
        wait_until(lambda: d.map_state(menu) != "IsViewable", TIMEOUT, "the menu gone")
        self.assertEqual(self.lines(probe)[-1], "menu closed")

        # "Koniec", the last item, ends the program and the icon leaves. Two
        # right presses at one spot in quick succession make a double click,
        # which opens no menu; this one is pressed elsewhere on the icon.
        tray.right_click(icon, 4, 4)
        wait_until(lambda: self.lines(probe).count(MENU) == 2, TIMEOUT, "the menu again")
        tray.x("xdotool", "key", "Up", "Return")
        self.wait_for_line(probe, "Koniec1Triggered")
        self.assertEqual(probe.wait(10), 0, probe.output())
        wait_until(lambda: not tray.icon(ICON), TIMEOUT, "the icon gone")

    def test_a_start_in_the_tray_maps_no_window_until_a_double_click(self):
        d, tray = self.desktop, self.tray
        d.tray()
        probe = self.start_probe("tray")
        self.wait_for_line(probe, "started, tray shown")
        icon = self.wait_for_icon()
        self.assertEqual(d.find_windows(TITLE), [])
        self.assertFalse(set(d.find_windows(TITLE, only_visible=False)) & set(d.client_list()))

        tray.double_click(icon)
        self.wait_for_line(probe, "doubleClicked")
        window = d.find_window(TITLE)
        self.wait_shown(window)
        self.assertEqual(tray.frame_position(window), (193, 107))

        # From then on it goes into the tray like any other time.
        tray.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)

    def test_without_a_tray_the_window_waits_on_the_taskbar_until_a_tray_takes_it(self):
        d, tray = self.desktop, self.tray
        probe = self.start_probe("tray")
        self.wait_for_line(probe, "started, tray missing")
        window = d.find_window(TITLE, only_visible=False)
        wait_until(lambda: d.wm_state(window) == "Iconic" and window in d.client_list(),
                   TIMEOUT, "the window minimized on the taskbar")

        d.tray()
        self.wait_for_line(probe, "tray appeared")
        icon = self.wait_for_icon()
        # The start in the tray ends up there once a tray has come.
        self.wait_in_tray(window)

        tray.double_click(icon)
        self.wait_for_line(probe, "doubleClicked")
        self.wait_shown(window)
        tray.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)


if __name__ == "__main__":
    unittest.main(verbosity=2)
