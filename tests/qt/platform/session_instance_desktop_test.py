#!/usr/bin/python3
"""One Zelvar per user session, by the platform's classes alone
(session_instance_probe): the program's name on a private session bus, the
lock and the socket of the runtime folder, starts with and without the bus
beside each other, the launcher's token carried across, a holder that hangs,
one that was killed, a bus that hangs, and another user on the same bus."""
import json
import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from status_notifier import busctl
from zelvar_desktop import _BUS_CONFIG, PYTHON, Desktop, wait_until

PROBE = os.environ["ZELVAR_SESSION_INSTANCE_PROBE"]
# The answer time of a holder's question; the program's own is longer.
ANSWER_MS = "2000"
TIMEOUT = 20.0
# A second start that finds a hung bus knocks for the answer time and then
# asks through the lock: never for ever.
HUNG_BUS_TIMEOUT = 30.0
NAME = "org.zelvar.Zelvar"
NO_BUS = {"DBUS_SESSION_BUS_ADDRESS": "disabled:"}
HANDED_OVER = "outcome run=0 status=0"
RUNS = "outcome run=1 status=0"
NO_ANSWER = "outcome run=0 status=1"

# Below the build tree rather than the shared temporary folder, which the
# harness's own test watches; a short name for the bus sockets' paths.
tempfile.tempdir = os.path.join(os.getcwd(), "si")
os.makedirs(tempfile.tempdir, exist_ok=True)


class OneZelvarPerSession(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.session_bus()

    def run_probe(self, *argv, environment=None, timeout=TIMEOUT):
        program = self.desktop.start_program([PROBE, *argv], environment=environment)
        program.wait(timeout)
        return program.output().splitlines()

    def holder(self, mode="hold", environment=None):
        program = self.desktop.start_program([PROBE, mode, ANSWER_MS], environment=environment)
        self.addCleanup(program.end)
        wait_until(lambda: "claim" in program.output(), TIMEOUT, "the holder's claim")
        self.assertIn("claim Ours", program.output().splitlines())
        return program

    def restores(self, holder):
        return [line for line in holder.output().splitlines() if line.startswith("restore")]

    def owner_pid(self):
        code, output = busctl(self.desktop, "call", "org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "GetConnectionUnixProcessID", "s", NAME)
        return json.loads(output)["data"][0] if code == 0 else None

    def test_a_second_start_hands_over_with_and_without_the_bus_either_side(self):
        for holder_bus, starter_bus in ((True, True), (False, False), (False, True),
                                        (True, False)):
            with self.subTest(holder_bus=holder_bus, starter_bus=starter_bus):
                holder = self.holder(environment=None if holder_bus else NO_BUS)
                self.assertEqual(self.owner_pid(), holder.program_pid if holder_bus else None)
                for start in (1, 2):
                    self.assertEqual(self.run_probe("start", ANSWER_MS,
                                                    environment=None if starter_bus else NO_BUS),
                                     [HANDED_OVER])
                    wait_until(lambda: len(self.restores(holder)) == start, TIMEOUT,
                               "restore %d at the holder" % start)
                holder.end()
                # Once it has ended, the next start is the session's Zelvar.
                self.assertEqual(self.run_probe("start", ANSWER_MS), [RUNS])

    def test_the_launchers_token_reaches_the_holder_by_either_way(self):
        cases = (("tok-123_ABC.xyz/4", "restore tok-123_ABC.xyz/4"),
                 ("a token with blanks", "restore -"),
                 ("bad\ttoken", "restore -"),
                 ("x" * 600, "restore -"),
                 (None, "restore -"))
        for way in ("bus", "folder"):
            holder = self.holder(way + "-hold")
            for sent, arrived in cases:
                with self.subTest(way=way, token=(sent or "")[:20]):
                    before = len(self.restores(holder))
                    argv = [way + "-ask", ANSWER_MS] + ([sent] if sent is not None else [])
                    self.assertEqual(self.run_probe(*argv), ["claim Taken", "answered true"])
                    wait_until(lambda: len(self.restores(holder)) > before, TIMEOUT,
                               "the request at the holder")
                    self.assertEqual(self.restores(holder)[before:], [arrived])
            holder.end()

    def test_a_holder_that_hangs_is_not_joined_by_a_second_zelvar(self):
        for bus in (True, False):
            with self.subTest(bus=bus):
                environment = None if bus else NO_BUS
                holder = self.holder(environment=environment)
                os.kill(holder.program_pid, signal.SIGSTOP)
                try:
                    self.assertEqual(self.run_probe("start", ANSWER_MS, environment=environment),
                                     [NO_ANSWER])
                finally:
                    os.kill(holder.program_pid, signal.SIGCONT)
                # Going again, it answers what was asked meanwhile and after.
                self.assertEqual(self.run_probe("start", ANSWER_MS, environment=environment),
                                 [HANDED_OVER])
                self.assertTrue(self.restores(holder))
                holder.end()

    def test_a_holder_that_was_killed_leaves_the_claim_to_the_next_start(self):
        holder = self.holder(environment=NO_BUS)
        os.kill(holder.program_pid, signal.SIGKILL)
        holder.wait(TIMEOUT)
        # Its socket is still in the folder; the next holder listens there.
        self.assertTrue(os.path.exists(os.path.join(self.desktop.folder, "runtime",
                                                    "zelvar.socket")))
        successor = self.holder(environment=NO_BUS)
        self.assertEqual(self.run_probe("start", ANSWER_MS, environment=NO_BUS), [HANDED_OVER])
        wait_until(lambda: self.restores(successor), TIMEOUT, "the successor's restore")

    def test_a_bus_that_hangs_leaves_the_question_to_the_lock(self):
        holder = self.holder()
        bus = self.desktop._servers["session-bus"].pid
        os.kill(bus, signal.SIGSTOP)
        try:
            self.assertEqual(self.run_probe("start", ANSWER_MS, timeout=HUNG_BUS_TIMEOUT),
                             [HANDED_OVER])
        finally:
            os.kill(bus, signal.SIGCONT)
        wait_until(lambda: self.restores(holder), TIMEOUT, "the restore at the holder")


@unittest.skipUnless(os.getuid() == 0 and shutil.which("setpriv"),
                     "needs root to run a process as another user")
class AnotherUserOnTheSameBus(unittest.TestCase):
    """A bus that another user can reach (its socket abstract, its policy
    letting everyone in), as after a su that kept the environment: this
    user's Zelvar neither hands over to another user's program there nor
    answers it, and the other user's Zelvar does not use this user's bus."""

    OTHER = "65534"

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        config = os.path.join(self.desktop.folder, "shared-bus.conf")
        with open(config, "w", encoding="utf-8") as out:
            # The harness's own bus, on an abstract socket, which file
            # permissions do not keep the other user from.
            out.write(_BUS_CONFIG.format(socket="zelvar-" + os.path.basename(self.desktop.folder),
                                         extra="")
                      .replace("unix:path=", "unix:abstract="))
        self.address = self.desktop._bus("shared-bus", [
            "dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
            "--print-address=1"])
        # The other user's runtime folder, its own.
        self.other_runtime = tempfile.mkdtemp(prefix="other-", dir="/tmp")
        self.addCleanup(shutil.rmtree, self.other_runtime, True)
        os.chown(self.other_runtime, int(self.OTHER), int(self.OTHER))

    def as_other(self, argv):
        return ["setpriv", "--reuid=" + self.OTHER, "--regid=" + self.OTHER,
                "--clear-groups", "--"] + argv

    def start(self, argv, other=False):
        environment = {"DBUS_SESSION_BUS_ADDRESS": self.address}
        if other:
            environment.update({"XDG_RUNTIME_DIR": self.other_runtime, "HOME": "/",
                                "XDG_CONFIG_HOME": self.other_runtime,
                                "XDG_CACHE_HOME": self.other_runtime})
            argv = self.as_other(argv)
        program = self.desktop.start_program(argv, environment=environment)
        self.addCleanup(program.end)
        return program

    def lines(self, program):
        program.wait(TIMEOUT)
        return program.output().splitlines()

    def test_a_name_that_another_user_owns_is_not_asked(self):
        squatter = self.start([PYTHON, "-c", OWN_THE_NAME, self.address, NAME], other=True)
        wait_until(lambda: "owned" in squatter.output(), TIMEOUT, "the other user's name")
        self.assertEqual(self.lines(self.start([PROBE, "bus-ask", ANSWER_MS, "token"])),
                         ["claim Unknown", "answered false"])
        # This user's own lock decides: the first start of this user runs.
        self.assertEqual(self.lines(self.start([PROBE, "start", ANSWER_MS])), [RUNS])
        self.assertNotIn("restore", squatter.output())

    def test_another_users_start_neither_uses_this_users_bus_nor_is_answered_on_it(self):
        holder = self.start([PROBE, "hold", ANSWER_MS])
        wait_until(lambda: "claim Ours" in holder.output(), TIMEOUT, "the claim")
        # The other user's Zelvar keeps to its own runtime folder.
        self.assertEqual(self.lines(self.start([PROBE, "start", ANSWER_MS], other=True)), [RUNS])
        restore = ["busctl", "--address=" + self.address, "call", NAME, "/org/zelvar/Zelvar",
                   NAME, "Restore", "a{sv}", "0"]
        called = subprocess.run(self.as_other(restore), capture_output=True, text=True,
                                stdin=subprocess.DEVNULL, env=self.desktop.environment(),
                                check=False)
        self.assertNotEqual(called.returncode, 0, called.stdout)
        self.assertIn("Access denied", called.stderr)
        self.assertNotIn("restore", holder.output())
        # The same call from this user, through the same policy, is answered.
        mine = subprocess.run(restore, capture_output=True, text=True, stdin=subprocess.DEVNULL,
                              env=self.desktop.environment(), check=False)
        self.assertEqual(mine.returncode, 0, mine.stderr)
        wait_until(lambda: "restore" in holder.output(), TIMEOUT, "the restore")


# Holds a name on a bus until ended.
OWN_THE_NAME = """import sys, time, dbus
bus = dbus.bus.BusConnection(sys.argv[1])
bus.request_name(sys.argv[2], dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
print("owned", flush=True)
time.sleep(600)
"""

if __name__ == "__main__":
    unittest.main(verbosity=2)
