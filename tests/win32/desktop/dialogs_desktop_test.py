#!/usr/bin/python3
"""The Windows edition's confirmation and About box shown for real: Wine on
Xvfb with openbox and a full-width trayer. The probe (dialog_probe.exe) has
the real TOtazka and TAboutBox, owned by a stand-in for the main window with
the tray icon and the minimize into the tray, and writes into its log how
each wait ended.

One Wine session serves every test here; each test starts the probe and
ends it. The control reader reads the dialogs' controls as Win32 has them;
X tells where the window manager shows them.
"""
import os
import re
import time
import unittest

from wine_desktop import Probe, start_desktop, wait_until

PROBE = os.environ["ZELVAR_DIALOG_PROBE"]
HELPER = os.environ["ZELVAR_TRAY_HELPER"]
READER = os.environ["ZELVAR_CONTROL_READER"]
FOLDER = os.environ["ZELVAR_DIALOGS_SESSION"]
SHOTS = os.path.join(os.getcwd(), "win32-dialog-screenshots")
MAIN = "Zelvar dialog probe"
OTAZKA = "Vypína sa..."
ABOUT = "O programe"
TIMEOUT = 20.0

SANS_SERIF = {"face": "MS Sans Serif", "height": -11, "weight": 400, "italic": False,
              "underline": False}

desktop = None


def setUpModule():
    global desktop
    desktop = start_desktop(FOLDER, control_reader=READER)
    os.makedirs(SHOTS, exist_ok=True)


def tearDownModule():
    desktop.close()


def screen_size():
    info = desktop.x("xwininfo", "-root")
    return (int(re.search(r"Width:\s*(\d+)", info).group(1)),
            int(re.search(r"Height:\s*(\d+)", info).group(1)))


def frame_of(window):
    """The window manager's frame on the screen: left, top, width, height."""
    left, top = desktop.frame_position(window)
    width, height = desktop.client_size(window)
    extents = [int(e) for e in re.findall(
        r"\d+", desktop.x("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])]
    if len(extents) == 4:
        width += extents[0] + extents[1]
        height += extents[2] + extents[3]
    return left, top, width, height


def win32_frame(caption):
    """The dialog's window rectangle as Win32 has it."""
    return [window["rect"] for window in desktop.top_levels() if window["text"] == caption][0]


class DialogsOnAWineDesktop(unittest.TestCase):
    def start_probe(self, *arguments):
        self.probe = Probe(desktop, [PROBE, *arguments], "probe-%s.log" % self._testMethodName,
                           HELPER, MAIN)
        self.addCleanup(self.probe.end)
        self.wait_for_line("waiting")

    def lines(self):
        return self.probe.lines()

    def wait_for_line(self, line, count=1):
        self.probe.wait_for_line(line, count)

    def shown_normally(self, window):
        return (desktop.map_state(window) == "IsViewable" and
                desktop.wm_state(window) == "Normal")

    def wait_shown(self, caption):
        window = desktop.find_window(caption)
        wait_until(lambda: self.shown_normally(window), TIMEOUT, "%s shown" % caption)
        return window

    def wait_active(self, window):
        wait_until(lambda: desktop.active_window() == window, TIMEOUT, "the dialog active")

    def read(self, caption):
        return wait_until(lambda: (lambda read: read if any(
            control["focused"] for control in read["controls"]) else None)(
                desktop.read_controls(caption)), TIMEOUT, "the focus in %s" % caption)

    def expect_centred(self, frame, tolerance):
        width, height = screen_size()
        left, top, frame_width, frame_height = frame
        self.assertLessEqual(abs(2 * left + frame_width - width), 2 * tolerance, frame)
        self.assertLessEqual(abs(2 * top + frame_height - height), 2 * tolerance, frame)

    def test_the_confirmation_reads_as_laid_out_centred_on_the_screen(self):
        self.start_probe("otazka")
        window = self.wait_shown(OTAZKA)
        dialog = self.read(OTAZKA)
        desktop.screenshot("root", os.path.join(SHOTS, "otazka.png"))
        self.assertEqual(dialog["client"], [297, 124])
        controls = {control["text"]: control for control in dialog["controls"]}
        self.assertEqual([(c["class"], c["text"], c["visible"], c["focused"])
                          for c in dialog["controls"]],
                         [("Button", "Zrušiť", True, True),
                          ("Static", "Ak chcete zrušiť vypnutie, stlačte na Zrušiť....", True,
                           False),
                          ("Static", "Čas do vypnutia počítača:", True, False),
                          ("Static", "10", True, False),
                          ("Static", "false", False, False)])
        self.assertEqual(controls["Zrušiť"]["rect"], [104, 80, 75, 25])
        self.assertEqual(controls["Zrušiť"]["font"], SANS_SERIF)
        for text, place in (("Ak chcete zrušiť vypnutie, stlačte na Zrušiť....", [40, 24]),
                            ("Čas do vypnutia počítača:", [64, 48]), ("10", [192, 48]),
                            ("false", [240, 80])):
            self.assertEqual(controls[text]["rect"][:2], place, text)
        self.assertEqual(controls["10"]["font"], {"face": "Arial", "height": -12, "weight": 700,
                                                  "italic": False, "underline": False})
        for text in ("Ak chcete zrušiť vypnutie, stlačte na Zrušiť....",
                     "Čas do vypnutia počítača:", "false"):
            self.assertEqual(controls[text]["font"]["face"], "MS Sans Serif", text)
            self.assertEqual(controls[text]["font"]["height"], -11, text)
        label2 = controls["Čas do vypnutia počítača:"]["rect"]
        self.assertLess(label2[0] + label2[2], 192)

        # The frame as Win32 places it, and as the window manager shows it.
        self.expect_centred(win32_frame(OTAZKA), 1)
        self.expect_centred(frame_of(window), 4)
        # Counting down meanwhile; the answer still open.
        wait_until(lambda: desktop.read_controls(OTAZKA)["controls"][3]["text"] in
                   ("9", "8", "7"), TIMEOUT, "the countdown")
        self.assertNotIn("answer false", self.lines())

    def test_enter_on_zrusit_cancels(self):
        self.start_probe("otazka")
        window = self.wait_shown(OTAZKA)
        self.wait_active(window)
        self.read(OTAZKA)
        desktop.keys("Return")
        self.wait_for_line("answer true")
        self.wait_for_line("main enabled")
        self.assertFalse(desktop.find_windows(OTAZKA))

    def test_alt_f4_answers_false_at_once(self):
        self.start_probe("otazka")
        window = self.wait_shown(OTAZKA)
        self.wait_active(window)
        self.read(OTAZKA)
        started = time.monotonic()
        desktop.keys("alt+F4")
        self.wait_for_line("answer false")
        self.assertLess(time.monotonic() - started, 5.0, "before the countdown's end")
        self.wait_for_line("main enabled")

    def test_a_minimize_never_loses_the_confirmation(self):
        self.start_probe("otazka")
        window = self.wait_shown(OTAZKA)
        main = desktop.find_window(MAIN)
        # The window manager offers to minimize the dialog and minimizes its
        # main window with it; both come back at once.
        for minimized in (window, main):
            desktop.minimize(minimized)
            time.sleep(0.5)
            wait_until(lambda: self.shown_normally(window) and self.shown_normally(main),
                       TIMEOUT, "both on the screen again")
            self.wait_active(window)
        self.assertEqual([line for line in self.lines() if line.startswith("answer")], [])
        desktop.keys("Return")
        self.wait_for_line("answer true")

    def test_a_confirmation_shown_from_the_tray_comes_back_above_the_main_window(self):
        self.start_probe("otazka", "tray")
        window = self.wait_shown(OTAZKA)
        self.assertEqual(desktop.find_windows(MAIN), [])
        # Alone on the screen, a minimize is undone too.
        desktop.minimize(window)
        time.sleep(0.5)
        wait_until(lambda: self.shown_normally(window), TIMEOUT, "the dialog back")
        icon = desktop.wait_for_tray_icon()
        desktop.double_click(icon)
        self.wait_for_line("OnDblClick")
        main = self.wait_shown(MAIN)
        self.wait_active(window)
        self.assertTrue(self.shown_normally(window))
        desktop.keys("Return")
        self.wait_for_line("answer true")
        self.wait_for_line("main enabled")

    def test_koniec_in_the_tray_menu_ends_the_wait_with_false_and_then_the_program(self):
        self.start_probe("otazka")
        self.wait_shown(OTAZKA)
        icon = desktop.wait_for_tray_icon()
        desktop.right_click(icon)
        left, top, width, height = wait_until(
            lambda: [window["rect"] for window in desktop.top_levels()
                     if window["class"] == "#32768"], TIMEOUT, "the menu")[0]
        desktop.click_at(left + width // 2, top + height - 8)
        self.wait_for_line("Koniec1Click")
        self.wait_for_line("ended")
        self.assertEqual(self.probe.process.wait(TIMEOUT), 0)
        lines = self.lines()
        self.assertIn("answer false", lines)
        self.assertLess(lines.index("answer false"), lines.index("ended"))

    def test_the_about_box_reads_as_laid_out_at_its_place(self):
        self.start_probe("about")
        window = self.wait_shown(ABOUT)
        box = self.read(ABOUT)
        desktop.screenshot("root", os.path.join(SHOTS, "about.png"))
        self.assertEqual(box["client"], [270, 87])
        shown = [(c["class"], c["text"], c["rect"][:2], c["focused"]) for c in box["controls"]]
        self.assertEqual(shown, [("Button", "&OK", [176, 8], True),
                                 ("Static", "Zelvar 2.1", [64, 8], False),
                                 ("Static", "© 2025 Zelvar", [8, 56], False),
                                 ("Static", "", [8, 8], False),
                                 ("Static", "pre Win 95/98/Me", [64, 24], False),
                                 ("Static", "e-mail:", [144, 56], False),
                                 ("ZelvarLinkLabel", "info@example.org", [176, 56], False)])
        controls = {control["text"]: control for control in box["controls"]}
        self.assertEqual(controls["&OK"]["rect"], [176, 8, 75, 25])
        self.assertEqual(controls[""]["rect"], [8, 8, 41, 41])
        for text in ("&OK", "Zelvar 2.1", "pre Win 95/98/Me", "e-mail:"):
            self.assertEqual(controls[text]["font"], SANS_SERIF, text)
        self.assertEqual(controls["info@example.org"]["font"], dict(SANS_SERIF, underline=True))
        self.assertEqual(win32_frame(ABOUT)[:2], [310, 235])
        left, top, _, _ = frame_of(window)
        self.assertLessEqual(abs(left - 310) + abs(top - 235), 6, (left, top))

        desktop.minimize(window)
        time.sleep(0.5)
        wait_until(lambda: self.shown_normally(window), TIMEOUT, "the box back")
        self.wait_active(window)
        desktop.keys("Escape")
        time.sleep(0.5)
        self.assertTrue(self.shown_normally(window))
        desktop.keys("alt+o")
        self.wait_for_line("result 1")
        self.wait_for_line("main enabled")

    def test_the_about_box_mail_link_and_its_error_box(self):
        self.start_probe("about", "failing-shell")
        window = self.wait_shown(ABOUT)
        self.read(ABOUT)
        desktop.click(window, 190, 62)
        self.wait_for_line("shell mailto:info@example.org")
        error = wait_until(lambda: [top for top in desktop.top_levels()
                                    if top["text"] == "Error"], TIMEOUT, "the error box")[0]
        left, top, width, height = error["rect"]
        self.expect_centred((left, top, width, height), 1)
        desktop.screenshot("root", os.path.join(SHOTS, "error-box.png"))
        desktop.keys("Return")
        wait_until(lambda: not [top for top in desktop.top_levels() if top["text"] == "Error"],
                   TIMEOUT, "the error box closed")
        self.assertTrue(self.shown_normally(window))
        self.wait_active(window)
        desktop.keys("Return")
        self.wait_for_line("result 1")


if __name__ == "__main__":
    unittest.main(verbosity=2)
