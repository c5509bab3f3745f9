#!/usr/bin/python3
"""The real zelvar's command line and start without a display: --help and
--version answer on stdout and end it, any other argument is refused in one
line, and where no display can be opened (none named, or one that does not
answer) it says so in one line on stderr and ends with status 1 instead of
aborting. Everything runs in a private desktop's environment, with no system
bus to reach."""
import os
import subprocess
import tempfile
import unittest

from zelvar_desktop import Desktop

ZELVAR = os.environ["ZELVAR_PROGRAM"]

tempfile.tempdir = os.path.join(os.getcwd(), "cl")
os.makedirs(tempfile.tempdir, exist_ok=True)


class ZelvarCommandLine(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def run_zelvar(self, *arguments, environment=None):
        result = subprocess.run([ZELVAR, *arguments], env=self.desktop.environment(environment),
                                capture_output=True, text=True, stdin=subprocess.DEVNULL,
                                timeout=60)
        return result.returncode, result.stdout, result.stderr

    def assert_one_line(self, text):
        self.assertTrue(text.endswith("\n") and text.count("\n") == 1, repr(text))

    def test_help_and_version_answer_without_a_display(self):
        no_display = {"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None}
        code, out, err = self.run_zelvar("--version", environment=no_display)
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out, r"^Zelvar \d+\.\d+\.\d+\n$")
        code, out, err = self.run_zelvar("--help", environment=no_display)
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.startswith("Usage: zelvar [options]\nSwitches the computer off at a "
                                       "chosen time of day or after a chosen uptime.\n"), out)

    def test_any_other_argument_is_refused_in_one_line(self):
        for arguments in (["--tray"], ["-platform", "xcb"], ["extra"], ["--version", "extra"]):
            with self.subTest(arguments=arguments):
                code, out, err = self.run_zelvar(*arguments)
                self.assertNotEqual(code, 0)
                self.assertGreater(code, 0, "ended by a signal")
                self.assertEqual(out, "")
                self.assert_one_line(err)
                self.assertTrue(err.startswith("zelvar: "), err)

    def test_without_a_display_it_says_so_and_ends_with_status_1(self):
        runtime = os.path.join(self.desktop.folder, "runtime")
        cases = {
            "none named": {"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None},
            "an X display that does not answer": {"DISPLAY": ":4711", "WAYLAND_DISPLAY": None,
                                                  "QT_QPA_PLATFORM": None},
            "a Wayland display that does not answer": {
                "DISPLAY": None, "WAYLAND_DISPLAY": "wayland-4711", "QT_QPA_PLATFORM": None,
                "XDG_RUNTIME_DIR": runtime},
            "QT_QPA_PLATFORM=xcb without an X server": {"DISPLAY": None, "QT_QPA_PLATFORM": "xcb"},
        }
        for what, environment in cases.items():
            with self.subTest(what):
                code, out, err = self.run_zelvar(environment=environment)
                self.assertEqual(code, 1, "status 1, not a signal: " + err)
                self.assertEqual(out, "")
                self.assert_one_line(err)
                self.assertTrue(err.startswith("zelvar: "), err)
                self.assertIn("display", err)
        self.assertFalse([name for name in os.listdir(".") if name.startswith("core")],
                         "no core dump")


if __name__ == "__main__":
    unittest.main(verbosity=2)
