#!/usr/bin/python3
"""The real power-off, in a Wine session of its own and nowhere else.

The schedule's exit command goes through the Windows shell to ExitWindowsEx.
Under Wine that ends the Wine session: every program of it is asked to end
(WM_QUERYENDSESSION, then WM_ENDSESSION) and ended, and the session's
wineserver exits. A program with a window writes those messages down; the
machine itself goes on, and so does the X server the session ran on.
"""
import os
import time
import unittest

from wine_session import WineSession

LOGGER = os.environ["ZELVAR_SESSION_END_LOGGER"]
PROBE = os.environ["ZELVAR_POWER_OFF_PROBE"]
FOLDER = os.environ["ZELVAR_POWER_OFF_SESSION"]
TIMEOUT = 30.0


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def uptime():
    with open("/proc/uptime", encoding="utf-8") as source:
        return float(source.read().split()[0])


class PowerOffSession(unittest.TestCase):
    def setUp(self):
        self.session = WineSession(FOLDER)
        self.addCleanup(self.session.close)
        self.session.start(persistent=False, fonts=False)

    def read_log(self):
        try:
            with open(self.log_path, encoding="utf-8") as log:
                return log.read().split("\n")
        except FileNotFoundError:
            return []

    def test_the_exit_command_ends_the_wine_session_and_nothing_else(self):
        self.log_path = os.path.join(self.session.logs, "session-end.txt")
        logger = self.session.start_program(
            [LOGGER, "Z:" + self.log_path.replace("/", "\\")], "logger")
        wait_for(lambda: "ready" in self.read_log(), "the logger's window")
        x_server = self.session.pid_of("Xvfb")
        before = uptime()

        code, output = self.session.run([PROBE], timeout=TIMEOUT)
        output = output.decode(errors="replace")
        self.assertIn("command C:\\windows\\RUNDLL32.EXE user.exe,exitwindows", output)
        self.assertIn("answered 42", output, "code %d" % code)

        self.assertTrue(self.session.wait_for_wineserver_exit(TIMEOUT),
                        "the Wine session did not end")
        logger.wait(TIMEOUT)
        log = self.read_log()
        self.assertIn("WM_QUERYENDSESSION", log)
        self.assertIn("WM_ENDSESSION 1", log)
        self.assertLess(log.index("WM_QUERYENDSESSION"), log.index("WM_ENDSESSION 1"))

        # The machine and the session's X server went on.
        self.assertGreater(uptime(), before)
        os.kill(x_server, 0)


if __name__ == "__main__":
    unittest.main()
