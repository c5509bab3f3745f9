#!/usr/bin/python3
"""The real zelvar on an X11 desktop (Xvfb, openbox) whose tray is a
StatusNotifier watcher and host (sni_watcher.py) on the private session bus,
driven through D-Bus as a panel drives it: a watcher that starts after the
program takes the icon, the host's Activate restores the window, a watcher
that goes away brings the window back and one that comes back takes the icon
again; with trayer beside it the icon moves between the two protocols; the
item's properties and its menu, each entry doing what it does in the XEmbed
tray. The power-off goes to the fake login1 on a private system bus.
"""
import os
import re
import tempfile
import time
import unittest

from status_notifier import (Watcher, call_item, choose, icon_pixmaps, item_of, item_property,
                             menu_items, registered_items, tooltip, wait_registered,
                             wait_unregistered)
from tray_host import TrayDesktop
from zelvar_desktop import Desktop, wait_until
from zelvar_settings_file import NAMES, plant_settings, stored_values

ZELVAR = os.environ["ZELVAR_PROGRAM"]
ICON = "Zelvar"
TIMEOUT = 20.0
# Long enough for a click that would do something to have done it.
QUIET_SECONDS = 1.5
MENU = ["Obnoviť", None, "O programe...", None, "Aktivovať", "Deaktivovať", None, "Koniec"]

# Below the build tree rather than the shared temporary folder, which the
# harness's own test watches; a short name for the bus sockets' paths.
tempfile.tempdir = os.path.join(os.getcwd(), "sx")
os.makedirs(tempfile.tempdir, exist_ok=True)


class StatusNotifierOnX11(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.window_manager()
        self.desktop.session_bus()
        self.desktop.system_bus()
        self.x = TrayDesktop(self.desktop)
        self.watcher = Watcher(self.desktop)
        self.addCleanup(lambda: print("watcher output:\n" + self.watcher.log()))

    def start(self, faketime=None, **settings):
        plant_settings(self.desktop, **settings)
        program = self.desktop.start_program([ZELVAR], faketime=faketime)
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        return program

    def main_window(self):
        """The main window once it is on the screen (Qt has hidden windows of
        the same name)."""
        return self.desktop.find_window("Zelvar", timeout=30.0)

    def wait_shown(self, window):
        d = self.desktop
        wait_until(lambda: d.map_state(window) == "IsViewable" and d.wm_state(window) == "Normal"
                   and window in d.client_list(), TIMEOUT, "the main window shown normally")

    def wait_in_front(self, window):
        wait_until(lambda: self.x.active_window() == window, TIMEOUT, "the main window in front")

    def wait_in_tray(self, window):
        d = self.desktop
        wait_until(lambda: not d.is_mapped(window) and window not in d.client_list(),
                   TIMEOUT, "the main window hidden into the tray")

    def wait_on_taskbar(self, window):
        d = self.desktop
        wait_until(lambda: d.wm_state(window) == "Iconic" and window in d.client_list(),
                   TIMEOUT, "the main window minimized on the taskbar")

    def wait_at(self, window, position):
        # Coming back from the taskbar, openbox animates the frame there
        # first.
        wait_until(lambda: self.x.frame_position(window) == position, 5.0,
                   "the main window at %s (it is at %s)"
                   % (position, self.x.frame_position(window)))

    def minimize(self, window):
        self.x.x("xdotool", "windowminimize", window)

    def test_a_watcher_that_comes_later_takes_the_icon_and_activate_restores(self):
        d = self.desktop
        program = self.start(Aktivovat="0", X="200", Y="150")
        window = self.main_window()
        self.wait_shown(window)

        # No tray of either kind: a minimize stays on the taskbar.
        self.minimize(window)
        self.wait_on_taskbar(window)

        self.watcher.start()
        service = wait_registered(d, program)
        # A host's click on the icon brings the minimized window back.
        call_item(d, service, "Activate", "ii", 0, 0)
        self.wait_shown(window)
        self.wait_in_front(window)
        self.wait_at(window, (200, 150))

        # Now the window minimizes into the tray; the middle button and the
        # wheel leave it there, a click brings it back.
        self.minimize(window)
        self.wait_in_tray(window)
        call_item(d, service, "SecondaryActivate", "ii", 0, 0)
        call_item(d, service, "Scroll", "is", 120, "vertical")
        time.sleep(QUIET_SECONDS)
        self.assertFalse(d.is_mapped(window))
        call_item(d, service, "Activate", "ii", 0, 0)
        self.wait_shown(window)
        self.wait_in_front(window)
        self.assertEqual(self.x.frame_position(window), (200, 150))

        # The tray goes while the window hides in it: the window comes back
        # to the taskbar, so that it can be found. (Minimized, as the
        # program asks; once restored from the tray, Qt's X11 window keeps
        # an initial state of "normal" and the window manager shows it so.)
        self.minimize(window)
        self.wait_in_tray(window)
        self.watcher.end()
        wait_until(lambda: window in d.client_list() and
                   (d.wm_state(window) == "Iconic" or d.map_state(window) == "IsViewable"),
                   TIMEOUT, "the main window back on the taskbar")

        # The tray comes back: it takes the icon, and the window goes into it
        # again.
        self.watcher.start()
        wait_registered(d, program)
        call_item(d, service, "Activate", "ii", 0, 0)
        self.wait_shown(window)
        self.minimize(window)
        self.wait_in_tray(window)

        # "Koniec" from the host's menu, while in the tray.
        choose(d, service, "Koniec")
        self.assertEqual(program.wait(10.0), 0, program.output())
        wait_unregistered(d, program)
        values = stored_values(d)
        self.assertEqual(sorted(values), sorted(NAMES))
        self.assertEqual((values["X"], values["Y"]), ("200", "150"))
        self.assertEqual(d.power_off_calls(), [])

    def test_the_items_properties_and_its_menu_entries_do_what_they_do_on_x11(self):
        d = self.desktop
        self.watcher.start()
        # The clock starts early in the minute the schedule is set for, so
        # that "Aktivovať" is chosen well within it.
        program = self.start(faketime="@2026-12-22 22:30:05", Tray="1", Aktivovat="0",
                             Hodina="22", Minuta="30", X="210", Y="160")
        service = wait_registered(d, program)
        self.assertEqual(d.find_windows("Zelvar"), [], "a start in the tray shows no window")

        self.assertEqual(item_property(d, service, "Title"), "Zelvar")
        self.assertEqual(tooltip(d, service), "Zelvar")
        self.assertEqual(item_property(d, service, "Status"), "Active")
        self.assertEqual(item_property(d, service, "Category"), "ApplicationStatus")
        self.assertIs(item_property(d, service, "ItemIsMenu"), False)

        # The two pictures alternate: the red cross, then the yellow
        # exclamation mark, each in several sizes.
        seen = []
        wait_until(lambda: seen.append(icon_pixmaps(d, service)) or
                   len({frozenset(p.items()) for p in seen}) >= 2, 5.0, "the other picture")
        first, second = seen[0], seen[-1]
        self.assertIn((16, 16), first)
        self.assertEqual(sorted(first), sorted(second))
        self.assertEqual(picture_colour(first[(16, 16)]) | picture_colour(second[(16, 16)]),
                         {"red", "yellow"})

        labels = [properties.get("label") if properties.get("type") != "separator" else None
                  for _, properties in menu_items(d, service)]
        self.assertEqual(labels, MENU)

        # "O programe..." shows the About box by itself.
        choose(d, service, "O programe...")
        about = d.find_window("O programe", timeout=TIMEOUT)
        self.assertEqual(d.find_windows("Zelvar"), [])
        self.x.x("xdotool", "windowactivate", "--sync", about)
        self.x.x("xdotool", "key", "Return")
        wait_until(lambda: not d.find_windows("O programe"), TIMEOUT, "the About box closed")

        # "Obnoviť" shows the window at its saved place.
        choose(d, service, "Obnoviť")
        window = self.main_window()
        self.wait_shown(window)
        self.assertEqual(self.x.frame_position(window), (210, 160))

        # "Aktivovať" arms the schedule, set for this very minute: the
        # power-off follows, and the tooltip shows the time to the same
        # minute tomorrow.
        choose(d, service, "Aktivovať")
        calls = d.wait_for_power_off_calls(1)
        self.assertEqual(calls, [{"method": "PowerOff", "signature": "b", "args": [True]}])
        self.assertRegex(tooltip(d, service), r"^23h 59m \d+s$")
        program.end()

    def test_the_icon_moves_between_an_xembed_tray_and_a_watcher_as_they_come_and_go(self):
        d = self.desktop
        d.tray()
        program = self.start(Aktivovat="0")
        window = self.main_window()
        wait_until(lambda: self.x.icon(ICON), TIMEOUT, "the icon in trayer")

        self.watcher.start()
        service = wait_registered(d, program)
        wait_until(lambda: not self.x.icon(ICON), TIMEOUT, "the icon out of trayer")
        self.minimize(window)
        self.wait_in_tray(window)
        call_item(d, service, "Activate", "ii", 0, 0)
        self.wait_shown(window)

        # The watcher goes: the icon is back in trayer, and the window goes
        # into it; a double click there brings it back.
        self.watcher.end()
        icon = wait_until(lambda: self.x.icon(ICON), TIMEOUT, "the icon back in trayer")
        self.minimize(window)
        self.wait_in_tray(window)
        self.x.double_click(icon)
        self.wait_shown(window)
        program.end()

    def test_a_watcher_there_at_the_start_leaves_the_icon_to_trayer_when_it_goes(self):
        d = self.desktop
        d.tray()
        self.watcher.start()
        program = self.start(Tray="1", Aktivovat="0")
        wait_registered(d, program)
        self.assertIsNone(self.x.icon(ICON), "one icon, in the StatusNotifier host")

        # The window stays in the tray: the icon only moves to trayer.
        self.watcher.end()
        icon = wait_until(lambda: self.x.icon(ICON), TIMEOUT, "the icon in trayer")
        self.assertEqual(d.find_windows("Zelvar"), [])
        self.assertEqual(registered_items(d), [])
        self.x.double_click(icon)
        self.wait_shown(self.main_window())
        program.end()

    def test_a_watcher_whose_host_never_shows_the_icon_counts_as_no_tray(self):
        # KDE's kded5 while plasmashell is down: it takes the item and says
        # that a host is registered, and nobody ever reads the icon.
        d = self.desktop
        self.watcher.start(hostless=True)
        program = self.start(Tray="1", Aktivovat="0")
        wait_registered(d, program)
        # The start in the tray ends on the taskbar, where it can be found.
        window = wait_until(lambda: [w for w in d.find_windows("Zelvar", only_visible=False)
                                     if w in d.client_list()], TIMEOUT,
                            "the main window listed by the window manager")[0]
        self.wait_on_taskbar(window)
        call_item(d, item_of(program), "Activate", "ii", 0, 0)
        self.wait_shown(window)
        # A minimize stays on the taskbar too.
        self.minimize(window)
        self.wait_on_taskbar(window)
        time.sleep(QUIET_SECONDS)
        self.assertIn(window, d.client_list())
        program.end()

    def test_a_watcher_that_refuses_the_icon_counts_as_no_tray(self):
        d = self.desktop
        self.watcher.start(refusing=True)
        program = self.start(Tray="1", Aktivovat="0")
        # The start in the tray ends on the taskbar: nothing else would find
        # the window again.
        wait_until(lambda: "refused" in self.watcher.log(), TIMEOUT, "the refusal")
        window = wait_until(lambda: [w for w in d.find_windows("Zelvar", only_visible=False)
                                     if w in d.client_list()], TIMEOUT,
                            "the main window listed by the window manager")[0]
        self.wait_on_taskbar(window)

        # A watcher that takes it: the icon, and the window goes into the tray.
        self.watcher.end()
        self.watcher.start()
        service = wait_registered(d, program)
        call_item(d, service, "Activate", "ii", 0, 0)
        self.wait_shown(window)
        self.minimize(window)
        self.wait_in_tray(window)
        program.end()


def picture_colour(argb):
    """"red" or "yellow": the colour most of the opaque pixels have."""
    red = yellow = 0
    for at in range(0, len(argb), 4):
        alpha, r, g, b = argb[at:at + 4]
        if alpha > 200 and r > 180 and g < 60 and b < 60:
            red += 1
        elif alpha > 200 and r > 200 and g > 180 and b < 80:
            yellow += 1
    return {"red"} if red > yellow else {"yellow"}


if __name__ == "__main__":
    unittest.main(verbosity=2)
