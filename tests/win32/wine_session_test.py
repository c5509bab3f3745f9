#!/usr/bin/python3
"""The Wine session of the Windows edition's tests: a launch that Wine could
not set up is started again and a program that ran never is, and the test
run's session, made, used and ended by three processes as CTest's fixture
does it, leaves nothing behind.

The rules of the restarts are tried with a stand-in for wine, a script that
answers each launch as a scenario says; the session itself with Wine.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from wine_session import LAUNCH_ATTEMPTS, WineSession
from zelvar_desktop import _is_gone, processes_with
import x_display_numbers

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION = os.path.join(HERE, "wine_session.py")
# In the build tree, where CTest runs the test.
FOLDER = os.path.join(os.getcwd(), "wine-session-test")
NOT_SET_UP = "wine: failed to map the shared user data: c0000018"

# Answers its launches one after another as its first argument lists them,
# "CODE:WORDS" apart by "|", and counts them in a file of the session's home.
STAND_IN = """#!/usr/bin/python3
import os, sys
count_file = os.path.join(os.environ["HOME"], "launches")
count = int(open(count_file).read()) if os.path.exists(count_file) else 0
open(count_file, "w").write(str(count + 1))
code, words = sys.argv[1].split("|")[count].split(":", 1)
sys.stdout.write(words + "\\n")
sys.exit(int(code))
"""


class Restarts(unittest.TestCase):
    def setUp(self):
        stand_in = os.path.join(tempfile.mkdtemp(prefix="zelvar-wine-stand-in-"), "wine")
        self.addCleanup(shutil.rmtree, os.path.dirname(stand_in))
        with open(stand_in, "w", encoding="utf-8") as script:
            script.write(STAND_IN)
        os.chmod(stand_in, 0o755)

        class StandInSession(WineSession):
            wine = stand_in
            wineserver = "true"

        self.session = StandInSession(FOLDER)
        self.addCleanup(self.session.close)

    def count_file(self):
        return os.path.join(self.session.folder, "home", "launches")

    def launches(self):
        with open(self.count_file(), encoding="utf-8") as count:
            return int(count.read())

    def forget_launches(self):
        if os.path.exists(self.count_file()):
            os.remove(self.count_file())

    # (what the launches answer, how many launches, the code and the words answered)
    CASES = {
        "Wine could not set the process up: started again":
            (["1:" + NOT_SET_UP, "0:ran"], 2, 0, "ran"),
        "wineboot found no kernel32: started again":
            (["53:wine: could not load kernel32.dll", "0:ran"], 2, 0, "ran"),
        "start.exe could not hand the program on: started again":
            (["1:ShellExecuteEx failed", "7:ran and failed"], 2, 7, "ran and failed"),
        "a program that ran and failed: never started twice":
            (["1:", "0:ran"], 1, 1, ""),
        "a program that ran and said Wine's words itself: never started twice":
            (["0:" + NOT_SET_UP, "0:ran"], 1, 0, NOT_SET_UP),
        "the words with another code than Wine's: never started twice":
            (["2:wine: could not load kernel32.dll", "0:ran"], 1, 2,
             "wine: could not load kernel32.dll"),
        "Wine never sets it up: given up after the last attempt":
            (["1:" + NOT_SET_UP] * LAUNCH_ATTEMPTS + ["0:ran"], LAUNCH_ATTEMPTS, 1, NOT_SET_UP),
    }

    def test_a_program_run_to_its_end(self):
        for case, (answers, launches, code, words) in self.CASES.items():
            with self.subTest(case):
                self.forget_launches()
                answered, said = self.session.run(["|".join(answers)], timeout=30)
                self.assertEqual((self.launches(), answered, said.decode().strip()),
                                 (launches, code, words))

    def test_a_program_in_the_background_keeps_only_its_own_words_in_its_log(self):
        for number, (case, (answers, launches, code, words)) in enumerate(self.CASES.items()):
            with self.subTest(case):
                self.forget_launches()
                program = self.session.start_program(["|".join(answers)], "program-%d" % number)
                self.assertEqual(program.wait(30), code)
                self.assertEqual((self.launches(), program.output().strip()), (launches, words))


class TheTestRunsSession(unittest.TestCase):
    def session(self, *arguments):
        return subprocess.run([sys.executable, SESSION, *arguments], capture_output=True,
                              check=False, timeout=300, stdin=subprocess.DEVNULL)

    def test_made_used_and_ended_by_three_processes_it_leaves_nothing(self):
        made = self.session("setup", FOLDER)
        self.addCleanup(self.session, "cleanup", FOLDER)
        self.assertEqual(made.returncode, 0, made.stderr)
        saved = WineSession.attach(FOLDER)
        runtime = saved.environment()["XDG_RUNTIME_DIR"]
        temporary = saved.temporary
        display = int(saved.display.lstrip(":"))

        ran = self.session("run", FOLDER, "cmd", "/c", "echo %WINEPREFIX%")
        self.assertEqual((ran.returncode, ran.stdout.decode().strip()),
                         (0, saved.prefix))
        # Wine's helpers stay on after the program, with the X server and
        # the window manager.
        running = processes_with("XDG_RUNTIME_DIR", runtime)
        self.assertTrue({"Xvfb", "openbox"} <= {os.path.basename(c) for c in running.values()},
                        running)
        self.assertTrue(any(os.path.basename(c).startswith("wineserver") for c in running.values()),
                        running)

        ended = self.session("cleanup", FOLDER)
        self.assertEqual(ended.returncode, 0, ended.stderr)
        self.assertEqual([pid for pid in running if not _is_gone(pid)], [])
        self.assertEqual(processes_with("XDG_RUNTIME_DIR", runtime), {})
        # The session's X server let its display go. Another test's server may
        # take the number at once, so what counts is that the lock is not the
        # session's server's.
        self.assertNotIn(x_display_numbers.holder(display), running)
        self.assertFalse(os.path.exists(FOLDER))
        self.assertFalse(os.path.exists(temporary))

        # A program run with no session made says so.
        self.assertEqual(self.session("run", FOLDER, "cmd", "/c", "echo").returncode, 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
