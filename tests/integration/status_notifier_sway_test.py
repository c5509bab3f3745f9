#!/usr/bin/python3
"""The real zelvar in a Wayland session: sway headless with waybar as the
StatusNotifier tray host, the program on Wayland itself and on Xwayland. The
host is driven as a user drives it, through the virtual pointer (a click, the
middle button and the right button on the icon, a click in its menu), and as
panels drive it through D-Bus (the watcher's list, the item's properties, its
calls, the menu's events); what appears is checked in screenshots, pixel by
pixel. The power-off goes to the fake login1 on a private system bus.

Screenshots are left in sway-screenshots/ of the folder the test runs in.
"""
import os
import tempfile
import time
import unittest

from status_notifier import (call_item, choose, item_property, menu_items, tooltip,
                             wait_registered, wait_unregistered)
import tray_pictures
from wayland_desktop import BAR_HEIGHT, WIDTH, WaylandDesktop, near
from zelvar_desktop import wait_until
from zelvar_settings_file import NAMES, plant_settings, stored_values

ZELVAR = os.environ["ZELVAR_PROGRAM"]
SHOTS = os.path.join(os.getcwd(), "sway-screenshots")
TIMEOUT = 20.0
QUIET_SECONDS = 1.5
# A GTK menu takes a button released within this many seconds of its popup
# for the end of the click that opened it.
GTK_MENU_SHELL_TIMEOUT = 0.5
# The icon's two pictures: the red disc and the yellow one.
RED = near(tray_pictures.RED, 45)
YELLOW = near(tray_pictures.YELLOW, 45)
# Where waybar puts its tray: the right end of the bar.
TRAY_AREA = (WIDTH - 200, 0, 200, BAR_HEIGHT)
# Qt's window background.
WINDOW_FACE = near((239, 239, 239), 16)
# Enough pixels of a 16 x 16 picture to say that it is there.
PICTURE_PIXELS = 30

# Wayland: the window's own protocol; Xwayland: the X11 platform, which the
# program chooses where Xwayland is there, unless QT_QPA_PLATFORM says
# otherwise.
PLATFORMS = {"wayland": ({"DISPLAY": None}, "xdg_shell"), "xwayland": ({}, "xwayland")}
CHOSEN_WAYLAND = {"wayland by QT_QPA_PLATFORM": ({"QT_QPA_PLATFORM": "wayland"}, "xdg_shell")}
EVERY_WAY = {**PLATFORMS, **CHOSEN_WAYLAND}

tempfile.tempdir = os.path.join(os.getcwd(), "sw")
os.makedirs(tempfile.tempdir, exist_ok=True)


class ZelvarOnSway(unittest.TestCase):
    def desktop_for(self, platform):
        desktop = WaylandDesktop()
        self.addCleanup(desktop.close)
        desktop.system_bus()
        desktop.tray_host()
        self.shots = os.path.join(SHOTS, platform.replace(" ", "-"))
        os.makedirs(self.shots, exist_ok=True)
        return desktop

    def start(self, desktop, platform, faketime=None, **settings):
        plant_settings(desktop, **settings)
        program = desktop.start_program([ZELVAR], environment=EVERY_WAY[platform][0],
                                        faketime=faketime)
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        return program

    def shot(self, desktop, name):
        return desktop.screenshot(os.path.join(self.shots, name + ".png"))

    def pictures_in_tray(self, shot):
        return shot.count(TRAY_AREA, RED), shot.count(TRAY_AREA, YELLOW)

    def wait_for_both_pictures(self, desktop):
        """Screenshots until the icon has shown the red and the yellow
        picture; where the icon is."""
        seen = set()
        spots = []

        def look():
            shot = self.shot(desktop, "icon-%d" % len(spots))
            red, yellow = self.pictures_in_tray(shot)
            if red >= PICTURE_PIXELS:
                seen.add("red")
            if yellow >= PICTURE_PIXELS:
                seen.add("yellow")
            x0, y0, w, h = TRAY_AREA
            spots.extend((x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                         if RED(shot.pixel(x, y)) or YELLOW(shot.pixel(x, y)))
            return seen == {"red", "yellow"}

        wait_until(look, 5.0, "both pictures of the icon in waybar")
        return (sum(x for x, _ in spots) // len(spots), sum(y for _, y in spots) // len(spots))

    def wait_for_window(self, desktop, name="Zelvar"):
        return wait_until(lambda: desktop.window(name), TIMEOUT, "the window %r" % name)

    def assert_window_on_screen(self, before, after, window):
        rect = window["rect"]
        box = (rect["x"], rect["y"], rect["width"], rect["height"])
        area = rect["width"] * rect["height"]
        self.assertGreater(after.differing(before, box), area // 2, "the window appeared")
        self.assertGreater(after.count(box, WINDOW_FACE), area // 3, "the window's own face")

    def test_a_click_on_the_icon_shows_the_window_started_in_the_tray(self):
        for platform in PLATFORMS:
            with self.subTest(platform=platform):
                self.a_click_on_the_icon_shows_the_window_started_in_the_tray(platform)

    def a_click_on_the_icon_shows_the_window_started_in_the_tray(self, platform):
        d = self.desktop_for(platform)
        # Armed at the start, for two hours after the clock's start.
        program = self.start(d, platform, faketime="@2026-12-22 20:30:10", Tray="1",
                             Aktivovat="1", Vyp="1", Hodina="22", Minuta="30", X="100",
                             Y="120")
        service = wait_registered(d, program)
        self.assertIsNone(d.window("Zelvar"), "a start in the tray shows no window")

        # The item as the host reads it: the title, the tooltip with the time
        # that remains, written anew every second.
        self.assertEqual(item_property(d, service, "Title"), "Zelvar")
        first = wait_until(lambda: (lambda t: t if t.startswith("1h 59m ") else None)(
            tooltip(d, service)), TIMEOUT, "the remaining time in the tooltip")
        self.assertRegex(first, r"^1h 59m \d+s$")
        wait_until(lambda: tooltip(d, service) != first, 3.0, "the tooltip's next second")

        # waybar shows the icon, blinking between its two pictures.
        icon = self.wait_for_both_pictures(d)
        self.assertLess(icon[1], BAR_HEIGHT)

        # The middle button and the wheel (as D-Bus calls) do nothing.
        pointer = d.pointer()
        pointer.click(*icon, button="middle")
        call_item(d, service, "SecondaryActivate", "ii", 0, 0)
        call_item(d, service, "Scroll", "is", 120, "vertical")
        time.sleep(QUIET_SECONDS)
        self.assertIsNone(d.window("Zelvar"))

        # A click on the icon shows the window, on the platform chosen.
        pointer.move(WIDTH // 2, 400)
        before = self.shot(d, "before-click")
        pointer.click(*icon)
        window = self.wait_for_window(d)
        self.assertEqual(window["shell"], PLATFORMS[platform][1])
        wait_until(lambda: d.window("Zelvar")["focused"], TIMEOUT, "the window focused")
        pointer.move(WIDTH // 2, 790)
        time.sleep(0.5)  # the first frame is drawn after the window is listed
        window = d.window("Zelvar")
        after = self.shot(d, "after-click")
        self.assert_window_on_screen(before, after, window)

        # The right button opens the menu in waybar's own toolkit, built from
        # the item's dbusmenu: its eight entries, in order.
        labels = [p.get("label") if p.get("type") != "separator" else None
                  for _, p in menu_items(d, service)]
        self.assertEqual(labels, ["Obnoviť", None, "O programe...", None, "Aktivovať",
                                  "Deaktivovať", None, "Koniec"])
        closed = self.shot(d, "menu-closed")
        opened = time.monotonic()
        pointer.click(*icon, button="right")
        wait_until(lambda: self.menu_entries(d, closed, icon), TIMEOUT,
                   "the menu's five entries on the screen")
        self.shot(d, "menu")

        # "O programe..." through the pointer: the second entry.
        self.choose_with_pointer(d, pointer, icon, closed, opened, 1,
                                 lambda: d.window("O programe"), "the About box")
        d.swaymsg("[title=\"^O programe$\"] kill")
        wait_until(lambda: d.window("O programe") is None, TIMEOUT, "the About box closed")

        # "Deaktivovať" through D-Bus: the tooltip keeps its last time.
        choose(d, service, "Deaktivovať")
        time.sleep(1.2)
        kept = tooltip(d, service)
        time.sleep(QUIET_SECONDS)
        self.assertEqual(tooltip(d, service), kept)

        # "Koniec" through the pointer, the last entry of the menu.
        closed = self.shot(d, "menu-closed-again")
        opened = time.monotonic()
        pointer.click(*icon, button="right")
        self.choose_with_pointer(d, pointer, icon, closed, opened, 4,
                                 lambda: not program.running(), "the program's end")
        self.assertEqual(program.wait(10.0), 0, program.output())
        wait_unregistered(d, program)
        gone = self.shot(d, "gone")
        self.assertEqual(self.pictures_in_tray(gone), (0, 0), "the icon left the bar")
        values = stored_values(d)
        self.assertEqual(sorted(values), sorted(NAMES))
        if platform == "wayland":
            # Wayland tells no program where its window is: the loaded
            # position is saved back as it was.
            self.assertEqual((values["X"], values["Y"]), ("100", "120"))
        self.assertEqual(d.power_off_calls(), [])

    def choose_with_pointer(self, desktop, pointer, icon, closed, opened, index, done, what):
        """Clicks entry index of the menu opened at the time opened, as a
        person does: the pointer rests on the entry first, and the click comes
        once the menu has been open for longer than GTK's MENU_SHELL_TIMEOUT
        (500 ms). waybar's menu is GTK's, which takes a button released
        sooner for the end of the click that opened the menu and an entry
        that the pointer has not entered as none: clicked at once, as soon as
        the menu is seen on the screen, the entry was now and then not
        chosen."""
        entries = wait_until(lambda: self.menu_entries(desktop, closed, icon), TIMEOUT,
                             "the menu's five entries on the screen")
        x, y = entries[index]
        pointer.move(x, y)
        pointer.move(x + 1, y)
        time.sleep(max(0.0, opened + GTK_MENU_SHELL_TIMEOUT + 0.2 - time.monotonic()))
        pointer.click(x + 1, y)
        return wait_until(done, TIMEOUT, what)

    def menu_entries(self, desktop, closed, icon):
        """The centres (x, y) of the open menu's entries, top to bottom: the
        menu is where the screen differs from the screenshot without it (it
        opens at the pointer, over the bar), its entries are its rows of dark
        text. The icon's own blinking is left out."""
        shot = desktop.screenshot()
        x0, w, h = WIDTH - 400, 400, 300

        def icon_spot(x, y):
            return y < BAR_HEIGHT and abs(x - icon[0]) <= 12

        changed = [(x, y) for y in range(h) for x in range(x0, x0 + w)
                   if not icon_spot(x, y) and max(
                       abs(a - b) for a, b in zip(shot.pixel(x, y), closed.pixel(x, y))) > 60]
        if len(changed) < 5000:
            return None
        left, right = min(x for x, _ in changed) + 3, max(x for x, _ in changed) - 3
        top, bottom = min(y for _, y in changed) + 3, max(y for _, y in changed) - 3
        dark = near((0, 0, 0), 110)
        entries, rows = [], []
        for y in range(top, bottom + 2):
            # Inside the menu's edges, clear of the pointer at its corner.
            xs = [x for x in range(left + 10, right - 20) if not icon_spot(x, y) and
                  dark(shot.pixel(x, y))] if y <= bottom else []
            if xs:
                rows.append((y, min(xs), max(xs)))
            elif rows:
                entries.append(((min(r[1] for r in rows) + max(r[2] for r in rows)) // 2,
                                (rows[0][0] + rows[-1][0]) // 2))
                rows = []
        return entries if len(entries) == 5 else None

    def test_a_tray_that_goes_brings_the_window_back_and_one_that_comes_takes_the_icon(self):
        for platform in EVERY_WAY:
            with self.subTest(platform=platform):
                self.a_tray_that_goes_brings_the_window_back(platform)

    def a_tray_that_goes_brings_the_window_back(self, platform):
        d = self.desktop_for(platform)
        # The clock starts early in the minute of the schedule, so that
        # "Aktivovať" is chosen well within it.
        program = self.start(d, platform, faketime="@2026-12-22 22:30:05", Tray="1",
                             Aktivovat="0", Hodina="22", Minuta="30")
        wait_registered(d, program)
        self.assertIsNone(d.window("Zelvar"))

        d.end_tray_host()
        window = self.wait_for_window(d)
        self.assertEqual(window["shell"], EVERY_WAY[platform][1])

        # The panel is back: the item is registered with its new watcher,
        # and the icon is in the bar.
        d.tray_host()
        service = wait_registered(d, program)
        self.wait_for_both_pictures(d)

        # The menu's "Aktivovať" arms the schedule, set for this minute: the
        # power-off is asked for.
        choose(d, service, "Aktivovať")
        calls = d.wait_for_power_off_calls(1)
        self.assertEqual(calls, [{"method": "PowerOff", "signature": "b", "args": [True]}])
        choose(d, service, "Koniec")
        self.assertEqual(program.wait(10.0), 0, program.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
