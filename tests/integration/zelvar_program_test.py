#!/usr/bin/python3
"""The real zelvar on a private desktop: a clock-time schedule armed at
start-up for the current minute powers the machine off through logind
exactly once, also while a box of the load waits, and with confirmation
chosen, Enter in the dialog cancels it.
The power-off goes to a fake login1 on a private system bus. The schedule is
set for the real current minute rather than a faked clock, so that nothing is
left in /dev/shm for the other desktop tests to find."""
import os
import time
import unittest

from zelvar_desktop import Desktop, wait_until
from zelvar_settings_file import NAMES, plant_settings, stored_values

ZELVAR = os.environ["ZELVAR_PROGRAM"]
KONIEC = (351 + 36, 272 + 12)


def start(desktop, **settings):
    """The program with the settings planted, on the desktop's window manager
    with both buses: the program and its first window on the screen."""
    desktop.window_manager()
    desktop.session_bus()
    desktop.system_bus()
    plant_settings(desktop, **settings)
    program = desktop.start_program([ZELVAR])
    return program, desktop.find_window("Zelvar", timeout=30.0)


class ZelvarProgram(unittest.TestCase):
    def test_an_armed_schedule_powers_off_once_and_saves_every_value(self):
        with Desktop() as desktop:
            program, window = start(desktop)

            calls = desktop.wait_for_power_off_calls(1, timeout=10.0)
            self.assertEqual(calls, [{"method": "PowerOff", "signature": "b", "args": [True]}])
            # The time-of-day schedule does not fire a second time.
            time.sleep(3)
            self.assertEqual(len(desktop.power_off_calls()), 1)
            values = stored_values(desktop)
            self.assertEqual(sorted(values), sorted(NAMES))
            self.assertEqual(values["Aktivovat"], "1")

            desktop.click(window, *KONIEC)
            self.assertEqual(program.wait(10.0), 0, program.output())
            self.assertEqual(len(desktop.power_off_calls()), 1)

    def test_an_armed_start_behind_a_box_of_the_load_powers_off_at_its_time(self):
        with Desktop() as desktop:
            # A number too big for the window's top: the load ends in a box,
            # which nobody closes.
            program, box = start(desktop, Y="99999999999")

            calls = desktop.wait_for_power_off_calls(1, timeout=10.0)
            self.assertEqual(calls, [{"method": "PowerOff", "signature": "b", "args": [True]}])
            self.assertIn(box, desktop.find_windows("Zelvar"), "the box still waits")
            self.assertEqual(stored_values(desktop)["Y"], "107")
            program.end()

    def test_enter_in_the_confirmation_cancels_the_power_off(self):
        with Desktop() as desktop:
            program, _ = start(desktop, Enter="1")
            dialog = desktop.find_window("Vypína sa...", timeout=10.0)
            desktop.x("xdotool", "windowactivate", "--sync", dialog)
            # Typed as a user types it (XTEST). Sent to the window instead
            # (XSendEvent), the key stays down for the X server, whose repeats
            # then press "Koniec", which has the focus once the dialog is gone.
            desktop.keys("Return")
            wait_until(lambda: not desktop.find_windows("Vypína sa..."), 5.0,
                       "the dialog to close")
            # Past the end of the countdown: nothing was called.
            time.sleep(12)
            self.assertEqual(desktop.power_off_calls(), [])
            self.assertTrue(program.running())
            program.end()


if __name__ == "__main__":
    unittest.main()
