#!/usr/bin/python3
"""The real zelvar with settings files as users bring them, on a private
desktop with a tray: a file with a line the program does not understand, and
the registry editor's 5.00 export in UTF-16LE. An armed start reaches the
power-off with nobody at the machine (the fake login1 on a private system bus
records it), and the file keeps its lines, its form and its encoding. The
schedule is set for the real current minute, as in zelvar_program_test."""
import os
import re
import unittest

from zelvar_desktop import Desktop
from zelvar_settings_file import current_minute, registry_file

ZELVAR = os.environ["ZELVAR_PROGRAM"]
KONIEC = (351 + 36, 272 + 12)
KEY = "[HKEY_CURRENT_USER\\software\\Zelvar]"
STRAY = "left here by another tool"


def value_lines(values, line_end):
    return "".join('"%s"="%s"%s' % (name, text, line_end) for name, text in values.items())


def armed_now(**values):
    """The settings of a time-of-day schedule armed at start for this minute."""
    hour, minute = current_minute()
    settings = {"Vyp": "1", "Hodina": hour, "Minuta": minute, "PoHod": "0", "PoMin": "0",
                "Zvuk": "0", "Tray": "0", "Enter": "0", "Aktivovat": "1", "X": "40",
                "Y": "30"}
    settings.update(values)
    return settings


def plant(desktop, data):
    os.makedirs(os.path.dirname(registry_file(desktop)), exist_ok=True)
    with open(registry_file(desktop), "wb") as out:
        out.write(data)


def stored(desktop):
    with open(registry_file(desktop), "rb") as saved:
        return saved.read()


class SettingsFiles(unittest.TestCase):
    def run_armed_start(self, data):
        """Starts zelvar on the planted file, waits for the power-off without
        any input, ends it by its "Koniec" button and gives its output."""
        with Desktop() as desktop:
            desktop.tray()
            desktop.session_bus()
            desktop.system_bus()
            plant(desktop, data)
            program = desktop.start_program([ZELVAR])
            calls = desktop.wait_for_power_off_calls(1, timeout=30.0)
            self.assertEqual(calls, [{"method": "PowerOff", "signature": "b", "args": [True]}])
            after_power_off = stored(desktop)
            window = desktop.find_window("Zelvar", timeout=10.0)
            desktop.click(window, *KONIEC)
            self.assertEqual(program.wait(10.0), 0, program.output())
            return after_power_off, stored(desktop), program.output()

    def test_a_stray_line_with_an_armed_start_powers_off_with_no_input(self):
        text = "REGEDIT4\n\n%s\n%s\n%s" % (KEY, STRAY, value_lines(armed_now(), "\n"))
        after_power_off, at_the_end, output = self.run_armed_start(text.encode("utf-8"))

        self.assertEqual(after_power_off, text.encode("utf-8"))
        self.assertEqual(at_the_end, text.encode("utf-8"))
        # Told once, on one line, and nothing else about the file.
        notices = re.findall(r"^zelvar: .*$", output, re.MULTILINE)
        self.assertEqual(len(notices), 1, output)
        self.assertIn("nerozumie (4)", notices[0])

    def test_a_500_file_in_utf16_is_still_one_after_the_save(self):
        values = armed_now(PoHod="150")
        del values["Enter"]
        text = ("\ufeffWindows Registry Editor Version 5.00\r\n\r\n"
                "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Path\"=\"C:\\\\\u017delva\"\r\n\r\n"
                "%s\r\n%s\r\n" % (KEY, value_lines(values, "\r\n")))
        after_power_off, at_the_end, output = self.run_armed_start(text.encode("utf-16-le"))

        # The missing value came with the load, the brought into range one
        # with the save before the power-off.
        expected = text.replace('"PoHod"="150"', '"PoHod"="99"').replace(
            '"Y"="30"\r\n', '"Y"="30"\r\n"Enter"="0"\r\n')
        self.assertTrue(after_power_off.startswith(b"\xff\xfe"))
        self.assertEqual(after_power_off.decode("utf-16-le"), expected)
        self.assertEqual(at_the_end, after_power_off)
        self.assertNotIn("zelvar: ", output)


if __name__ == "__main__":
    unittest.main()
