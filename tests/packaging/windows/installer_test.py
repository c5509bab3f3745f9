#!/usr/bin/python3
"""The installer and the uninstaller under Wine. Each test has a desktop
(Xvfb, openbox, a full-width trayer) with a Wine session and a fresh prefix
of its own, named by ZELVAR_INSTALLER_SESSION, and installs there as a user
would: the installer from the build's packages, the program from the Start
menu's shortcut, the uninstaller as the uninstall entry names it.

    installer_test.py InstallerOnWine.test_NAME
"""
import json
import os
import re
import unittest

from wine_desktop import HarnessError, WineDesktop, wait_until, windows_path

EXPECTED = json.load(open(os.environ["ZELVAR_EXPECTED_PACKAGES"], encoding="utf-8"))
PROGRAM = os.environ["ZELVAR_PACKAGED_PROGRAM"]
READER = os.environ["ZELVAR_CONTROL_READER"]
FOLDER = os.environ["ZELVAR_INSTALLER_SESSION"]
INSTALLER = windows_path(EXPECTED["installer"])
UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelvar"
SETTINGS_KEY = "HKCU\\software\\Zelvar"
START_MENU = "Microsoft\\Windows\\Start Menu\\Programs"
QUESTION = "Odstrániť aj nastavenia programu Zelvar (HKEY_CURRENT_USER\\software\\Zelvar)?"
IDOK, IDYES, IDNO = 1, 6, 7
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


def parse_exported_key(path):
    """The values of the one key of a `reg export` file (UTF-16, the 5.00
    form): strings as str, dwords as int."""
    text = read_bytes(path).decode("utf-16")
    values = {}
    for name, string, dword in re.findall(
            r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))\r?$', text, re.M):
        name = re.sub(r"\\(.)", r"\1", name)
        values[name] = int(dword, 16) if dword else re.sub(r"\\(.)", r"\1", string)
    return values


class InstallerOnWine(unittest.TestCase):
    def setUp(self):
        self.desktop = WineDesktop(FOLDER, control_reader=READER)
        self.addCleanup(self.desktop.close)
        self.desktop.start(tray=True)
        local, roaming = self.wine_output(["cmd", "/c", "echo %LOCALAPPDATA%^|%APPDATA%"]) \
            .strip().split("|")
        self.install_dir = local + "\\Programs\\Zelvar"
        self.program = self.install_dir + "\\Zelvar.exe"
        self.uninstaller = self.install_dir + "\\Uninstall.exe"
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
        values = parse_exported_key(export)
        os.remove(export)
        return values

    def write_settings(self):
        for name, data in (("Vyp", "2"), ("PoHod", "3")):
            self.desktop.reg_add(SETTINGS_KEY, name, data)

    def assert_settings_kept(self):
        self.assertEqual(self.desktop.reg_query(SETTINGS_KEY, "Vyp"), "2")
        self.assertEqual(self.desktop.reg_query(SETTINGS_KEY, "PoHod"), "3")

    def installed_things(self):
        """Which of the installer's files, folder and shortcuts are there."""
        return {path: self.exists(path) for path in (
            self.program, self.uninstaller, self.install_dir, self.menu_shortcut,
            self.startup_shortcut)}

    def assert_nothing_installed(self):
        self.assertEqual({path for path, there in self.installed_things().items() if there},
                         set())
        self.assertIsNone(self.uninstall_entry())

    def wait_until_removed(self):
        # The uninstaller runs on from a copy of itself in the temporary
        # folder; the installation folder goes last.
        wait_until(lambda: not self.exists(self.install_dir), TIMEOUT, "the folder removed")

    def quiet_uninstall(self):
        """Runs the uninstall entry's QuietUninstallString as Windows would."""
        command = self.uninstall_entry()["QuietUninstallString"]
        program, arguments = re.fullmatch(r'"([^"]+)"\s*(.*)', command).groups()
        return self.desktop.run([program, *arguments.split()], timeout=TIMEOUT)[0]

    # -- the program -----------------------------------------------------------

    def running_programs(self):
        """Ids of this session's processes started from the installed Zelvar.exe."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as environ:
                    if b"WINEPREFIX=%s\0" % self.desktop.prefix.encode() not in environ.read():
                        continue
                with open("/proc/%s/cmdline" % pid, "rb") as cmdline:
                    program = cmdline.read().split(b"\0")[0].decode(errors="replace")
            except OSError:
                continue
            if program.strip('"').lower() == self.program.lower():
                found.append(int(pid))
        return found

    def start_from_the_start_menu(self):
        self.wine_output(["start", self.menu_shortcut])
        wait_until(self.running_programs, TIMEOUT, "Zelvar.exe started from its shortcut")
        return self.desktop.find_window(EXPECTED["caption"], timeout=TIMEOUT)

    def close_program(self, window):
        """Closes the window as its close button does, and waits for the end."""
        self.desktop.x("wmctrl", "-i", "-c", hex(int(window)))
        wait_until(lambda: not self.running_programs(), TIMEOUT, "Zelvar.exe ended")

    # -- windows of the uninstaller ------------------------------------------------

    def dialog(self, condition, what):
        """The caption and controls of the first dialog box that condition accepts."""
        def find():
            for window in self.desktop.top_levels():
                if window["class"] == "#32770":
                    controls = self.desktop.read_controls(window["text"])["controls"]
                    if condition(controls):
                        return window["text"], controls
            return None
        return wait_until(find, TIMEOUT, what)

    def press(self, caption, controls, control_id):
        """Clicks the middle of the control with that id in the window of that caption."""
        x, y, width, height = next(control["rect"] for control in controls
                                   if control["id"] == control_id)
        window = self.desktop.find_window(caption, timeout=TIMEOUT)
        self.desktop.click(window, x + width // 2, y + height // 2)

    # -- the tests -------------------------------------------------------------------

    def test_silent_install_puts_everything_in_place_and_the_shortcut_starts_the_program(self):
        self.assertEqual(self.install(), 0)
        self.assertEqual(read_bytes(self.on_disk(self.program)), read_bytes(PROGRAM))
        self.assertTrue(self.exists(self.uninstaller))
        self.assertFalse(self.exists(self.startup_shortcut))
        self.assertEqual(shortcut_target(self.on_disk(self.menu_shortcut)).lower(),
                         self.program.lower())

        entry = self.uninstall_entry()
        size = sum(os.path.getsize(self.on_disk(path)) for path in (self.program, self.uninstaller))
        self.assertAlmostEqual(entry.pop("EstimatedSize"), size / 1024, delta=1)
        self.assertEqual(entry, {
            "DisplayName": "Zelvar",
            "DisplayVersion": EXPECTED["version"],
            "Publisher": EXPECTED["maker_name"],
            "URLInfoAbout": EXPECTED["web_address"],
            "InstallLocation": self.install_dir,
            "DisplayIcon": '"%s",0' % self.program,
            "UninstallString": '"%s"' % self.uninstaller,
            "QuietUninstallString": '"%s" /S' % self.uninstaller,
            "NoModify": 1,
            "NoRepair": 1,
        })

        window = self.start_from_the_start_menu()
        self.desktop.wait_for_tray_icon(timeout=TIMEOUT)
        self.close_program(window)
        wait_until(lambda: not self.desktop.tray_icons(), TIMEOUT, "the icon gone")

    def test_silent_uninstall_removes_what_was_installed_and_keeps_the_settings(self):
        self.assertEqual(self.install("/STARTUP"), 0)
        self.assertEqual(set(self.installed_things().values()), {True})
        self.write_settings()

        self.assertEqual(self.quiet_uninstall(), 0)
        self.wait_until_removed()
        self.assert_nothing_installed()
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
                         self.program.lower())

    def test_uninstaller_asks_before_it_removes_the_settings(self):
        self.assertEqual(self.install(), 0)
        self.write_settings()
        self.desktop.start_program([self.uninstaller], "uninstaller.log")

        # The first page: "Odinštalovať" is its OK button.
        caption, controls = self.dialog(
            lambda controls: any(control["id"] == IDOK and control["enabled"]
                                 for control in controls), "the uninstaller's first page")
        self.press(caption, controls, IDOK)

        caption, controls = self.dialog(
            lambda controls: any(control["text"] == QUESTION for control in controls),
            "the question about the settings")
        # Enter keeps them: "No" is the button that has the focus.
        self.assertEqual([control["id"] for control in controls if control["focused"]], [IDNO])
        self.assert_settings_kept()
        self.assertTrue(self.exists(self.program))
        self.press(caption, controls, IDYES)

        self.wait_until_removed()
        self.assert_nothing_installed()
        self.assertIsNone(self.desktop.reg_query(SETTINGS_KEY, "Vyp"))
        self.assertNotEqual(self.desktop.run(["reg", "query", SETTINGS_KEY], timeout=TIMEOUT)[0],
                            0, "the settings key is still there")

    def test_running_program_stops_the_install_and_the_uninstall_before_they_change_anything(self):
        self.assertEqual(self.install(), 0)
        before = self.uninstall_entry()
        window = self.start_from_the_start_menu()

        # Installing over it: the files cannot be written while it runs.
        self.assertEqual(self.install("/STARTUP"), 2)
        self.assertFalse(self.exists(self.startup_shortcut))
        # Removing it, the uninstaller in place (_?=) so that its exit status
        # is the removal's.
        code, _ = self.desktop.run([self.uninstaller, "/S", "_?=" + self.install_dir],
                                   timeout=TIMEOUT)
        self.assertEqual(code, 2)
        self.assertEqual({path for path, there in self.installed_things().items() if not there},
                         {self.startup_shortcut})
        self.assertEqual(self.uninstall_entry(), before)

        # Once it has ended, both go on.
        self.close_program(window)
        self.assertEqual(self.install(), 0)
        self.assertEqual(self.quiet_uninstall(), 0)
        self.wait_until_removed()
        self.assert_nothing_installed()


if __name__ == "__main__":
    unittest.main()
