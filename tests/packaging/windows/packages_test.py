#!/usr/bin/python3
"""The Windows packages as the build leaves them: the portable archive holds
Zelvar.exe, README.txt and LICENSE.txt, SHA256SUMS checks both packages with
sha256sum, the installer and Uninstall.exe are 64-bit programs with their
own version blocks in Slovak, the licence names the maker, and the same
files make the same packages again.
"""
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile

import windows_files

EXPECTED = json.load(open(os.environ["ZELVAR_EXPECTED_PACKAGES"], encoding="utf-8"))
PROGRAM = os.environ["ZELVAR_PACKAGED_PROGRAM"]
UNINSTALLER = os.environ["ZELVAR_PACKAGED_UNINSTALLER"]
BYTE_ORDER_MARK = b"\xef\xbb\xbf"
SOURCE_LICENCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                              "LICENSE")


def read_bytes(path):
    with open(path, "rb") as source:
        return source.read()


def version_block(path):
    return windows_files.version_block(EXPECTED["windres"], path)


class PortableArchive(unittest.TestCase):
    def test_it_holds_the_program_and_the_readme_and_nothing_else(self):
        with zipfile.ZipFile(EXPECTED["archive"]) as archive:
            self.assertIsNone(archive.testzip())
            self.assertEqual(archive.namelist(), ["Zelvar.exe", "README.txt", "LICENSE.txt"])
            self.assertEqual(archive.read("Zelvar.exe"), read_bytes(PROGRAM))
            self.assertEqual(archive.read("README.txt"), read_bytes(EXPECTED["readme"]))
            self.assertEqual(archive.read("LICENSE.txt"), read_bytes(EXPECTED["licence"]))
            for entry in archive.infolist():
                self.assertEqual(entry.extra, b"", entry.filename)

    def test_its_readme_is_the_windows_section_with_windows_line_ends(self):
        readme = read_bytes(EXPECTED["readme"])
        self.assertTrue(readme.startswith(BYTE_ORDER_MARK + b"## For Windows users\r\n"))
        text = readme[len(BYTE_ORDER_MARK):]
        self.assertNotRegex(text.replace(b"\r\n", b""), b"[\r\n]")
        self.assertTrue(text.endswith(b"\r\n"))
        # One section: the next one of the README is not in it.
        self.assertEqual(len(re.findall(rb"(?m)^## ", text)), 1)
        words = text.decode("utf-8")
        for expected in ("zelvar-%s-setup.exe" % EXPECTED["version"],
                         "zelvar-%s-windows-x64.zip" % EXPECTED["version"],
                         "Spúšťať Zelvar pri štarte Windows",
                         "HKEY_CURRENT_USER\\software\\Zelvar", "ExitWindowsEx"):
            self.assertIn(expected, words)

    def test_the_same_files_make_the_same_archive_at_another_time_in_another_zone(self):
        with tempfile.TemporaryDirectory() as folder:
            # Copies of the inputs, made now, with other dates and modes.
            program = shutil.copy(PROGRAM, os.path.join(folder, "program.exe"))
            readme = shutil.copy(EXPECTED["readme"], os.path.join(folder, "readme.txt"))
            licence = shutil.copy(EXPECTED["licence"], os.path.join(folder, "licence.txt"))
            os.chmod(program, 0o700)
            os.utime(readme, (1e9, 1e9))
            again = os.path.join(folder, "again.zip")
            subprocess.run([EXPECTED["cmake"], "-DZIP=" + EXPECTED["zip"], "-DOUTPUT=" + again,
                            "-DPROGRAM=" + program, "-DREADME=" + readme,
                            "-DLICENCE=" + licence, "-DEPOCH=" + EXPECTED["epoch"],
                            "-P", EXPECTED["archive_script"]],
                           check=True, env=dict(os.environ, TZ="Asia/Tokyo"))
            self.assertEqual(read_bytes(again), read_bytes(EXPECTED["archive"]))
            # And leaves nothing else behind.
            self.assertEqual(sorted(os.listdir(folder)),
                             ["again.zip", "licence.txt", "program.exe", "readme.txt"])


class Licence(unittest.TestCase):
    def test_it_is_the_projects_licence_with_the_maker_as_the_copyright_holder(self):
        data = read_bytes(EXPECTED["licence"])
        # For Notepad and for the installer's licence page: UTF-8 with a
        # byte-order mark, Windows line ends.
        self.assertTrue(data.startswith(BYTE_ORDER_MARK))
        self.assertNotRegex(data.replace(b"\r\n", b""), b"[\r\n]")
        lines = data[len(BYTE_ORDER_MARK):].decode("utf-8").split("\r\n")
        source = read_bytes(SOURCE_LICENCE).decode("utf-8").split("\n")
        self.assertEqual(lines[0], "MIT License")
        holder = "Copyright (c) %s %s" % (EXPECTED["maker_year"], EXPECTED["maker_name"])
        self.assertEqual([line for line in lines if line.startswith("Copyright")], [holder])
        # Otherwise the project's LICENSE, word for word.
        self.assertEqual([line for line in lines if not line.startswith("Copyright")],
                         [line for line in source if not line.startswith("Copyright")])


class Sums(unittest.TestCase):
    def test_sha256sum_checks_both_packages_with_them(self):
        folder = os.path.dirname(EXPECTED["sums"])
        result = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=folder,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            os.path.basename(EXPECTED["installer"]) + ": OK",
            os.path.basename(EXPECTED["archive"]) + ": OK"])

    def test_a_changed_package_fails_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            for path in (EXPECTED["sums"], EXPECTED["installer"], EXPECTED["archive"]):
                shutil.copy(path, folder)
            with open(os.path.join(folder, os.path.basename(EXPECTED["archive"])), "ab") as archive:
                archive.write(b"\0")
            result = subprocess.run(["sha256sum", "--check", "SHA256SUMS"], cwd=folder,
                                    capture_output=True, text=True)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(os.path.basename(EXPECTED["archive"]) + ": FAILED", result.stdout)


class Installer(unittest.TestCase):
    def test_the_same_program_makes_the_same_installer_at_another_time(self):
        with tempfile.TemporaryDirectory() as folder:
            program = shutil.copy(PROGRAM, os.path.join(folder, "Zelvar.exe"))
            os.utime(program, (int(EXPECTED["epoch"]),) * 2)
            again = os.path.join(folder, "again.exe")
            subprocess.run(EXPECTED["makensis_command"].split("\n") + [
                "-DZELVAR_OUTFILE=" + again, "-DZELVAR_PROGRAM=" + program,
                EXPECTED["installer_script"]], check=True, capture_output=True)
            self.assertEqual(read_bytes(again), read_bytes(EXPECTED["installer"]))

    def test_it_and_the_uninstaller_are_64_bit_windows_files(self):
        for path in (EXPECTED["installer"], UNINSTALLER):
            with self.subTest(program=os.path.basename(path)):
                # The PE header: "PE\0\0", then the machine, 0x8664 for x86-64.
                data = read_bytes(path)
                offset = int.from_bytes(data[0x3C:0x40], "little")
                self.assertEqual(data[offset:offset + 4], b"PE\0\0")
                self.assertEqual(int.from_bytes(data[offset + 4:offset + 6], "little"), 0x8664)

    def test_its_and_the_uninstallers_version_blocks_name_the_version_and_the_maker_in_slovak(
            self):
        version = EXPECTED["version"]
        for path, description in ((EXPECTED["installer"], "Inštalátor programu Zelvar"),
                                  (UNINSTALLER, "Odinštalátor programu Zelvar")):
            with self.subTest(program=os.path.basename(path)):
                values, translation = version_block(path)
                self.assertEqual(values, {
                    "ProductName": "Zelvar",
                    "ProductVersion": version,
                    "FileVersion": version,
                    "FileDescription": description,
                    "CompanyName": EXPECTED["maker_name"],
                    "LegalCopyright": "© %s %s" % (EXPECTED["maker_year"],
                                                   EXPECTED["maker_name"]),
                    "Comments": "%s %s" % (EXPECTED["web_address"], EXPECTED["email"]),
                    "OriginalFilename": os.path.basename(
                        path if path == EXPECTED["installer"] else "Uninstall.exe"),
                })
                # Slovak, code page 1250, as Zelvar.exe's own.
                self.assertEqual(translation, (0x041B, 1250))


if __name__ == "__main__":
    unittest.main()
