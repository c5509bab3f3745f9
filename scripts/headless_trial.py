#!/usr/bin/python3
"""Starts Zelvar on a private virtual desktop, photographs its main window and
ends it through its own "Koniec" button, as a user would.

    headless_trial.py PROGRAM SCREENSHOT

The desktop (Xvfb with a window manager and a tray, a private session bus, no
system bus at all, temporary settings) comes from the integration tests'
harness: the trial can neither power the machine off nor touch the user's own
settings.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "tests", "integration"))

from zelvar_desktop import Desktop, wait_until  # noqa: E402

# The middle of "Koniec" in the window's client area.
KONIEC = (351 + 73 // 2, 272 + 25 // 2)


def main(program, screenshot):
    with Desktop() as desktop:
        desktop.tray()
        desktop.session_bus()
        zelvar = desktop.start_program([program])
        window = desktop.find_window("Zelvar", timeout=30.0)
        # The first frame is painted shortly after the window is mapped.
        wait_until(lambda: desktop.screenshot(window, screenshot), 10.0, "a screenshot")
        desktop.click(window, *KONIEC)
        code = zelvar.wait(10.0)
        if code != 0:
            sys.stderr.write(zelvar.output())
            return code
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
