#!/usr/bin/python3
"""The platform classes against real system pieces: the power-off request on a
private system bus with a fake login1, and the clocks under libfaketime and a
time namespace."""
import os
import re
import unittest

from zelvar_desktop import Desktop

PROBE = os.environ["ZELVAR_PLATFORM_PROBE"]
POWER_OFF_TRUE = {"method": "PowerOff", "signature": "b", "args": [True]}


class PowerOffOnThePrivateSystemBus(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.system_bus()

    def run_probe(self, mode):
        program = self.desktop.start_program([PROBE, mode])
        self.assertEqual(program.wait(60), 0, program.output())
        return program.output()

    # The probe exits right after the request without running an event loop,
    # so the call counts only if the request was on the bus by then.
    def test_the_request_reaches_login1_once_before_the_program_ends(self):
        self.assertIn("sent", self.run_probe("power-off"))
        self.assertEqual(self.desktop.power_off_calls(), [POWER_OFF_TRUE])

    def test_the_shells_exit_command_is_carried_out_by_login1(self):
        self.assertIn("result 42", self.run_probe("shell-exit"))
        self.assertEqual(self.desktop.power_off_calls(), [POWER_OFF_TRUE])


class ClocksUnderAFakeTimeAndUptime(unittest.TestCase):
    def test_tick_count_and_local_time_follow_the_wrappers(self):
        # Fifty days of uptime: past the 2^32 ms at which the tick count wraps.
        uptime_ms = 50 * 24 * 3600 * 1000
        with Desktop() as desktop:
            program = desktop.start_program([PROBE, "clock"], faketime="@2026-12-22 22:29:50",
                                            uptime_seconds=uptime_ms // 1000)
            self.assertEqual(program.wait(60), 0, program.output())
            found = re.search(r"tick (\d+) time (\d\d):(\d\d):(\d\d)\.\d{3}", program.output())
        self.assertIsNotNone(found, program.output())
        tick, hour, minute, second = (int(part) for part in found.groups())
        # The uptime was set in whole seconds and the program then had to start.
        late = (tick - uptime_ms) % 2**32
        self.assertLess(late, 15000, "tick %d" % tick)
        started = (hour, minute) == (22, 29) and second >= 50 or (hour, minute) == (22, 30)
        self.assertTrue(started, found.group(0))


if __name__ == "__main__":
    unittest.main()
