#!/usr/bin/python3
"""The shared desktop of the integration tests, shown working: an X server with
a window manager and a tray, a window found, looked at and photographed, the
fake login1 reached through the platform's shell, and nothing left behind; a
desktop that outlives the process that made it, found and closed from
another."""
import os
import re
import socket
import subprocess
import sys
import tempfile
import unittest

import x_display_numbers
from zelvar_desktop import Desktop, _is_gone

HERE = os.path.dirname(os.path.abspath(__file__))

PROBE = os.environ["ZELVAR_PLATFORM_PROBE"]
TITLE = "Zelvar skúška"
# What the desktop's pieces could leave in the shared folders that bears no
# mark of whose it is. Other programs on the machine write there too (other
# tests' X servers their lock files and sockets, their buses' sockets): of
# what names its display or its processes, only this desktop's own is looked
# at, and a socket that a running server listens on is not a leftover, since
# every process of the desktop has ended when it is looked for.
UNMARKED = re.compile(r"^(dbus-|openbox)")


def listened_on():
    """The paths of the unix sockets that a running process listens on."""
    with open("/proc/net/unix", encoding="utf-8") as sockets:
        rows = [line.split() for line in sockets.readlines()[1:]]
    # The flags of a listening socket carry __SO_ACCEPTCON.
    return {row[7] for row in rows if len(row) > 7 and int(row[3], 16) & 0x10000}


def unmarked(folder):
    return {name for name in os.listdir(folder) if UNMARKED.match(name)}


def unmarked_leftovers(folder, before):
    alive = listened_on()
    return {name for name in unmarked(folder) - before
            if os.path.join(folder, name) not in alive}


def own_names(desktop, pids):
    """The names of what the desktop's X server and its programs could leave
    in the temporary folder and in /dev/shm."""
    number = desktop.display.lstrip(":")
    names = {os.path.basename(desktop.folder), ".X%s-lock" % number,
             ".X11-unix/X%s" % number, "server-%s.xkm" % number}
    for pid in pids:
        names |= {"faketime_shm_%d" % pid, "sem.faketime_sem_%d" % pid}
    return names


def left_in(folder, names):
    return {name for name in names if os.path.lexists(os.path.join(folder, name))}


class DesktopHarness(unittest.TestCase):
    def test_a_whole_desktop_comes_up_works_and_goes_away_without_a_trace(self):
        temporary = tempfile.gettempdir()
        before = unmarked(temporary)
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
            own = own_names(desktop, pids)
        finally:
            desktop.close()

        self.assertEqual([pid for pid in pids if not _is_gone(pid)], [])
        self.assertFalse(os.path.exists(folder))
        self.assertEqual(left_in(temporary, own), set())
        self.assertEqual(left_in("/dev/shm", own), set())
        self.assertEqual(unmarked_leftovers(temporary, before), set())
        if not had_home_dbus:
            self.assertFalse(os.path.exists(home_dbus))

    def test_its_x_server_keeps_clear_of_the_displays_that_compositors_look_for(self):
        # The abstract socket of the first free display, taken and not
        # answering, as by a server that is starting: it looks free, and the
        # X server started there finds it in use and goes on to the next.
        holder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.addCleanup(holder.close)
        for taken in range(x_display_numbers.FIRST, x_display_numbers.LAST):
            if not x_display_numbers.in_use(taken):
                try:
                    holder.bind("\0/tmp/.X11-unix/X%d" % taken)
                    break
                except OSError:
                    continue
        self.assertFalse(x_display_numbers.in_use(taken))

        with Desktop() as desktop:
            number = int(desktop.x_server().lstrip(":"))
            self.assertGreater(number, taken)
            self.assertTrue(x_display_numbers.in_use(number))
            window = desktop.start_program([PROBE, "window", TITLE])
            self.assertTrue(desktop.find_window(TITLE))
            window.end()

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


def make_desktop_in_another_process(folder, end):
    """A desktop with its window manager, made in a process of its own that
    then ends as end says: "detach" lets it go, "killed" is killed before it
    could close it."""
    last = {"detach": "desktop.detach()",
            "killed": "os.kill(os.getpid(), signal.SIGKILL)"}[end]
    subprocess.run([sys.executable, "-c", "; ".join([
        "import os, signal, sys", "sys.path.insert(0, %r)" % HERE,
        "from zelvar_desktop import Desktop",
        "desktop = Desktop(folder=%r)" % folder, "desktop.window_manager()", last])],
        check=False, timeout=60)


class DesktopOfAnotherProcess(unittest.TestCase):
    def setUp(self):
        # In the build tree: the test above watches the temporary folder.
        self.folder = os.path.join(os.getcwd(), "kept-desktop")
        self.addCleanup(lambda: Desktop.attach(self.folder).close())

    def pieces(self):
        """The ids of the pieces that the desktop saved in its folder."""
        saved = Desktop.attach(self.folder)
        return [saved.pid_of("Xvfb"), saved.pid_of("openbox")]

    def test_a_detached_desktop_is_used_and_closed_from_another_process(self):
        make_desktop_in_another_process(self.folder, "detach")
        pieces = self.pieces()
        self.assertEqual([pid for pid in pieces if _is_gone(pid)], [])

        desktop = Desktop.attach(self.folder)
        program = desktop.start_program([PROBE, "window", TITLE])
        window = desktop.find_window(TITLE)
        self.assertEqual(desktop.wm_state(window), "Normal", "managed by its window manager")
        desktop.close()
        self.assertEqual([pid for pid in pieces + [program.pid] if not _is_gone(pid)], [])
        self.assertFalse(os.path.exists(self.folder))

    def test_a_desktop_whose_process_was_killed_ends_when_a_new_one_takes_its_folder(self):
        make_desktop_in_another_process(self.folder, "killed")
        pieces = self.pieces()
        self.assertEqual([pid for pid in pieces if _is_gone(pid)], [])

        with Desktop(folder=self.folder) as desktop:
            self.assertEqual([pid for pid in pieces if not _is_gone(pid)], [])
            self.assertEqual(sorted(os.listdir(self.folder)),
                             ["cache", "config", "data", "home", "logs", "runtime"])
            desktop.window_manager()
            self.assertNotIn(desktop.pid_of("Xvfb"), pieces)


if __name__ == "__main__":
    unittest.main()
