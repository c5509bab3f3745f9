#!/usr/bin/python3
"""The shared desktop of the integration tests, shown working: an X server with
a window manager and a tray, a window found, looked at and photographed, the
fake login1 reached through the platform's shell, and nothing left behind."""
import os
import re
import tempfile
import unittest

from zelvar_desktop import Desktop, _is_gone

PROBE = os.environ["ZELVAR_PLATFORM_PROBE"]
TITLE = "Zelvar skúška"
# What the desktop's pieces could leave in the shared folders. Other programs
# on the machine write there too, so only these names are looked at.
OURS = re.compile(r"^(zelvar-desktop-|\.X\d+-lock$|server-\d+\.xkm$|dbus-|faketime_shm_|"
                  r"sem\.faketime_sem_|openbox)")


def ours(folder):
    found = {name for name in os.listdir(folder) if OURS.match(name)}
    sockets = os.path.join(folder, ".X11-unix")
    if os.path.isdir(sockets):
        found |= {".X11-unix/" + name for name in os.listdir(sockets)}
    return found


class DesktopHarness(unittest.TestCase):
    def test_a_whole_desktop_comes_up_works_and_goes_away_without_a_trace(self):
        temporary = tempfile.gettempdir()
        before = ours(temporary)
        shm_before = ours("/dev/shm")
        home_dbus = os.path.join(os.path.expanduser("~"), ".dbus")
        had_home_dbus = os.path.exists(home_dbus)

        desktop = Desktop()
        try:
            desktop.tray()
            desktop.session_bus()
            desktop.system_bus()

            program = desktop.start_program([PROBE, "window", TITLE])
            window = desktop.find_window(TITLE)
            self.assertTrue(desktop.is_mapped(window))
            self.assertEqual(desktop.wm_state(window), "Normal")
            self.assertIn(window, desktop.client_list())
            # The screen of the X server, seen through the platform's desktop size.
            self.assertIn("desktop 1280x800", program.output())
            shot = desktop.screenshot(window, os.path.join(os.getcwd(), "harness-window.png"))
            with open(shot, "rb") as image:
                self.assertEqual(image.read(8), b"\x89PNG\r\n\x1a\n")

            exit_command = desktop.start_program([PROBE, "shell-exit"])
            self.assertEqual(exit_command.wait(60), 0, exit_command.output())
            self.assertEqual(desktop.power_off_calls(),
                             [{"method": "PowerOff", "signature": "b", "args": [True]}])

            program.end()
            self.assertFalse(desktop.find_windows(TITLE))
            pids = desktop.started_pids()
            folder = desktop.folder
        finally:
            desktop.close()

        self.assertEqual([pid for pid in pids if not _is_gone(pid)], [])
        self.assertFalse(os.path.exists(folder))
        self.assertEqual(ours(temporary) - before, set())
        self.assertEqual(ours("/dev/shm") - shm_before, set())
        if not had_home_dbus:
            self.assertFalse(os.path.exists(home_dbus))

    def test_the_fake_login1_records_a_wrong_call_as_it_came_and_refuses_it(self):
        import dbus

        with Desktop() as desktop:
            bus = dbus.bus.BusConnection(desktop.system_bus())
            try:
                with self.assertRaises(dbus.exceptions.DBusException) as refused:
                    bus.call_blocking("org.freedesktop.login1", "/org/freedesktop/login1",
                                      "org.freedesktop.login1.Manager", "PowerOff", "s",
                                      ("yes",))
                bus.call_blocking("org.freedesktop.login1", "/org/freedesktop/login1",
                                  "org.freedesktop.login1.Manager", "Reboot", "b", (True,))
            finally:
                bus.close()
            self.assertEqual(refused.exception.get_dbus_name(),
                             "org.freedesktop.DBus.Error.InvalidArgs")
            self.assertEqual(desktop.power_off_calls(), [
                {"method": "PowerOff", "signature": "s", "args": ["yes"]},
                {"method": "Reboot", "signature": "b", "args": [True]},
            ])


if __name__ == "__main__":
    unittest.main()
