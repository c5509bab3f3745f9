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
import time
import unittest

from program_form import control_named, from_the_top, laid_out, read_forms
from wine_desktop import Probe, start_desktop, wait_until

PROBE = os.environ["ZELVAR_DIALOG_PROBE"]
FORM_READER = os.environ["ZELVAR_FORM_READER"]
HELPER = os.environ["ZELVAR_TRAY_HELPER"]
READER = os.environ["ZELVAR_CONTROL_READER"]
FOLDER = os.environ["ZELVAR_DIALOGS_SESSION"]
SHOTS = os.path.join(os.getcwd(), "win32-dialog-screenshots")
MAIN = "Zelvar dialog probe"
OTAZKA = "Vypína sa..."
ABOUT = "O programe"
TIMEOUT = 20.0

desktop = None
# The dialogs' forms, by name.
FORMS = {}


def setUpModule():
    global desktop
    desktop = start_desktop(FOLDER, control_reader=READER)
    FORMS.update(read_forms(desktop, FORM_READER, TIMEOUT))
    os.makedirs(SHOTS, exist_ok=True)


def tearDownModule():
    desktop.close()


def win32_frame(caption):
    """The dialog's window rectangle as Win32 has it."""
    return [window["rect"] for window in desktop.top_levels() if window["text"] == caption][0]


class DialogsOnAWineDesktop(unittest.TestCase):
    def start_probe(self, *arguments):
        self.probe = Probe(desktop, [PROBE, *arguments], "probe-%s" % self._testMethodName,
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
        width, height = desktop.client_size("root")
        left, top, frame_width, frame_height = frame
        self.assertLessEqual(abs(2 * left + frame_width - width), 2 * tolerance, frame)
        self.assertLessEqual(abs(2 * top + frame_height - height), 2 * tolerance, frame)

    def test_the_confirmation_reads_as_laid_out_centred_on_the_screen(self):
        self.start_probe("otazka")
        window = self.wait_shown(OTAZKA)
        dialog = self.read(OTAZKA)
        desktop.screenshot("root", os.path.join(SHOTS, "otazka.png"))
        form = FORMS["Otazka"]
        self.assertEqual(dialog["client"], form["client"])
        # From the top of the pile down, the focus on the first in tab order;
        # the countdown shows the 10 that the showing's first tick writes.
        shown = {"casdo": "10"}
        self.assertEqual([(c["class"], c["text"], c["visible"], c["focused"])
                          for c in dialog["controls"]],
                         [(c["class"], shown.get(c["name"], c["caption"]), c["visible"],
                           c["name"] == form["tab_order"][0]) for c in from_the_top(form)])
        for item in form["controls"]:
            if item["class"] is None:
                continue
            control = control_named(dialog, form, item["name"])
            with self.subTest(control=item["name"]):
                self.assertEqual(control["rect"][:2], item["rect"][:2])
                if item["kind"] != "Label":
                    self.assertEqual(control["rect"], item["rect"])
                self.assertEqual(control["font"], dict(item["font"], italic=False))
        label2 = control_named(dialog, form, "Label2")["rect"]
        self.assertLess(label2[0] + label2[2], laid_out(form, "casdo")["rect"][0])

        # The frame as Win32 places it, and as the window manager shows it.
        self.expect_centred(win32_frame(OTAZKA), 1)
        self.expect_centred(desktop.frame(window), 4)
        # Counting down meanwhile; the answer still open.
        wait_until(lambda: control_named(desktop.read_controls(OTAZKA), form, "casdo")["text"] in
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
        form = FORMS["AboutBox"]
        self.assertEqual(box["client"], form["client"])
        # From the top of the pile down, the focus on the first in tab order.
        shown = [(c["class"], c["text"], c["rect"][:2], c["focused"]) for c in box["controls"]]
        self.assertEqual(shown, [(c["class"], c["caption"], c["rect"][:2],
                                  c["name"] == form["tab_order"][0]) for c in from_the_top(form)])
        # The maker's data of the test build.
        self.assertEqual(laid_out(form, "Label2")["caption"], "© 2025 Zelvar")
        self.assertEqual(laid_out(form, "Label4")["caption"], "info@example.org")
        for name in ("Button1", "Image1"):
            self.assertEqual(control_named(box, form, name)["rect"], laid_out(form, name)["rect"])
        # The box's font, and the link's underlined.
        for name in ("Button1", "Label1", "Label3", "Label5", "Label4"):
            self.assertEqual(control_named(box, form, name)["font"],
                             dict(laid_out(form, name)["font"], italic=False), name)
        self.assertTrue(laid_out(form, "Label4")["font"]["underline"])
        # At its place on the screen, as Win32 and the window manager show it.
        x, y = form["position"]
        self.assertEqual(win32_frame(ABOUT)[:2], [x, y])
        left, top, _, _ = desktop.frame(window)
        self.assertLessEqual(abs(left - x) + abs(top - y), 6, (left, top))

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
