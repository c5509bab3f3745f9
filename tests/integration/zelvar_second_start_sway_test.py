#!/usr/bin/python3
"""A second start of the real zelvar in a Wayland session: sway headless with
waybar as the tray host, the program on Wayland itself and on Xwayland. The
second start hands over and ends with status 0: one process, one item in the
tray, the settings file as it was. From the tray the window comes back and
takes the focus; a window already shown is activated with the second start's
launcher token (XDG_ACTIVATION_TOKEN, which the test asks the compositor for
as a launcher does), which sway, as configured by default, answers by
marking the window urgent rather than by moving the focus to it.
"""
import os
import subprocess
import tempfile
import time
import unittest

from second_start import TIMEOUT, drop_value, second_start, settings_as_they_lie
from status_notifier import registered_items, wait_registered
from wayland_desktop import WaylandDesktop
from zelvar_desktop import PYTHON, wait_until
from zelvar_settings_file import plant_settings

ZELVAR = os.environ["ZELVAR_PROGRAM"]
HERE = os.path.dirname(os.path.abspath(__file__))
# Long enough for an activation that would come to have come.
QUIET_SECONDS = 1.5
PLATFORMS = {"wayland": {"DISPLAY": None}, "xwayland": {}}

tempfile.tempdir = os.path.join(os.getcwd(), "sv")
os.makedirs(tempfile.tempdir, exist_ok=True)


class SecondStartOnSway(unittest.TestCase):
    def desktop(self):
        desktop = WaylandDesktop()
        self.addCleanup(desktop.close)
        desktop.system_bus()
        desktop.tray_host()
        return desktop

    def start(self, desktop, platform, **settings):
        plant_settings(desktop, Aktivovat="1", Minuta="59", **settings)
        program = desktop.start_program([ZELVAR], environment=PLATFORMS[platform])
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        return program

    def launcher_token(self, desktop):
        """A token of the compositor's, as a launcher asks for one."""
        made = subprocess.run([PYTHON, os.path.join(HERE, "activation_token.py")],
                              env=desktop.environment(), capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT, check=False)
        self.assertEqual(made.returncode, 0, made.stderr)
        return made.stdout.strip()

    def test_from_the_tray_the_window_comes_back_with_the_focus(self):
        for platform in PLATFORMS:
            with self.subTest(platform=platform):
                d = self.desktop()
                program = self.start(d, platform, Tray="1")
                wait_registered(d, program)
                self.assertIsNone(d.window("Zelvar"))
                drop_value(d, "Zvuk")
                before = settings_as_they_lie(d)
                second_start(self, d, ZELVAR, environment=dict(
                    PLATFORMS[platform], XDG_ACTIVATION_TOKEN=self.launcher_token(d)))
                wait_until(lambda: (d.window("Zelvar") or {}).get("focused"), TIMEOUT,
                           "the main window shown with the focus")
                self.assertEqual(len(registered_items(d)), 1)
                self.assertEqual(settings_as_they_lie(d), before)

    def test_a_shown_window_is_activated_with_the_second_starts_token(self):
        d = self.desktop()
        self.start(d, "wayland")
        wait_until(lambda: d.window("Zelvar"), TIMEOUT, "the main window")
        # Another program's window takes the focus (xev, on Xwayland).
        other = d._start("xev", ["xev", "-name", "other"])
        self.addCleanup(other.end)
        wait_until(lambda: (d.window("other") or {}).get("focused"), TIMEOUT,
                   "the other window with the focus")

        # Without a token the compositor is not asked: Qt has no input of its
        # own to ask for one with.
        second_start(self, d, ZELVAR, environment=PLATFORMS["wayland"])
        time.sleep(QUIET_SECONDS)
        self.assertFalse(d.window("Zelvar")["urgent"])

        second_start(self, d, ZELVAR, environment=dict(
            PLATFORMS["wayland"], XDG_ACTIVATION_TOKEN=self.launcher_token(d)))
        wait_until(lambda: d.window("Zelvar")["urgent"] or d.window("Zelvar")["focused"],
                   TIMEOUT, "the main window activated")


if __name__ == "__main__":
    unittest.main(verbosity=2)
