#!/usr/bin/python3
"""The real zelvar in the tray of a private desktop (Xvfb, openbox, trayer,
private buses with a fake login1, settings in a temporary folder): the icon,
restore by a double click, the menu and its items, the start in the tray,
and the menu staying usable while the About box or the confirmation waits.

Screenshots are left in tray-program-screenshots/ of the folder
the test runs in.
"""
import os
import unittest

from tray_host import TrayDesktopTest, temporary_folders_in
from zelvar_desktop import wait_until
from zelvar_settings_file import NAMES, plant_settings, stored_values

ZELVAR = os.environ["ZELVAR_PROGRAM"]
ICON = "Zelvar"  # the docked icon and the open menu bear the application's name
SHOTS = os.path.join(os.getcwd(), "tray-program-screenshots")
# Keys that pick an item of the menu just opened.
OBNOVIT = ["Down", "Return"]
O_PROGRAME = ["Down", "Down", "Return"]
AKTIVOVAT = ["Down", "Down", "Down", "Return"]
KONIEC = ["Up", "Return"]
TIMEOUT = 20.0

temporary_folders_in("tp")


class ZelvarInTheTray(TrayDesktopTest):
    def setUp(self):
        super().setUp()
        self.right_clicks = 0
        os.makedirs(SHOTS, exist_ok=True)

    def start(self, **settings):
        plant_settings(self.desktop, **settings)
        program = self.desktop.start_program([ZELVAR])
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        icon = wait_until(lambda: self.tray.icon(ICON), TIMEOUT, "the icon in the tray")
        return program, icon

    def open_menu(self, icon):
        # Two presses at one spot in quick succession would be a double click.
        self.right_clicks += 1
        spot = (11, 11) if self.right_clicks % 2 else (5, 5)
        self.tray.right_click(icon, *spot)
        return wait_until(lambda: self.tray.viewable_top_levels(ICON), TIMEOUT, "the menu")[0]

    def choose(self, icon, keys):
        self.open_menu(icon)
        self.tray.x("xdotool", "key", *keys)

    def zelvar_windows(self, only_visible=True):
        found = self.desktop.find_windows("Zelvar", only_visible)
        return [window for window in found if window in self.desktop.client_list()] \
            if only_visible else found

    def wait_shown(self, window):
        d = self.desktop
        wait_until(lambda: d.map_state(window) == "IsViewable" and
                   d.wm_state(window) == "Normal" and window in d.client_list(),
                   TIMEOUT, "the main window shown normally")

    def wait_in_tray(self, window):
        d = self.desktop
        wait_until(lambda: not d.is_mapped(window) and window not in d.client_list(),
                   TIMEOUT, "the main window hidden into the tray")

    def test_minimize_into_the_tray_restore_the_menu_and_koniec(self):
        d, tray = self.desktop, self.tray
        program, icon = self.start(Aktivovat="0", X="200", Y="150")
        window = d.find_window("Zelvar", timeout=30.0)
        self.wait_shown(window)
        self.assertEqual(tray.frame_position(window), (200, 150))

        tray.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)
        tray.double_click(icon)
        self.wait_shown(window)
        wait_until(lambda: tray.active_window() == window, TIMEOUT, "the window in front")
        self.assertEqual(tray.frame_position(window), (200, 150))

        # The right button opens the menu; Escape closes it without effect. Its
        # items are picked by their places below: Obnoviť first, O programe...
        # second, Aktivovať third, Koniec last.
        menu = self.open_menu(icon)
        d.screenshot("root", os.path.join(SHOTS, "menu.png"))
        tray.x("xdotool", "key", "Escape")
        wait_until(lambda: d.map_state(menu) != "IsViewable", TIMEOUT, "the menu closed")

        # Into the tray again, then "Koniec" from there.
        tray.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)
        self.choose(icon, KONIEC)
        self.assertEqual(program.wait(10.0), 0, program.output())
        values = stored_values(d)
        self.assertEqual(sorted(values), sorted(NAMES))
        self.assertEqual((values["X"], values["Y"], values["Aktivovat"]), ("200", "150", "0"))
        self.assertEqual(d.power_off_calls(), [])

    def test_a_start_in_the_tray_the_about_box_alone_and_koniec(self):
        d, tray = self.desktop, self.tray
        program, icon = self.start(Tray="1", Aktivovat="0", X="210", Y="160")
        self.assertEqual(self.zelvar_windows(), [])

        self.choose(icon, O_PROGRAME)
        about = d.find_window("O programe", timeout=TIMEOUT)
        d.screenshot(about, os.path.join(SHOTS, "about-alone.png"))
        self.assertEqual(self.zelvar_windows(), [], "the About box alone")

        # Asked for again while it is open: the error box, and the box stays.
        self.choose(icon, O_PROGRAME)
        error = wait_until(self.zelvar_windows, TIMEOUT, "the error box")[0]
        d.screenshot(error, os.path.join(SHOTS, "error-box.png"))
        # Keys as typed (XTEST): a key sent to a window by XSendEvent leaves Qt
        # believing it is still held, and the next press counts as a repeat.
        tray.x("xdotool", "windowactivate", "--sync", error)
        tray.x("xdotool", "key", "Return")
        wait_until(lambda: not self.zelvar_windows(), TIMEOUT, "the error box closed")
        self.assertTrue(d.find_windows("O programe"))
        tray.x("xdotool", "windowactivate", "--sync", about)
        tray.x("xdotool", "key", "Return")
        wait_until(lambda: not d.find_windows("O programe"), TIMEOUT, "the About box closed")
        self.assertEqual(self.zelvar_windows(), [])

        self.choose(icon, KONIEC)
        self.assertEqual(program.wait(10.0), 0, program.output())
        values = stored_values(d)
        self.assertEqual((values["X"], values["Y"], values["Tray"]), ("210", "160", "1"))
        wait_until(lambda: not tray.icon(ICON), TIMEOUT, "the icon gone")

    def test_a_start_in_the_tray_restores_at_the_saved_place(self):
        d, tray = self.desktop, self.tray
        program, icon = self.start(Tray="1", Aktivovat="0", X="220", Y="170")
        self.assertEqual(self.zelvar_windows(), [])
        self.choose(icon, OBNOVIT)
        window = d.find_window("Zelvar", timeout=TIMEOUT)
        self.wait_shown(window)
        self.assertEqual(tray.frame_position(window), (220, 170))
        d.screenshot(window, os.path.join(SHOTS, "restored.png"))
        tray.x("xdotool", "windowminimize", window)
        self.wait_in_tray(window)
        program.end()

    def test_aktivovat_from_the_menu_while_the_about_box_waits(self):
        d = self.desktop
        program, icon = self.start(Aktivovat="0")
        d.find_window("Zelvar", timeout=30.0)
        self.choose(icon, O_PROGRAME)
        d.find_window("O programe", timeout=TIMEOUT)

        # The schedule is for this minute: armed, it fires at the next tick.
        self.choose(icon, AKTIVOVAT)
        calls = d.wait_for_power_off_calls(1)
        self.assertEqual(calls, [{"method": "PowerOff", "signature": "b", "args": [True]}])
        self.assertTrue(d.find_windows("O programe"), "the About box still waits")
        self.assertEqual(stored_values(d)["Aktivovat"], "0")
        program.end()

    def test_koniec_from_the_menu_ends_the_confirmation_and_then_the_program(self):
        d = self.desktop
        program, icon = self.start(Enter="1", Aktivovat="1")
        dialog = d.find_window("Vypína sa...", timeout=30.0)
        d.screenshot(dialog, os.path.join(SHOTS, "confirmation.png"))
        self.choose(icon, KONIEC)
        self.assertEqual(program.wait(10.0), 0, program.output())
        # The wait ended with "false": the power-off, once, before the end.
        self.assertEqual(d.power_off_calls(),
                         [{"method": "PowerOff", "signature": "b", "args": [True]}])
        self.assertEqual(sorted(stored_values(d)), sorted(NAMES))


if __name__ == "__main__":
    unittest.main(verbosity=2)
