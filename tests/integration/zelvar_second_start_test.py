#!/usr/bin/python3
"""A second start of the real zelvar in the same session, on X11 (Xvfb and
openbox): with an XEmbed tray (trayer), with a StatusNotifier tray
(sni_watcher.py) and with no tray at all, with the session bus and without
one. The second start hands over and ends with status 0: one process, one
icon, the first one's window restored from the tray or the taskbar and in
front, the settings file as it was. One that finds the first one hung ends
with status 1 and starts no second Zelvar.
"""
import os
import signal
import tempfile
import unittest

from second_start import (NO_ANSWER_TIMEOUT, TIMEOUT, drop_value, main_window, second_start,
                          settings_as_they_lie, wait_in_front, zelvar_processes)
from status_notifier import Watcher, registered_items, wait_registered
from tray_host import TrayDesktop
from zelvar_desktop import Desktop, wait_until
from zelvar_settings_file import plant_settings

ZELVAR = os.environ["ZELVAR_PROGRAM"]
ICON = "Zelvar"
NO_BUS = {"DBUS_SESSION_BUS_ADDRESS": "disabled:"}

tempfile.tempdir = os.path.join(os.getcwd(), "ss")
os.makedirs(tempfile.tempdir, exist_ok=True)


class SecondStartOnX11(unittest.TestCase):
    def desktop_with(self, tray=None, bus=True):
        desktop = Desktop()
        self.addCleanup(desktop.close)
        desktop.window_manager()
        if bus:
            desktop.session_bus()
        desktop.system_bus()
        if tray == "xembed":
            desktop.tray()
        elif tray == "status-notifier":
            watcher = Watcher(desktop)
            watcher.start()
            self.addCleanup(lambda: print("watcher output:\n" + watcher.log()))
        self.x = TrayDesktop(desktop)
        return desktop

    def start(self, desktop, environment=None, **settings):
        # Armed for the next hour: a second Zelvar would be armed too.
        plant_settings(desktop, Aktivovat="1", Minuta="59", **settings)
        program = desktop.start_program([ZELVAR], environment=environment)
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        return program

    def another_window_in_front(self, desktop):
        """xev's window, clicked, so that the user's last doing is there."""
        other = desktop._start("xev-%d" % len(desktop.started_pids()), ["xev", "-name", "other"])
        self.addCleanup(other.end)
        window = desktop.find_window("other")
        self.x.x("xdotool", "mousemove", "--window", window, "40", "40", "click", "1")
        wait_until(lambda: self.x.active_window() == window, TIMEOUT, "the other window in front")
        return window

    def assert_settings_untouched(self, desktop, before):
        self.assertEqual(settings_as_they_lie(desktop), before)

    def test_in_an_xembed_tray_from_the_tray_from_behind_and_from_the_tray_again(self):
        d = self.desktop_with(tray="xembed")
        program = self.start(d, Tray="1", X="200", Y="150")
        wait_until(lambda: self.x.icons(ICON), TIMEOUT, "the icon in the tray")
        self.assertEqual(d.find_windows("Zelvar"), [])
        drop_value(d, "Zvuk")
        before = settings_as_they_lie(d)

        second_start(self, d, ZELVAR)
        window = main_window(d)
        wait_in_front(d, window)
        self.assertEqual(self.x.frame_position(window), (200, 150))
        self.assertEqual(len(self.x.icons(ICON)), 1)

        # Shown, behind another program's window: it comes to the front.
        self.another_window_in_front(d)
        second_start(self, d, ZELVAR)
        wait_in_front(d, window)

        # Into the tray again, and back.
        self.x.x("xdotool", "windowminimize", window)
        wait_until(lambda: not d.is_mapped(window) and window not in d.client_list(), TIMEOUT,
                   "the main window in the tray")
        second_start(self, d, ZELVAR)
        wait_in_front(d, window)
        self.assertEqual(len(self.x.icons(ICON)), 1)
        self.assert_settings_untouched(d, before)
        self.assertEqual(d.power_off_calls(), [])
        self.assertTrue(program.running())

    def test_on_a_status_notifier_tray(self):
        d = self.desktop_with(tray="status-notifier")
        program = self.start(d, Tray="1")
        wait_registered(d, program)
        before = settings_as_they_lie(d)
        second_start(self, d, ZELVAR)
        wait_in_front(d, main_window(d))
        self.assertEqual(len(registered_items(d)), 1)
        self.assert_settings_untouched(d, before)

    def test_without_a_tray_from_the_taskbar(self):
        d = self.desktop_with()
        self.start(d, Tray="1")
        window = main_window(d)
        wait_until(lambda: d.wm_state(window) == "Iconic", TIMEOUT, "minimized on the taskbar")
        before = settings_as_they_lie(d)
        second_start(self, d, ZELVAR)
        wait_in_front(d, window)
        self.assert_settings_untouched(d, before)

    def test_without_a_session_bus_the_runtime_folder_keeps_the_second_start_out(self):
        d = self.desktop_with(tray="xembed", bus=False)
        self.start(d, environment=NO_BUS, Tray="1")
        wait_until(lambda: self.x.icons(ICON), TIMEOUT, "the icon in the tray")
        before = settings_as_they_lie(d)
        second_start(self, d, ZELVAR, environment=NO_BUS)
        wait_in_front(d, main_window(d))
        self.assertEqual(len(self.x.icons(ICON)), 1)
        self.assert_settings_untouched(d, before)

    def test_a_first_one_that_hangs_is_not_joined_by_a_second_armed_zelvar(self):
        d = self.desktop_with(tray="xembed")
        program = self.start(d, Tray="1")
        wait_until(lambda: self.x.icons(ICON), TIMEOUT, "the icon in the tray")
        before = settings_as_they_lie(d)
        first = zelvar_processes(d, ZELVAR)
        os.kill(program.program_pid, signal.SIGSTOP)
        try:
            second = d.start_program([ZELVAR])
            self.assertEqual(second.wait(NO_ANSWER_TIMEOUT), 1, second.output())
            self.assertEqual(second.output(),
                             "zelvar: Zelvar already runs in this session but does not answer; "
                             "no second one is started\n")
            self.assertEqual(zelvar_processes(d, ZELVAR), first)
            self.assertEqual(len(self.x.icons(ICON)), 1)
        finally:
            os.kill(program.program_pid, signal.SIGCONT)
        self.assert_settings_untouched(d, before)
        # Going again, the first one is the session's Zelvar still.
        second_start(self, d, ZELVAR)
        wait_in_front(d, main_window(d))


if __name__ == "__main__":
    unittest.main(verbosity=2)
