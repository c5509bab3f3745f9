#!/usr/bin/python3
"""The Windows edition's tray icon on a real desktop: Wine's Explorer docks it
into a full-width trayer on Xvfb with openbox. The probe (tray_probe.exe)
has the real TTrayIcon, its menu and MinimizeToTray around a stand-in for
the main window, and writes what reaches it into its log.

One Wine session serves every test here; each test starts the probe and
ends it. Screenshots of the icon and the menu are left in
win32-tray-screenshots/ of the folder the test runs in.
"""
import os
import time
import unittest

from wine_desktop import Probe, best_match, pixels, start_desktop, tray_picture_kind, wait_until

PROBE = os.environ["ZELVAR_TRAY_PROBE"]
HELPER = os.environ["ZELVAR_TRAY_HELPER"]
READER = os.environ["ZELVAR_CONTROL_READER"]
RESOURCES = os.environ["ZELVAR_WIN32_RESOURCES"]
FOLDER = os.environ["ZELVAR_TRAY_SESSION"]
SHOTS = os.path.join(os.getcwd(), "win32-tray-screenshots")
TITLE = "Zelvar tray probe"
MENU = "menu Obnoviť|-|O programe...|-|Aktivovať|Deaktivovať|-|Koniec"
HINT = "Zostávajúci čas 1h 2m 3s"
TIMEOUT = 20.0

desktop = None


def setUpModule():
    global desktop
    desktop = start_desktop(FOLDER, control_reader=READER)
    os.makedirs(SHOTS, exist_ok=True)


def tearDownModule():
    desktop.close()


def picture_of(icon, name):
    return pixels(desktop.screenshot(icon, os.path.join(SHOTS, name)))


kind_of = tray_picture_kind


class TrayOnAWineDesktop(unittest.TestCase):
    def start_probe(self, *arguments):
        # The icon leaves with the program that ends normally.
        self.addCleanup(lambda: wait_until(lambda: not desktop.tray_icons(), TIMEOUT,
                                           "the icon gone"))
        self.probe = Probe(desktop, [PROBE, *arguments], "probe-%s" % self._testMethodName,
                           HELPER, TITLE)
        self.addCleanup(self.probe.end)
        self.wait_for_line("started, icon shown")
        return wait_until(lambda: desktop.tray_icons(), TIMEOUT, "the icon in the tray")[0]

    def lines(self):
        return self.probe.lines()

    def wait_for_line(self, line, count=1):
        self.probe.wait_for_line(line, count)

    def wait_shown(self, window):
        wait_until(lambda: desktop.map_state(window) == "IsViewable" and
                   desktop.wm_state(window) == "Normal" and window in desktop.client_list(),
                   TIMEOUT, "the window shown normally")

    def wait_in_tray(self, window):
        wait_until(lambda: not desktop.is_mapped(window) and
                   window not in desktop.client_list(), TIMEOUT, "the window in the tray")

    def focused_control(self):
        return [control["text"] for control in desktop.read_controls(TITLE)["controls"]
                if control["focused"]]

    def test_the_icon_alternates_between_the_two_pictures_every_800_ms(self):
        icon = self.start_probe()
        # The two pictures as the .ico files hold them, shown exactly.
        cross = pixels(os.path.join(RESOURCES, "tray-cross.ico"), alpha=True)
        exclamation = pixels(os.path.join(RESOURCES, "tray-exclamation.ico"), alpha=True)
        # Each change of the picture as the times between which it came: after
        # the start of the last screenshot of the old picture, before the end
        # of the first of the new one. A screenshot takes its time, more so
        # on a busy machine; the icon's period is judged on these brackets,
        # not on when the screenshots happened to be taken.
        changes, kinds, last, frames, blanks = [], set(), None, 0, 0
        last_start = None
        deadline = time.monotonic() + 4.0
        while time.monotonic() < deadline:
            start = time.monotonic()
            picture = picture_of(icon, "icon.png")
            end = time.monotonic()
            kind = kind_of(picture)
            frames += 1
            if kind in ("blank", "neither"):
                os.replace(os.path.join(SHOTS, "icon.png"), os.path.join(SHOTS, kind + ".png"))
            self.assertNotEqual(kind, "neither")
            if kind == "blank":
                blanks += 1  # an erase caught before the next picture
            else:
                if kind not in kinds:
                    os.replace(os.path.join(SHOTS, "icon.png"),
                               os.path.join(SHOTS, kind + ".png"))
                    expected = cross if kind == "cross" else exclamation
                    self.assertGreater(best_match(picture, expected), 0.95, kind)
                kinds.add(kind)
                if last is not None and kind != last:
                    changes.append((last_start, end))
                last, last_start = kind, start
            time.sleep(0.05)
        self.assertEqual(kinds, {"cross", "exclamation"})
        self.assertLess(blanks, frames / 2, "the icon shows a picture most of the time")
        self.assertGreaterEqual(len(changes), 3, changes)
        # Each period somewhere between its shortest and its longest reading:
        # 800 ms, give or take a busy machine's late tick.
        periods = [(b[0] - a[1], b[1] - a[0]) for a, b in zip(changes, changes[1:])]
        for shortest, longest in periods:
            self.assertTrue(longest > 0.5 and shortest < 1.2, periods)
        # And 800 ms on the whole.
        count = len(changes) - 1
        shortest = (changes[-1][0] - changes[0][1]) / count
        longest = (changes[-1][1] - changes[0][0]) / count
        self.assertTrue(longest > 0.7 and shortest < 0.9, (shortest, longest, changes))

    def test_the_tooltip_shows_the_hint_on_hover(self):
        icon = self.start_probe("hint", HINT)
        desktop.hover(icon)
        tips = wait_until(lambda: [window for window in desktop.top_levels()
                                   if window["class"] == "tooltips_class32" and window["text"]],
                          TIMEOUT, "the tooltip")
        self.assertEqual([tip["text"] for tip in tips], [HINT])

    def open_menu(self, icon, count, x=10, y=11):
        """Right-clicks the icon and answers the menu's windows once the menu
        takes keys: on the screen, with the probe's window active, as the
        icon asks before it opens the menu. A busy openbox answers that
        request late, and keys sent before it go to no window of the probe."""
        desktop.right_click(icon, x, y)
        self.wait_for_line(MENU, count)
        menus = wait_until(lambda: [window for window in desktop.top_levels()
                                    if window["class"] == "#32768"], TIMEOUT, "the menu")
        window = desktop.find_window(TITLE)
        wait_until(lambda: desktop.active_window() == window, TIMEOUT,
                   "the probe's window active for its menu")
        return menus

    def test_the_menu_offers_its_eight_items_and_hands_on_the_one_chosen(self):
        icon = self.start_probe()
        menus = self.open_menu(icon, 1)
        desktop.screenshot("root", os.path.join(SHOTS, "menu.png"))

        # Escape and a click elsewhere close it with no effect.
        desktop.keys("Escape")
        self.wait_for_line("menu closed")
        desktop.right_click(icon, 4, 4)
        self.wait_for_line(MENU, 2)
        desktop.click_at(300, 600)
        self.wait_for_line("menu closed", 2)

        # Each item by the keys (the separators are stepped over), each from
        # a menu of its own; two right presses at one spot in quick succession
        # would make a double click, so they alternate.
        chosen = [("Obnovi1Click", ["Down"]), ("Oprograme1Click", ["Down", "Down"]),
                  ("Aktivova1Click", ["Down"] * 3), ("Deaktivova1Click", ["Down"] * 4)]
        for number, (handler, keys) in enumerate(chosen, start=3):
            self.open_menu(icon, number, *((10, 11) if number % 2 else (4, 4)))
            desktop.keys(*keys, "Return")
            self.wait_for_line(handler)
        self.assertEqual([line for line in self.lines() if line.endswith("Click")],
                         [handler for handler, _ in chosen])

        # Koniec, the last item, with the mouse: the probe ends.
        desktop.right_click(icon, 10, 11)
        self.wait_for_line(MENU, 3 + len(chosen))
        left, top, width, height = wait_until(
            lambda: [window["rect"] for window in desktop.top_levels()
                     if window["class"] == "#32768"], TIMEOUT, "the menu")[0]
        desktop.click_at(left + width // 2, top + height - 8)
        self.wait_for_line("Koniec1Click")
        self.assertEqual(self.probe.process.wait(TIMEOUT), 0)
        self.assertEqual(len(menus), 1)

    def test_only_a_double_click_restores_a_minimized_window_with_its_focus(self):
        icon = self.start_probe()
        window = desktop.find_window(TITLE)
        self.wait_shown(window)
        position = desktop.frame_position(window)
        self.assertEqual([control["text"] for control in first_focus()["controls"]
                          if control["focused"]], ["second"])

        desktop.minimize(window)
        self.wait_in_tray(window)
        self.assertEqual(desktop.tray_icons(), [icon])

        # A single click, the middle button and movement do nothing; the
        # wait is longer than a double click takes.
        desktop.click(icon, 10, 11)
        desktop.click(icon, 4, 4, button=2)
        desktop.hover(icon, 6, 6)
        time.sleep(1.0)
        self.assertEqual(self.lines(), ["started, icon shown"])
        self.assertFalse(desktop.is_mapped(window))

        desktop.double_click(icon)
        self.wait_for_line("OnDblClick")
        self.wait_shown(window)
        wait_until(lambda: desktop.active_window() == window, TIMEOUT, "the window active")
        self.assertEqual(desktop.frame_position(window), position)
        wait_until(lambda: self.focused_control() == ["second"], TIMEOUT, "the focus back")

        # Shown already: a double click changes nothing.
        desktop.double_click(icon)
        self.wait_for_line("OnDblClick", 2)
        self.assertEqual(desktop.frame_position(window), position)

    def test_a_start_in_the_tray_maps_no_window_until_a_double_click(self):
        icon = self.start_probe("tray")
        self.assertEqual(desktop.find_windows(TITLE), [])
        desktop.double_click(icon)
        self.wait_for_line("OnDblClick")
        window = desktop.find_window(TITLE)
        self.wait_shown(window)
        # Where it was made; the window manager may move it by its frame.
        x, y = desktop.frame_position(window)
        self.assertLessEqual(abs(x - 193) + abs(y - 107), 4, (x, y))
        desktop.minimize(window)
        self.wait_in_tray(window)

    def test_the_icon_comes_back_when_a_new_taskbar_announces_itself(self):
        self.start_probe()
        self.assertEqual(desktop.run([HELPER, "remove-icon"], timeout=TIMEOUT)[0], 0)
        wait_until(lambda: not desktop.tray_icons(), TIMEOUT, "the icon gone")
        self.assertEqual(desktop.run([HELPER, "announce-taskbar"], timeout=TIMEOUT)[0], 0)
        icon = wait_until(lambda: desktop.tray_icons(), TIMEOUT, "the icon back")[0]
        # Still the same icon: it blinks and opens its menu.
        wait_until(lambda: kind_of(picture_of(icon, "icon-back.png")) == "exclamation",
                   TIMEOUT, "the second picture")
        self.open_menu(icon, 1)
        desktop.keys("Escape")
        self.wait_for_line("menu closed")


def first_focus():
    """The probe's controls once one of them has the focus: the probe puts it
    on "second" when its window is first activated, which its showing does."""

    def focused_reading():
        reading = desktop.read_controls(TITLE)
        return reading if any(control["focused"] for control in reading["controls"]) else None

    return wait_until(focused_reading, TIMEOUT, "the first focus")


class ControlReader(unittest.TestCase):
    def test_reads_the_controls_of_another_programs_window(self):
        probe = desktop.start_program([PROBE], "reader-probe")
        self.addCleanup(lambda: (desktop.run([HELPER, "close", TITLE], timeout=TIMEOUT),
                                 probe.wait(TIMEOUT)))
        desktop.wait_for_line("reader-probe", "started, icon shown")
        window = first_focus()
        self.assertEqual(window["caption"], TITLE)
        self.assertEqual(window["client"], [300, 150])
        self.assertTrue(window["visible"])
        sans_serif = {"face": "MS Sans Serif", "height": -11, "weight": 400, "italic": False,
                      "underline": False}
        expected = [
            ("Button", "first", 11, True, False, 0, [10, 10, 75, 25]),
            ("Button", "second", 12, True, True, 0, [10, 40, 75, 25]),
            ("Button", "Spustiť v Traybar móde", 13, True, False, 1, [10, 75, 160, 17]),
            ("Static", "Stav:", 14, True, False, None, [10, 100, 25, 13]),
            ("Edit", "22", 15, False, False, None, [100, 10, 40, 21]),
        ]
        self.assertEqual(
            [(c["class"], c["text"], c["id"], c["enabled"], c["focused"], c["checked"], c["rect"])
             for c in window["controls"]], expected)
        for control in window["controls"]:
            self.assertEqual(control["font"], sans_serif, control["text"])
            self.assertTrue(control["visible"])
            self.assertEqual(control["rect"], control["window_rect"])

        code, output = desktop.run([READER, "No such window"], timeout=TIMEOUT)
        self.assertEqual(code, 1, output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
