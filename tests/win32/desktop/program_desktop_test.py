#!/usr/bin/python3
"""Zelvar.exe itself on a Wine desktop: Xvfb, openbox and a full-width
trayer, with a Wine session of its own for each test (wine_desktop.py).

What X cannot see of the window, control_reader.exe in the same session
reads: the controls' classes, texts, ids, rectangles, fonts, check states and
enabling. The power-off is asked for for real (ExitWindowsEx): it ends that
Wine session and nothing else, and session_end_watch.exe writes down what
the program's windows are told as the session ends.

    program_desktop_test.py [unittest arguments, e.g. Window]
"""
import os
import re
import subprocess
import time
import unittest

from program_form import FONTLESS, control_named, read_forms
from wine_desktop import (WineDesktop, pixels, tray_picture_kind, wait_until,
                          windows_path)
# tests/integration, which wine_desktop puts on the path.
from second_start import processes_of  # noqa: E402

ZELVAR = os.environ["ZELVAR_PROGRAM"]
READER = os.environ["ZELVAR_CONTROL_READER"]
FORM_READER = os.environ["ZELVAR_FORM_READER"]
WATCH = os.environ["ZELVAR_SESSION_END_WATCH"]
HELPER = os.environ["ZELVAR_TRAY_HELPER"]
FOLDER = os.environ["ZELVAR_PROGRAM_SESSIONS"]
CAPTION = "Zelvar"
OTAZKA = "Vypína sa..."
KEY = "HKCU\\software\\Zelvar"
TIMEOUT = 20.0
MENU_ITEMS = ["Obnoviť", "O programe...", "Aktivovať", "Deaktivovať", "Koniec"]
TIME = re.compile(r"^\d+h \d+m \d+s$")

# The main window's form, read in the first test's Wine session: its controls
# in the order the window makes them, by their ids, and the enabling rules,
# each the controls it sets, enabled (True) or disabled.
FORMS = {}
LAYOUT = []
NAMES = {}
VYP1_CLICK = {}
VYP2_CLICK = {}
ZAMKNI_VOLBY = {}


def load_form(desktop):
    if FORMS:
        return
    FORMS.update(read_forms(desktop, FORM_READER, TIMEOUT))
    form1 = FORMS["Form1"]
    LAYOUT.extend(form1["controls"])
    NAMES.update({control["id"]: control["name"] for control in LAYOUT})
    VYP1_CLICK.update(form1["rules"]["Vyp1Click"])
    VYP2_CLICK.update(form1["rules"]["Vyp2Click"])
    ZAMKNI_VOLBY.update(form1["rules"]["ZamkniVolby"])


class ProgramTest(unittest.TestCase):
    """A Wine session of its own for each test, Zelvar.exe started in it."""

    persistent = True

    def setUp(self):
        folder = os.path.join(FOLDER, self.id().split(".")[-1])
        self.desktop = WineDesktop(folder, control_reader=READER)
        self.addCleanup(self.desktop.close)
        self.desktop.start(tray=True, persistent=self.persistent)
        load_form(self.desktop)
        self.program = None

    def plant(self, **values):
        for name, value in values.items():
            self.desktop.reg_add(KEY, name, value)

    def plant_armed_for_this_minute(self, **values):
        """Settings whose time of day is the minute that is now, with time
        left in it for the start: the first tick after Aktivovať starts the
        power-off."""
        now = time.localtime()
        while now.tm_sec >= 50:
            time.sleep(1.0)
            now = time.localtime()
        settings = dict(Vyp="1", Hodina=str(now.tm_hour), Minuta=str(now.tm_min), PoHod="0",
                        PoMin="0", Zvuk="0", Tray="0", Enter="0", Aktivovat="0", X="100",
                        Y="100")
        settings.update(values)
        self.plant(**settings)
        return now

    def start(self, *wrapper):
        self.program = self.desktop.start_program([*wrapper, ZELVAR], "zelvar")

    def start_first_run_away_from_midnight(self):
        """The first run's schedule is 0:00. A test that arms it starts
        outside the two minutes around midnight, in which it would switch
        the session off."""
        while True:
            now = time.localtime()
            second_of_day = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec
            if 60 <= second_of_day < 24 * 3600 - 60:
                return self.start_shown()
            time.sleep(1.0)

    def start_shown(self):
        self.start()
        window = self.desktop.find_window(CAPTION, TIMEOUT)
        wait_until(lambda: self.desktop.map_state(window) == "IsViewable", TIMEOUT,
                   "the window mapped")
        return window

    def read(self):
        return self.desktop.read_controls(CAPTION)

    def controls(self):
        """The controls by name, each with its arrows' window for a spin box."""
        reading = self.read()
        by_name = {}
        for control in reading["controls"]:
            if control["class"] == "msctls_updown32":
                by_name[last]["arrows"] = control
            elif control["id"] in NAMES:
                last = NAMES[control["id"]]
                by_name[last] = control
        return by_name

    def focused(self):
        return [NAMES.get(control["id"], control["class"])
                for control in self.read()["controls"] if control["focused"]]

    def enabling(self, names):
        controls = self.controls()
        return {name: controls[name]["enabled"] for name in names}

    def click(self, window, name, controls=None):
        left, top, width, height = (controls or self.controls())[name]["window_rect"]
        self.desktop.click(window, left + min(8, width // 2), top + height // 2)

    def wait_for(self, condition, what):
        return wait_until(condition, TIMEOUT, what)

    def reg(self, name):
        return self.desktop.reg_query(KEY, name)

    def wait_for_end(self):
        self.assertEqual(self.program.wait(TIMEOUT), 0)
        wait_until(lambda: not self.desktop.tray_icons(), TIMEOUT, "the icon gone")

    def menu_rect(self):
        """Where the menu of the icon is open: left, top, width, height."""
        return self.wait_for(lambda: [w["rect"] for w in self.desktop.top_levels()
                                      if w["class"] == "#32768"], "the menu")[0]

    def tooltips(self):
        return [window["text"] for window in self.desktop.top_levels()
                if window["class"] == "tooltips_class32" and window["text"]]


class Window(ProgramTest):
    def test_the_window_its_controls_their_captions_fonts_and_the_enabling_rules(self):
        window = self.start_first_run_away_from_midnight()
        form = FORMS["Form1"]
        self.assertEqual(list(self.desktop.client_size(window)), form["client"])
        reading = self.read()
        self.assertEqual(reading["caption"], form["caption"])
        self.assertEqual(reading["client"], form["client"])
        controls = self.controls()
        for laid_out in LAYOUT:
            name, kind, font = laid_out["name"], laid_out["class"], laid_out["font"]
            left, top, width, height = laid_out["rect"]
            if kind is None:
                self.assertNotIn(name, controls)
                continue
            with self.subTest(control=name):
                control = controls[name]
                self.assertEqual(control["class"], kind)
                self.assertTrue(control["parent_is_window"])
                self.assertTrue(control["visible"])
                # The tick writes the time since the start.
                if name != "cas":
                    self.assertEqual(control["text"], laid_out["caption"])
                x, y, w, h = control["window_rect"]
                self.assertEqual((x, y), (left, top))
                if name in ("cas", "OKolko"):
                    # Sized to the time it shows.
                    self.assertTrue(w > 0 and 0 < h <= height + 1, (w, h))
                elif laid_out["kind"] == "Label":
                    # A label, the link too: sized to its text in the
                    # installed font.
                    self.assertTrue(0 < w <= width + 12 and 0 < h <= height + 1, (w, h))
                elif kind == "Edit":
                    # The box with its arrows at its right, over its border,
                    # in the layout's bounds.
                    ax, ay, aw, ah = control["arrows"]["window_rect"]
                    self.assertEqual((h, ay, ah), (height, top, height))
                    self.assertEqual(ax + aw, left + width)
                    self.assertTrue(x < ax < x + w <= ax + aw, (x, w, ax, aw))
                elif laid_out["kind"] in ("CheckBox", "RadioButton"):
                    # Wider where the installed font's caption needs it.
                    self.assertEqual(h, height)
                    self.assertGreaterEqual(w, width)
                else:
                    self.assertEqual((w, h), (width, height))
                if laid_out["kind"] not in FONTLESS:
                    self.assertEqual(control["font"], dict(font, italic=False))
        self.assertRegex(controls["cas"]["text"], TIME)

        # The first run: the time-of-day mode, nothing armed, both buttons.
        self.assertEqual(self.enabling(VYP1_CLICK), VYP1_CLICK)
        self.assertEqual(self.enabling(["Label12", "OKolko", "Button1", "Button3"]),
                         {"Label12": False, "OKolko": False, "Button1": True, "Button3": True})
        self.assertEqual(self.focused(), ["Button1"], "the first control in tab order")

        self.click(window, "Vyp2", controls)
        self.wait_for(lambda: self.enabling(VYP2_CLICK) == VYP2_CLICK, "the uptime mode")
        self.assertEqual(controls["Vyp2"]["checked"], 0)
        self.assertEqual(self.controls()["Vyp2"]["checked"], 1)
        self.click(window, "Vyp1", controls)
        self.wait_for(lambda: self.enabling(VYP1_CLICK) == VYP1_CLICK, "the time-of-day mode")

        self.click(window, "Button1", controls)
        self.wait_for(lambda: self.controls()["Stav"]["text"] == "Aktívne", "armed")
        self.assertEqual(self.enabling(ZAMKNI_VOLBY), ZAMKNI_VOLBY)
        self.assertEqual(self.enabling(["Label12", "OKolko", "Button1", "Button3", "GroupBox1"]),
                         {"Label12": True, "OKolko": True, "Button1": False, "Button3": True,
                          "GroupBox1": True})
        self.wait_for(lambda: TIME.match(self.controls()["OKolko"]["text"]), "the time left")
        self.click(window, "Button3", controls)
        self.wait_for(lambda: self.controls()["Stav"]["text"] == "Neaktívne", "disarmed")
        self.assertEqual(self.enabling(VYP1_CLICK), VYP1_CLICK)

class Keyboard(ProgramTest):
    def test_the_keyboard_of_a_dialog_and_spin_boxes_that_cannot_be_typed_into(self):
        self.plant(Vyp="1", Hodina="22", Minuta="0", PoHod="0", PoMin="0", Zvuk="0", Tray="0",
                   Enter="0", Aktivovat="0", X="100", Y="100")
        window = self.start_shown()
        self.wait_for(lambda: self.focused() == ["Button1"], "the first focus")
        order = []
        for _ in range(9):
            self.desktop.keys("Tab")
            order.append(self.wait_for(lambda: self.focused(), "a focus")[0])
        # Deaktivovať is disabled and the uptime inputs are; of the radio
        # buttons only the selected one takes the Tab.
        self.assertEqual(order, ["Button2", "Vyp1", "hodina", "Minuta", "Zvuk", "Tray", "Enter",
                                 "Aktivovat", "Button1"])

        # Typing only beeps; the arrow keys step and stop at the end.
        self.click(window, "hodina")
        self.wait_for(lambda: self.focused() == ["hodina"], "the focus in the box")
        self.desktop.keys("7", "BackSpace", "Delete", "ctrl+v")
        self.desktop.keys("Up")
        self.wait_for(lambda: self.controls()["hodina"]["text"] == "23", "23")
        self.desktop.keys("Up")
        # The keys are taken in order: Down can give 22 only from a 23 that
        # the second Up left alone.
        self.desktop.keys("Down")
        self.wait_for(lambda: self.controls()["hodina"]["text"] == "22", "22 after 23 held")
        self.desktop.keys("Up")
        self.wait_for(lambda: self.controls()["hodina"]["text"] == "23", "23 again")

        # The arrows inside the radio group select; Space presses the focused
        # button, Enter too, and only that one.
        self.click(window, "Vyp1")
        self.desktop.keys("Down")
        self.wait_for(lambda: self.focused() == ["Vyp2"], "the focus on Vyp2")
        self.wait_for(lambda: self.enabling(VYP2_CLICK) == VYP2_CLICK, "the uptime mode")
        self.desktop.keys("Up")
        self.wait_for(lambda: self.enabling(VYP1_CLICK) == VYP1_CLICK, "the time-of-day mode")
        self.click(window, "Zvuk")
        self.wait_for(lambda: self.controls()["Zvuk"]["checked"] == 1, "Zvuk ticked")
        self.desktop.keys("Return")
        # Space after Enter clears the box: once it is clear, Enter has been
        # taken, and it must have pressed nothing.
        self.desktop.keys("space")
        self.wait_for(lambda: self.controls()["Zvuk"]["checked"] == 0, "Zvuk cleared after Enter")
        self.assertEqual(self.controls()["Stav"]["text"], "Neaktívne", "Enter away from a button")
        self.assertTrue(self.program.running())
        self.desktop.keys("space")
        self.wait_for(lambda: self.controls()["Zvuk"]["checked"] == 1, "Zvuk ticked again")
        self.desktop.keys(*["shift+Tab"] * 5)
        self.wait_for(lambda: self.focused() == ["Button1"], "the focus on Aktivovať")
        self.desktop.keys("space")
        self.wait_for(lambda: self.controls()["Stav"]["text"] == "Aktívne", "armed by Space")
        # Aktivovať, disabled, handed the focus on to Koniec: Enter closes.
        self.wait_for(lambda: self.focused() == ["Button2"], "the focus on Koniec")
        self.desktop.keys("Return")
        self.wait_for_end()
        self.assertEqual(self.reg("Zvuk"), "1")
        self.assertEqual(self.reg("Hodina"), "23")


class Tray(ProgramTest):
    def test_the_icon_its_tooltip_its_menu_the_minimize_and_the_restore(self):
        window = self.start_first_run_away_from_midnight()
        icon = self.desktop.wait_for_tray_icon(TIMEOUT)
        shots = os.path.join(self.desktop.folder, "icon.png")
        kinds = set()
        deadline = time.monotonic() + 3.0
        while time.monotonic() < deadline and len(kinds) < 2:
            kinds.add(tray_picture_kind(pixels(self.desktop.screenshot(icon, shots))))
            kinds.discard("blank")  # caught between an erase and the next picture
            time.sleep(0.1)
        self.assertEqual(kinds, {"cross", "exclamation"})

        self.desktop.hover(icon)
        self.assertEqual(self.wait_for(self.tooltips, "the tooltip"), ["Zelvar"])

        # The menu's Aktivovať arms the schedule, and the tooltip follows it.
        self.desktop.right_click(icon)
        menu = self.wait_for(lambda: [w for w in self.desktop.top_levels()
                                      if w["class"] == "#32768"], "the menu")
        # The menu takes keys once the window is active, as the icon asks
        # before it opens the menu; a busy openbox answers that late.
        self.wait_for(lambda: self.desktop.active_window() == window,
                      "the window active for the menu")
        self.desktop.keys("Down", "Down", "Down", "Return")
        self.wait_for(lambda: self.controls()["Stav"]["text"] == "Aktívne", "armed")
        self.assertFalse(self.controls()["Button1"]["enabled"])
        self.assertEqual(len(menu), 1)
        self.desktop.hover(icon, 4, 4)
        self.desktop.hover(icon, 6, 6)
        self.wait_for(lambda: any(TIME.match(tip) for tip in self.tooltips()),
                      "the time left in the tooltip")

        # Minimized, only the icon remains; a double click brings it back.
        position = self.desktop.frame_position(window)
        self.desktop.minimize(window)
        self.wait_for(lambda: not self.desktop.is_mapped(window) and
                      window not in self.desktop.client_list(), "the window in the tray")
        self.assertEqual(self.desktop.tray_icons(), [icon])
        self.desktop.double_click(icon)
        self.wait_for(lambda: self.desktop.is_mapped(window) and
                      self.desktop.wm_state(window) == "Normal", "the window back")
        self.assertEqual(self.desktop.frame_position(window), position)

        # And so does Obnoviť, the menu's first item. (With the window in the
        # tray Wine gives the menu no keyboard: X has no window to focus.)
        self.desktop.minimize(window)
        self.wait_for(lambda: not self.desktop.is_mapped(window), "the window in the tray")
        self.desktop.right_click(icon, 4, 4)
        left, top, width, height = self.menu_rect()
        self.desktop.click_at(left + width // 2, top + 10)
        self.wait_for(lambda: self.desktop.is_mapped(window), "the window back")

        # Koniec, the last item, ends the program and the icon leaves.
        self.desktop.right_click(icon, 10, 11)
        left, top, width, height = self.menu_rect()
        self.desktop.click_at(left + width // 2, top + height - 8)
        self.wait_for_end()
        self.assertEqual(self.reg("Aktivovat"), "0")


class Settings(ProgramTest):
    def test_a_close_writes_the_eleven_settings(self):
        window = self.start_shown()
        self.assertEqual(self.reg("X"), str((1024 // 2) - 227), "the first run's place")
        self.click(window, "Zvuk")
        self.click(window, "Tray")
        self.click(window, "Minuta")
        self.desktop.keys("Up", "Up", "Up")
        self.wait_for(lambda: self.controls()["Minuta"]["text"] == "3", "Minuta 3")
        before = self.desktop.frame_position(window)
        self.desktop.x("xdotool", "windowmove", window, "150", "130")
        x, y = self.wait_for(lambda: (lambda at: at if at != before else None)(
            self.desktop.frame_position(window)), "the window moved")
        # The title bar's close, as the taskbar's.
        self.assertEqual(self.desktop.run([HELPER, "close", CAPTION], timeout=TIMEOUT)[0], 0)
        self.wait_for_end()
        values = {name: self.reg(name) for name in
                  ("Vyp", "Hodina", "Minuta", "PoHod", "PoMin", "Zvuk", "Tray", "Enter",
                   "Aktivovat", "X", "Y")}
        self.assertEqual({name: values[name] for name in values if name not in ("X", "Y")},
                         {"Vyp": "1", "Hodina": "0", "Minuta": "3", "PoHod": "0", "PoMin": "0",
                          "Zvuk": "1", "Tray": "1", "Enter": "0", "Aktivovat": "0"})
        self.assertLessEqual(abs(int(values["X"]) - x) + abs(int(values["Y"]) - y), 4,
                             (values["X"], values["Y"], x, y))

    def test_an_armed_start_locks_the_mode_and_puts_the_focus_on_koniec(self):
        self.plant(Vyp="1", Hodina="3", Minuta="4", PoHod="0", PoMin="0", Zvuk="0", Tray="0",
                   Enter="0", Aktivovat="1", X="100", Y="100")
        self.start_shown()
        self.wait_for(lambda: self.focused() == ["Button2"], "the first focus on Koniec")
        controls = self.controls()
        self.assertEqual(controls["Stav"]["text"], "Aktívne")
        self.assertEqual(controls["Aktivovat"]["checked"], 1)
        self.assertEqual(self.enabling(ZAMKNI_VOLBY), ZAMKNI_VOLBY)
        self.assertFalse(controls["Button1"]["enabled"])


class Start(ProgramTest):
    def test_a_start_in_the_tray_shows_only_the_icon_until_a_double_click(self):
        self.plant(Vyp="2", Hodina="22", Minuta="30", PoHod="99", PoMin="0", Zvuk="0",
                   Tray="1", Enter="0", Aktivovat="0", X="120", Y="90")
        self.start()
        icon = self.desktop.wait_for_tray_icon(TIMEOUT)
        time.sleep(1.0)
        self.assertEqual(self.desktop.find_windows(CAPTION), [])
        self.assertFalse(self.read()["visible"])
        self.assertEqual(self.controls()["Button1"]["text"], "Aktivovať")
        self.desktop.double_click(icon)
        window = self.desktop.find_window(CAPTION, TIMEOUT)
        self.wait_for(lambda: self.desktop.wm_state(window) == "Normal", "the window shown")
        x, y = self.desktop.frame_position(window)
        self.assertLessEqual(abs(x - 120) + abs(y - 90), 4, (x, y))
        self.assertEqual(self.enabling(VYP2_CLICK), VYP2_CLICK)
        self.assertEqual(self.controls()["PoHod"]["text"], "99")

    def test_a_start_that_minimizes_starts_in_the_tray_and_one_that_maximizes_maximizes(self):
        self.start("start", "/min", "/unix")
        self.desktop.wait_for_tray_icon(TIMEOUT)
        time.sleep(1.0)
        self.assertEqual(self.desktop.find_windows(CAPTION), [])
        self.assertFalse(self.read()["visible"])
        self.assertEqual(self.desktop.run([HELPER, "close", CAPTION], timeout=TIMEOUT)[0], 0)
        wait_until(lambda: not self.desktop.tray_icons(), TIMEOUT, "the icon gone")
        self.start("start", "/max", "/unix")
        self.desktop.find_window(CAPTION, TIMEOUT)
        self.wait_for(lambda: self.read()["zoomed"], "the window maximized")


class Dpi(ProgramTest):
    def test_at_a_higher_dpi_the_layout_and_its_fonts_scale(self):
        self.desktop.reg_add("HKCU\\Control Panel\\Desktop", "LogPixels", "144", "REG_DWORD")
        window = self.start_shown()

        def scaled(value):
            # MulDiv(value, 144, 96), half away from zero.
            return int(value * 3 / 2 + (0.5 if value >= 0 else -0.5))

        self.assertEqual(list(self.desktop.client_size(window)),
                         [scaled(size) for size in FORMS["Form1"]["client"]])
        controls = self.controls()
        for laid_out in LAYOUT:
            name, font = laid_out["name"], laid_out["font"]
            left, top, width, height = laid_out["rect"]
            if name in ("Button1", "Button2", "Button3", "GroupBox", "GroupBox1", "GroupBox2",
                        "Stav", "SpeedButton1"):
                with self.subTest(control=name):
                    # The edges scale, as Windows scales a layout.
                    self.assertEqual(controls[name]["window_rect"],
                                     [scaled(left), scaled(top), scaled(left + width) - scaled(left),
                                      scaled(top + height) - scaled(top)])
                    if laid_out["kind"] not in FONTLESS:
                        self.assertEqual(controls[name]["font"]["height"], scaled(font["height"]))


class Confirmation(ProgramTest):
    def test_the_confirmation_counts_down_and_zrusit_cancels_the_power_off(self):
        self.plant_armed_for_this_minute(Enter="1")
        window = self.start_shown()
        self.click(window, "Button1")
        otazka = self.desktop.find_window(OTAZKA, TIMEOUT)
        self.wait_for(lambda: self.desktop.map_state(otazka) == "IsViewable",
                      "the confirmation shown")
        seen = []

        def three_numbers_seen():
            number = control_named(self.desktop.read_controls(OTAZKA), FORMS["Otazka"], "casdo")["text"]
            if not seen or seen[-1] != number:
                seen.append(number)
            return len(seen) >= 3

        self.wait_for(three_numbers_seen, "the countdown")
        numbers = [int(number) for number in seen]
        self.assertEqual(numbers, sorted(set(numbers), reverse=True), seen)
        self.assertTrue(all(1 <= number <= 10 for number in numbers), seen)
        self.assertEqual(self.controls()["OKolko"]["text"], "0h 0m 0s")

        # Zrušiť, with the mouse, well before the end of the countdown.
        left, top, width, height = control_named(self.desktop.read_controls(OTAZKA), FORMS["Otazka"],
                                                 "Button1")["window_rect"]
        self.desktop.click(otazka, left + width // 2, top + height // 2)
        self.wait_for(lambda: not self.desktop.find_windows(OTAZKA), "the confirmation gone")
        self.wait_for(lambda: self.controls()["Stav"]["text"] == "Neaktívne", "disarmed")
        self.assertTrue(self.controls()["Button1"]["enabled"])
        self.assertEqual(self.enabling(VYP1_CLICK), VYP1_CLICK)
        # The ticks go on, and nothing asks again.
        time.sleep(2.0)
        self.assertTrue(self.program.running())
        self.assertFalse(self.desktop.find_windows(OTAZKA))
        self.assertEqual(self.desktop.run([HELPER, "close", CAPTION], timeout=TIMEOUT)[0], 0)
        self.wait_for_end()
        self.assertEqual(self.reg("Enter"), "1")


class SecondStart(ProgramTest):
    NAMES = ("Vyp", "Hodina", "Minuta", "PoHod", "PoMin", "Zvuk", "Tray", "Enter", "Aktivovat",
             "X", "Y")

    def zelvars(self):
        return processes_of(self.desktop, ZELVAR, "WINEPREFIX")

    def settings(self):
        return {name: self.reg(name) for name in self.NAMES}

    def second_start(self):
        """Starts Zelvar.exe again: it hands over and ends with status 0."""
        first = self.zelvars()
        self.assertEqual(len(first), 1, "the first one runs")
        second = self.desktop.start_program([ZELVAR], "second")
        self.assertEqual(second.wait(TIMEOUT), 0, second.output())
        self.assertEqual(self.zelvars(), first)

    def wait_in_front(self, window):
        self.wait_for(lambda: self.desktop.is_mapped(window) and
                      self.desktop.wm_state(window) == "Normal" and
                      self.desktop.active_window() == window, "the window shown, in front")

    def wait_raised_to_the_foreground(self, window, other):
        """Above the other window, and Windows's foreground window. (Wine 8
        keeps the X focus of a window that its window manager manages where
        the window manager put it: SetForegroundWindow reaches X only as a
        raise.)"""
        def stacking():
            text = self.desktop.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
            return [str(int(ident, 16)) for ident in re.findall(r"0x[0-9a-fA-F]+", text)]

        self.wait_for(lambda: stacking().index(window) > stacking().index(other) and
                      self.read()["foreground"], "the window above the other, in the foreground")

    def another_window_in_front(self):
        """xev's window on the session's X server, clicked."""
        other = subprocess.Popen(["xev", "-name", "other"], stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 env=self.desktop.environment())
        self.addCleanup(other.wait, TIMEOUT)
        self.addCleanup(other.terminate)
        window = self.desktop.find_window("other", TIMEOUT)
        self.desktop.click(window, 40, 40)
        self.wait_for(lambda: self.desktop.active_window() == window, "the other window in front")
        self.assertFalse(self.read()["foreground"])
        return window

    def test_a_second_start_brings_the_window_from_the_tray_and_from_behind_and_ends(self):
        # Armed for 99 hours of uptime: a second Zelvar would be armed too.
        self.plant(Vyp="2", Hodina="22", Minuta="30", PoHod="99", PoMin="0", Zvuk="0",
                   Tray="1", Enter="0", Aktivovat="1", X="120", Y="90")
        self.start()
        icon = self.desktop.wait_for_tray_icon(TIMEOUT)
        self.assertEqual(self.desktop.find_windows(CAPTION), [])
        # A start that loaded the settings would write this one back.
        code, said = self.desktop.run(["reg", "delete", KEY, "/v", "Zvuk", "/f"], timeout=TIMEOUT)
        self.assertEqual(code, 0, said)
        before = self.settings()

        self.second_start()
        window = self.desktop.find_window(CAPTION, TIMEOUT)
        self.wait_in_front(window)
        x, y = self.desktop.frame_position(window)
        self.assertLessEqual(abs(x - 120) + abs(y - 90), 4, (x, y))
        self.assertEqual(self.desktop.tray_icons(), [icon])
        self.assertEqual(self.controls()["Stav"]["text"], "Aktívne")

        # Shown, behind another program's window: it comes to the front.
        other = self.another_window_in_front()
        self.second_start()
        self.wait_raised_to_the_foreground(window, other)

        # Into the tray again, and back.
        self.desktop.minimize(window)
        self.wait_for(lambda: not self.desktop.is_mapped(window), "the window in the tray")
        self.second_start()
        self.wait_in_front(window)
        self.assertEqual(self.desktop.tray_icons(), [icon])
        self.assertEqual(self.settings(), before)


class PowerOff(ProgramTest):
    # The session's wineserver ends with its last program.
    persistent = False

    def power_off(self, **values):
        """Arms a schedule for this minute and lets it ask for the power-off;
        answers the program's key in the registry the session left."""
        now = self.plant_armed_for_this_minute(**values)
        window = self.start_shown()
        log = os.path.join(self.desktop.logs, "session-end.txt")
        self.desktop.start_program([WATCH, CAPTION, windows_path(log)], "watch")
        self.wait_for(lambda: os.path.exists(log) and "watching" in open(log).read(),
                      "the watch on the program's windows")
        x_server = self.desktop.pid_of("Xvfb")
        self.click(window, "Button1")
        if values.get("Enter") == "1":
            self.desktop.find_window(OTAZKA, TIMEOUT)
            # Nothing is asked before the countdown's end.
            self.assertFalse(self.desktop.wait_for_wineserver_exit(5.0), "the session ended")
            self.assertTrue(self.desktop.find_windows(OTAZKA))

        self.assertTrue(self.desktop.wait_for_wineserver_exit(30.0), "the session went on")
        self.assertEqual(self.program.wait(TIMEOUT), 0)
        with open(log, encoding="utf-8") as told:
            lines = told.read().split("\n")
        self.assertIn("WM_QUERYENDSESSION TForm1", lines)
        self.assertIn("WM_ENDSESSION 1 TForm1", lines)
        self.assertLess(lines.index("WM_QUERYENDSESSION TForm1"),
                        lines.index("WM_ENDSESSION 1 TForm1"))
        return self.saved_as_the_session_ended(now, x_server)

    def saved_as_the_session_ended(self, now, x_server):
        """The program's key in the registry that the session left."""
        # The sequence saved the settings before it asked; the registry
        # reached the prefix's file as the session ended.
        with open(os.path.join(self.desktop.prefix, "user.reg"), encoding="utf-8",
                  errors="replace") as registry:
            saved = registry.read()
        section = saved[saved.index("[Software\\\\Zelvar]"):]
        self.assertIn('"Hodina"="%d"' % now.tm_hour, section)
        # The machine and the session's X server went on.
        os.kill(x_server, 0)
        return section

    def test_an_armed_schedule_asks_for_the_power_off_which_ends_the_wine_session(self):
        section = self.power_off(Zvuk="1")
        self.assertIn('"Zvuk"="1"', section)

    def test_a_confirmation_left_to_count_down_to_the_end_asks_for_the_power_off(self):
        section = self.power_off(Enter="1")
        self.assertIn('"Enter"="1"', section)

    def test_an_armed_start_behind_a_box_of_the_load_asks_for_the_power_off_at_its_time(self):
        # A number too big for the window's top: the load ends in a box,
        # which nobody closes, and the armed schedule fires behind it.
        now = self.plant_armed_for_this_minute(Aktivovat="1", Y="99999999999")
        x_server = self.desktop.pid_of("Xvfb")
        self.start()
        self.desktop.find_window(CAPTION, TIMEOUT)
        self.assertTrue(self.desktop.wait_for_wineserver_exit(30.0), "the session went on")
        self.program.wait(TIMEOUT)
        section = self.saved_as_the_session_ended(now, x_server)
        self.assertNotIn('"Y"="99999999999"', section)


if __name__ == "__main__":
    unittest.main(verbosity=2)
