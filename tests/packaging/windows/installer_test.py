#!/usr/bin/python3
"""The installer and the uninstaller under Wine. Each test has a desktop
(Xvfb, openbox, a full-width trayer) with a Wine session and a fresh prefix
of its own, named by ZELVAR_INSTALLER_SESSION, and installs there as a user
would: the installer from the build's packages, the program from the Start
menu's shortcut, the uninstaller as the uninstall entry names it.

The uninstaller's exit status is read when it ends, and what it removed is
looked at right then: it must not end before its work is done.

    installer_test.py InstallerOnWine.test_NAME
"""
import json
import os
import re
import shutil
import unittest

from wine_desktop import HarnessError, WineDesktop, wait_until, windows_path
from zelvar_desktop import processes_with
from windows_files import exported_key_values

EXPECTED = json.load(open(os.environ["ZELVAR_EXPECTED_PACKAGES"], encoding="utf-8"))
PROGRAM = os.environ["ZELVAR_PACKAGED_PROGRAM"]
READER = os.environ["ZELVAR_CONTROL_READER"]
TEXT_FIT = os.environ["ZELVAR_TEXT_FIT"]
FILE_HOLDER = os.environ["ZELVAR_FILE_HOLDER"]
FOLDER = os.environ["ZELVAR_INSTALLER_SESSION"]
INSTALLER = windows_path(EXPECTED["installer"])
UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelvar"
SETTINGS_KEY = "HKCU\\software\\Zelvar"
START_MENU = "Microsoft\\Windows\\Start Menu\\Programs"
QUESTION = "Odstrániť aj nastavenia programu Zelvar (HKEY_CURRENT_USER\\software\\Zelvar)?"
FIRST_PAGE = "Odinštalovanie programu Zelvar"
RUNNING = ("Zelvar práve beží. Ukončite ho (tlačidlom Koniec alebo v ponuke jeho ikony) "
           "a skúste to znova.")
# Another folder, as an administrator's /D names it.
OTHER_FOLDER = "C:\\Nástroje\\Zelvar"
IDOK, IDCANCEL, IDYES, IDNO = 1, 2, 6, 7
# The uninstaller's exit statuses.
REMOVED, CANCELLED, REFUSED, FAILED = 0, 1, 2, 3
TIMEOUT = 30.0


def read_bytes(path):
    with open(path, "rb") as source:
        return source.read()


def shortcut_target(path):
    """The local path a shortcut (.lnk) leads to: the LocalBasePath of its
    LinkInfo (MS-SHLLINK 2.3)."""
    data = read_bytes(path)
    flags = int.from_bytes(data[0x14:0x18], "little")
    offset = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList: skip the ID list
        offset += 2 + int.from_bytes(data[offset:offset + 2], "little")
    if not flags & 0x2:  # HasLinkInfo
        return None
    base = offset + int.from_bytes(data[offset + 16:offset + 20], "little")
    return data[base:data.index(b"\0", base)].decode("cp1252")


def command_words(command):
    """A command line of the uninstall entry as its program and arguments."""
    program, arguments = re.fullmatch(r'"([^"]+)"\s*(.*)', command).groups()
    return [program, *arguments.split()]


class Installation:
    """The paths of an installation in a folder."""

    def __init__(self, folder):
        self.folder = folder
        self.program = folder + "\\Zelvar.exe"
        self.uninstaller = folder + "\\Uninstall.exe"
        self.uninstaller_data = folder + "\\Uninstall.dat"
        self.licence = folder + "\\LICENSE.txt"
        self.files = (self.program, self.uninstaller, self.uninstaller_data, self.licence)


class InstallerOnWine(unittest.TestCase):
    def setUp(self):
        self.desktop = WineDesktop(FOLDER, control_reader=READER)
        self.addCleanup(self.desktop.close)
        self.desktop.start(tray=True)
        local, roaming = self.wine_output(["cmd", "/c", "echo %LOCALAPPDATA%^|%APPDATA%"]) \
            .strip().split("|")
        self.default = Installation(local + "\\Programs\\Zelvar")
        self.other = Installation(OTHER_FOLDER)
        self.menu_shortcut = roaming + "\\" + START_MENU + "\\Zelvar.lnk"
        self.startup_shortcut = roaming + "\\" + START_MENU + "\\Startup\\Zelvar.lnk"

    # -- the session ---------------------------------------------------------

    def wine_output(self, argv):
        code, output = self.desktop.run(argv, timeout=TIMEOUT)
        if code != 0:
            raise HarnessError("%s answered %d: %s" % (argv, code, output.decode(errors="replace")))
        return output.decode("utf-8", errors="replace")

    def on_disk(self, path):
        """Where a C: path of the session lies on this machine: each part
        found without regard to case, as Windows finds it."""
        assert path[:3].upper() == "C:\\", path
        here = os.path.join(self.desktop.prefix, "drive_c")
        for part in path[3:].split("\\"):
            entries = os.listdir(here) if os.path.isdir(here) else []
            here = os.path.join(here, next((entry for entry in entries
                                            if entry.lower() == part.lower()), part))
        return here

    def exists(self, path):
        return os.path.exists(self.on_disk(path))

    def install(self, *options):
        """Runs the installer without questions; answers its exit status."""
        return self.desktop.run([INSTALLER, "/S", *options], timeout=TIMEOUT)[0]

    def uninstall_entry(self):
        """The values of the uninstall entry, or None without one."""
        export = os.path.join(self.desktop.folder, "uninstall-entry.reg")
        code, _ = self.desktop.run(["reg", "export", UNINSTALL_KEY, windows_path(export), "/y"],
                                   timeout=TIMEOUT)
        if code != 0:
            return None
        values = exported_key_values(export)
        os.remove(export)
        return values

    def expected_entry(self, installation):
        return {
            "DisplayName": "Zelvar",
            "DisplayVersion": EXPECTED["version"],
            "Publisher": EXPECTED["maker_name"],
            "URLInfoAbout": EXPECTED["web_address"],
            "InstallLocation": installation.folder,
            "DisplayIcon": '"%s",0' % installation.program,
            "UninstallString": '"%s"' % installation.uninstaller,
            "QuietUninstallString": '"%s" /S' % installation.uninstaller,
            "NoModify": 1,
            "NoRepair": 1,
        }

    def entry_without_size(self):
        entry = self.uninstall_entry()
        if entry:
            entry.pop("EstimatedSize")
        return entry

    def write_settings(self):
        for name, data in (("Vyp", "2"), ("PoHod", "3")):
            self.desktop.reg_add(SETTINGS_KEY, name, data)

    def assert_settings_kept(self):
        self.assertEqual(self.desktop.reg_query(SETTINGS_KEY, "Vyp"), "2")
        self.assertEqual(self.desktop.reg_query(SETTINGS_KEY, "PoHod"), "3")

    def installed_things(self, installation):
        """Which of an installation's files, its folder and the shortcuts are there."""
        return {path: self.exists(path) for path in (
            *installation.files, installation.folder, self.menu_shortcut,
            self.startup_shortcut)}

    def assert_installed(self, installation, startup=True):
        """The files, the entry and the shortcuts of an installation in that folder."""
        self.assertEqual({path for path, there in self.installed_things(installation).items()
                          if not there}, set() if startup else {self.startup_shortcut})
        self.assertEqual(self.entry_without_size(), self.expected_entry(installation))
        shortcuts = (self.menu_shortcut, self.startup_shortcut) if startup \
            else (self.menu_shortcut,)
        for shortcut in shortcuts:
            self.assertEqual(shortcut_target(self.on_disk(shortcut)).lower(),
                             installation.program.lower(), shortcut)

    def assert_nothing_installed(self, installation):
        self.assertEqual({path for path, there in self.installed_things(installation).items()
                          if there}, set())
        self.assertIsNone(self.uninstall_entry())

    def snapshot(self, *installations):
        """What there is of the installations, to compare before and after."""
        return ({path: self.exists(path) for installation in installations
                 for path in self.installed_things(installation)},
                self.uninstall_entry(), self.desktop.reg_query(SETTINGS_KEY, "Vyp"))

    # -- the uninstaller -----------------------------------------------------------

    def run_uninstaller(self, way):
        """Starts the uninstaller of the default folder one way: "Uninstall.exe"
        or "Uninstall.exe /S" by its path, or the entry's "UninstallString" or
        "QuietUninstallString" as Windows would run it."""
        if way in ("UninstallString", "QuietUninstallString"):
            argv = command_words(self.uninstall_entry()[way])
        else:
            argv = way.replace("Uninstall.exe", self.default.uninstaller, 1).split(" ")
        return self.desktop.start_program(argv, "uninstaller")

    def uninstall_past_the_first_page(self, way):
        """Starts the uninstaller with its pages and presses "Odinštalovať"
        on the first one."""
        uninstaller = self.run_uninstaller(way)
        caption, controls = self.page(FIRST_PAGE, "the uninstaller's first page")
        self.press(caption, controls, IDOK)
        return uninstaller

    def uninstall_silently(self, way):
        """Runs the uninstaller without questions; answers its exit status."""
        return self.run_uninstaller(way).wait(TIMEOUT)

    # -- the program -----------------------------------------------------------

    def running_programs(self, installation):
        """Ids of this session's processes started from the installation's Zelvar.exe."""
        return [pid for pid, program in processes_with("WINEPREFIX", self.desktop.prefix).items()
                if program.strip('"').lower() == installation.program.lower()]

    def start_from_the_start_menu(self, installation):
        self.wine_output(["start", self.menu_shortcut])
        wait_until(lambda: self.running_programs(installation), TIMEOUT,
                   "Zelvar.exe started from its shortcut")
        return self.desktop.find_window(EXPECTED["caption"], timeout=TIMEOUT)

    def close_program(self, window, installation):
        """Closes the window as its close button does, and waits for the end."""
        self.desktop.x("wmctrl", "-i", "-c", hex(int(window)))
        wait_until(lambda: not self.running_programs(installation), TIMEOUT, "Zelvar.exe ended")

    # -- windows of the installer and the uninstaller ----------------------------------

    def dialog(self, condition, what):
        """The caption and controls of the first dialog box that condition accepts."""
        def find():
            for window in self.desktop.top_levels():
                if window["class"] == "#32770":
                    reading = self.desktop.read_controls(window["text"])
                    if condition(reading["controls"]):
                        return window["text"], reading["controls"]
            return None
        return wait_until(find, TIMEOUT, what)

    def box_saying(self, text, what):
        return self.dialog(lambda controls: any(control["text"] == text for control in controls),
                           what)

    def page(self, title, what, button=IDOK):
        """A page of the installer or the uninstaller, by its title, once the
        button to press answers."""
        return self.dialog(lambda controls: any(
            control["text"] == title and control["visible"] for control in controls) and any(
            control["id"] == button and control["enabled"] for control in controls), what)

    def press(self, caption, controls, control_id):
        """Clicks the middle of the visible control with that id in the window
        of that caption."""
        x, y, width, height = next(control["window_rect"] for control in controls
                                   if control["id"] == control_id and control["visible"])
        window = self.desktop.find_window(caption, timeout=TIMEOUT)
        self.desktop.click(window, x + width // 2, y + height // 2)

    def text_of(self, controls, control_id):
        return next(control["text"] for control in controls
                    if control["id"] == control_id and control["visible"])

    def texts_that_do_not_fit(self, caption, controls):
        """The texts of the window's labels and buttons that their controls
        cut off, measured inside the session in the controls' own fonts."""
        fonts = os.path.join(self.desktop.folder, "fonts.txt")
        with open(fonts, "w", encoding="utf-8") as lines:
            for control in controls:
                font = control["font"]
                if font:
                    left, top = control["window_rect"][:2]
                    lines.write("%d\t%d\t%d\t%d\t%d\t%d\t%s\n" % (
                        control["id"], left, top, font["height"], font["weight"],
                        font["italic"], font["face"]))
        code, output = self.desktop.run([TEXT_FIT, caption, windows_path(fonts)],
                                        timeout=TIMEOUT)
        if code != 0:
            raise HarnessError("text_fit %r answered %d: %s"
                               % (caption, code, output.decode(errors="replace")))
        measured = json.loads(output.decode("utf-8"))
        # Every text the page shows was measured.
        shown = {(control["id"], control["text"]) for control in controls
                 if control["visible"] and control["text"] and control["font"]
                 and control["class"] in ("Static", "Button")}
        self.assertLessEqual(shown, {(entry["id"], entry["text"]) for entry in measured}
                             | {(control["id"], control["text"]) for control in controls
                                if control["class"] == "Static" and not control["font"]})
        return ["%r needs %s, has %s" % (entry["text"], entry["needed"], entry["room"])
                for entry in measured if not entry["fits"]]

    # -- the tests -------------------------------------------------------------------

    def test_silent_install_puts_everything_in_place_and_the_shortcut_starts_the_program(self):
        self.assertEqual(self.install(), 0)
        self.assertEqual(read_bytes(self.on_disk(self.default.program)), read_bytes(PROGRAM))
        self.assertEqual(read_bytes(self.on_disk(self.default.licence)),
                         read_bytes(EXPECTED["licence"]))
        self.assert_installed(self.default, startup=False)
        size = sum(os.path.getsize(self.on_disk(path)) for path in self.default.files)
        self.assertAlmostEqual(self.uninstall_entry()["EstimatedSize"], size / 1024, delta=1)

        window = self.start_from_the_start_menu(self.default)
        self.desktop.wait_for_tray_icon(timeout=TIMEOUT)
        self.close_program(window, self.default)
        wait_until(lambda: not self.desktop.tray_icons(), TIMEOUT, "the icon gone")

    def test_silent_uninstall_removes_what_was_installed_and_keeps_the_settings(self):
        # Each way ends once everything is removed, and not before.
        for way in ("QuietUninstallString", "Uninstall.exe /S"):
            with self.subTest(way=way):
                self.assertEqual(self.install("/STARTUP"), 0)
                self.assertEqual(set(self.installed_things(self.default).values()), {True})
                self.write_settings()

                self.assertEqual(self.uninstall_silently(way), REMOVED)
                self.assert_nothing_installed(self.default)
                self.assert_settings_kept()

    def test_startup_task_puts_its_shortcut_in_place_only_when_chosen(self):
        # Each step installs over the one before, as a user updating does.
        for options, chosen in (((), False), (("/STARTUP",), True), ((), True),
                                (("/NOSTARTUP",), False), (("/STARTUP",), True)):
            with self.subTest(options=options):
                self.assertEqual(self.install(*options), 0)
                self.assertEqual(self.exists(self.startup_shortcut), chosen)
                self.assertTrue(self.exists(self.menu_shortcut))
        self.assertEqual(shortcut_target(self.on_disk(self.startup_shortcut)).lower(),
                         self.default.program.lower())

    def test_uninstaller_asks_before_it_removes_the_settings(self):
        # The list of installed programs runs the entry's UninstallString; a
        # user may start Uninstall.exe itself.
        for way, answer in (("UninstallString", IDNO), ("Uninstall.exe", IDYES)):
            with self.subTest(way=way, answer=answer):
                self.assertEqual(self.install(), 0)
                self.write_settings()
                uninstaller = self.uninstall_past_the_first_page(way)
                caption, controls = self.box_saying(QUESTION, "the question about the settings")
                # Enter keeps them: "No" is the button that has the focus.
                self.assertEqual([control["id"] for control in controls if control["focused"]],
                                 [IDNO])
                self.assert_settings_kept()
                self.assertTrue(self.exists(self.default.program))
                self.press(caption, controls, answer)

                caption, controls = self.page("Ukončenie odinštalovania", "the last page")
                self.press(caption, controls, IDOK)
                self.assertEqual(uninstaller.wait(TIMEOUT), REMOVED)
                self.assert_nothing_installed(self.default)
                if answer == IDNO:
                    self.assert_settings_kept()
                else:
                    self.assertNotEqual(
                        self.desktop.run(["reg", "query", SETTINGS_KEY], timeout=TIMEOUT)[0], 0,
                        "the settings key is still there")

    def test_running_program_stops_the_install_and_the_uninstall_before_they_change_anything(self):
        self.assertEqual(self.install(), 0)
        self.write_settings()
        before = self.snapshot(self.default, self.other)
        window = self.start_from_the_start_menu(self.default)

        # Installing over it, here or into another folder: its files can be
        # neither written nor removed while it runs.
        self.assertEqual(self.install("/STARTUP"), REFUSED)
        self.assertEqual(self.install("/D=" + self.other.folder), REFUSED)
        self.assertEqual(self.snapshot(self.default, self.other), before)
        # Removing it, every way.
        for way in ("Uninstall.exe /S", "QuietUninstallString"):
            with self.subTest(way=way):
                self.assertEqual(self.uninstall_silently(way), REFUSED)
                self.assertEqual(self.snapshot(self.default, self.other), before)
        for way in ("Uninstall.exe", "UninstallString"):
            with self.subTest(way=way):
                uninstaller = self.uninstall_past_the_first_page(way)
                caption, controls = self.box_saying(RUNNING, "the box that asks to end Zelvar")
                self.press(caption, controls, IDCANCEL)
                # Stopped: only "Zrušiť" is left to press.
                caption, controls = self.page("Prerušenie odinštalovania",
                                              "the page that says the uninstall stopped",
                                              button=IDCANCEL)
                self.press(caption, controls, IDCANCEL)
                self.assertEqual(uninstaller.wait(TIMEOUT), REFUSED)
                self.assertEqual(self.snapshot(self.default, self.other), before)

        # Once it has ended, both go on.
        self.close_program(window, self.default)
        self.assertEqual(self.install(), 0)
        self.assertEqual(self.uninstall_silently("QuietUninstallString"), REMOVED)
        self.assert_nothing_installed(self.default)

    def test_failed_or_cancelled_uninstall_says_so_and_changes_nothing(self):
        self.assertEqual(self.install("/STARTUP"), 0)
        self.write_settings()
        before = self.snapshot(self.default)

        # Cancelled on its first page.
        uninstaller = self.run_uninstaller("UninstallString")
        caption, controls = self.page(FIRST_PAGE, "the uninstaller's first page")
        self.press(caption, controls, IDCANCEL)
        self.assertEqual(uninstaller.wait(TIMEOUT), CANCELLED)
        self.assertEqual(self.snapshot(self.default), before)

        # Zelvar.exe held open by another program, which lets it be read and
        # written but not deleted.
        release = os.path.join(self.desktop.folder, "release")
        holder = self.desktop.start_program(
            [FILE_HOLDER, self.default.program, windows_path(release)], "holder")
        self.addCleanup(lambda: open(release, "w").close())
        self.desktop.wait_for_line("holder", "held")
        for way in ("Uninstall.exe /S", "QuietUninstallString"):
            with self.subTest(way=way):
                self.assertEqual(self.uninstall_silently(way), FAILED)
                self.assertEqual(self.snapshot(self.default), before)
        open(release, "w").close()
        self.assertEqual(holder.wait(TIMEOUT), 0)
        self.assertEqual(self.uninstall_silently("Uninstall.exe /S"), REMOVED)
        self.assert_nothing_installed(self.default)

    def test_install_into_another_folder_moves_the_installation(self):
        self.assertEqual(self.install("/STARTUP"), 0)
        self.write_settings()

        self.assertEqual(self.install("/D=" + self.other.folder), 0)
        for path in (*self.default.files, self.default.folder):
            self.assertFalse(self.exists(path), path)
        self.assert_installed(self.other)
        self.assertEqual(read_bytes(self.on_disk(self.other.program)), read_bytes(PROGRAM))
        self.assert_settings_kept()

        # Without /D an update stays where the installation is now.
        self.assertEqual(self.install(), 0)
        self.assertFalse(self.exists(self.default.folder))
        self.assert_installed(self.other)

        self.assertEqual(self.uninstall_silently("QuietUninstallString"), REMOVED)
        self.assert_nothing_installed(self.other)
        self.assert_settings_kept()

    def test_uninstaller_of_another_folder_leaves_the_installation_whole(self):
        # An installation left in the earlier folder, as a copy of it is.
        self.assertEqual(self.install("/STARTUP"), 0)
        earlier = os.path.join(self.desktop.folder, "earlier-installation")
        shutil.copytree(self.on_disk(self.default.folder), earlier)
        self.assertEqual(self.install("/D=" + self.other.folder), 0)
        self.write_settings()
        shutil.copytree(earlier, self.on_disk(self.default.folder))
        installed = self.snapshot(self.other)

        self.assertEqual(self.uninstall_silently("Uninstall.exe /S"), REMOVED)
        for path in (*self.default.files, self.default.folder):
            self.assertFalse(self.exists(path), path)
        self.assertEqual(self.snapshot(self.other), installed)
        self.assert_installed(self.other)
        self.assert_settings_kept()

    def test_every_text_of_the_installer_and_the_uninstaller_fits_its_control(self):
        installer = self.desktop.start_program([INSTALLER], "installer")
        pages = (
            ("Vitajte v sprievodcovi inštaláciou programu Zelvar", IDOK),
            ("Licenčná zmluva", IDOK),
            ("Voľba súčastí programu", IDOK),
            ("Voľba umiestnenia programu", IDOK),
            ("Dokončenie inštalácie programu Zelvar", IDOK),
        )
        for title, button in pages:
            with self.subTest(page=title):
                caption, controls = self.page(title, "the page " + title)
                self.assertEqual(self.texts_that_do_not_fit(caption, controls), [])
                if title == "Licenčná zmluva":
                    # The licence, as LICENSE.txt has it.
                    shown = next(control["text"] for control in controls
                                 if control["class"].lower().startswith("richedit"))
                    licence = read_bytes(EXPECTED["licence"]).decode("utf-8-sig")
                    self.assertEqual(shown.split(), licence.split())
                if title.startswith("Dokončenie"):
                    # Not started from here: the test goes on with the uninstaller.
                    self.press(caption, controls, 1203)
                    caption, controls = self.dialog(lambda controls: any(
                        control["id"] == 1203 and control["checked"] == 0
                        for control in controls), "the box that starts Zelvar unticked")
                self.press(caption, controls, button)
        self.assertEqual(installer.wait(TIMEOUT), 0)
        self.assertFalse(self.running_programs(self.default))

        uninstaller = self.run_uninstaller("Uninstall.exe")
        caption, controls = self.page(FIRST_PAGE, "the uninstaller's first page")
        self.assertEqual(self.texts_that_do_not_fit(caption, controls), [])
        self.assertEqual(self.text_of(controls, 1000).rstrip("\\"), self.default.folder)
        self.press(caption, controls, IDOK)
        caption, controls = self.box_saying(QUESTION, "the question about the settings")
        self.assertEqual(self.texts_that_do_not_fit(caption, controls), [])
        self.press(caption, controls, IDNO)
        caption, controls = self.page("Ukončenie odinštalovania", "the last page")
        self.assertEqual(self.texts_that_do_not_fit(caption, controls), [])
        self.press(caption, controls, IDOK)
        self.assertEqual(uninstaller.wait(TIMEOUT), REMOVED)


if __name__ == "__main__":
    unittest.main()
