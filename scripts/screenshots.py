#!/usr/bin/python3
"""Photographs Zelvar's windows on a private virtual desktop, for a person to
compare with the layout.

    screenshots.py PROGRAM FOLDER

Writes into FOLDER: the main window (main-window.png, and at a scale of 200 %
main-window-200.png), the About box (about-box.png), the error box of a link
that cannot be opened (error-box.png), the confirmation before the power-off
(confirmation.png) and the tray menu (tray-menu.png, the whole screen). The
desktop comes from the integration tests' harness: a private session bus, a
private system bus whose fake login manager only records the power-off, no
browser, temporary settings.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "tests", "integration"))

from tray_host import TrayDesktop  # noqa: E402
from zelvar_desktop import Desktop, wait_until  # noqa: E402
from zelvar_settings_file import plant_settings  # noqa: E402

# Places in the main window's client area.
O_PROGRAME = (107 + 35, 274 + 11)
WEB = (16 + 6, 278 + 6)
TIMEOUT = 30.0


def shoot(desktop, window, path):
    # The first frame is painted shortly after the window is mapped.
    time.sleep(0.5)
    desktop.screenshot(window, path)
    print(path)


def click(tray, window, spot):
    tray.x("xdotool", "mousemove", "--window", window, str(spot[0]), str(spot[1]), "click", "1")


def main(program, folder):
    os.makedirs(folder, exist_ok=True)
    with Desktop() as desktop:
        desktop.tray()
        desktop.session_bus()
        desktop.system_bus()
        tray = TrayDesktop(desktop)
        no_programs = os.path.join(desktop.folder, "no-programs")
        os.mkdir(no_programs)
        no_browser = {"PATH": no_programs, "BROWSER": "", "DEFAULT_BROWSER": ""}

        for scale, name in (("1", "main-window.png"), ("2", "main-window-200.png")):
            plant_settings(desktop, Aktivovat="0", X="40", Y="40")
            zelvar = desktop.start_program([program], environment=dict(no_browser,
                                                                       QT_SCALE_FACTOR=scale))
            window = desktop.find_window("Zelvar", timeout=TIMEOUT)
            shoot(desktop, window, os.path.join(folder, name))
            if scale == "1":
                click(tray, window, O_PROGRAME)
                about = desktop.find_window("O programe", timeout=TIMEOUT)
                shoot(desktop, about, os.path.join(folder, "about-box.png"))
                tray.x("xdotool", "key", "Return")
                wait_until(lambda: not desktop.find_windows("O programe"), TIMEOUT,
                           "the About box closed")
                click(tray, window, WEB)
                error = desktop.find_window("Error", timeout=TIMEOUT)
                shoot(desktop, error, os.path.join(folder, "error-box.png"))
                tray.x("xdotool", "key", "Return")
                icon = wait_until(lambda: tray.icon("Zelvar"), TIMEOUT, "the tray icon")
                tray.right_click(icon)
                wait_until(lambda: tray.viewable_top_levels("Zelvar"), TIMEOUT, "the menu")
                shoot(desktop, "root", os.path.join(folder, "tray-menu.png"))
                tray.x("xdotool", "key", "Escape")
            zelvar.end()

        # The schedule for this minute, armed at start, with the confirmation.
        plant_settings(desktop, Aktivovat="1", Enter="1")
        zelvar = desktop.start_program([program])
        dialog = desktop.find_window("Vypína sa...", timeout=TIMEOUT)
        shoot(desktop, dialog, os.path.join(folder, "confirmation.png"))
        zelvar.end()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
