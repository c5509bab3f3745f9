#!/usr/bin/python3
"""The release command (scripts/release.sh) as a maker runs it: with a
made-up maker it makes the Debian package, the Windows installer and the
portable archive from stripped Release builds, with their sums, into one
folder; it refuses the placeholder maker data unless told to take them; and
its check finds what a package to hand out must not be.

This is the one test of the run that builds Release trees of both editions
(in WORK, beside the test tree's own).

    release_test.py SOURCE WORK JOBS
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE, WORK, JOBS = sys.argv[1:4]
TREES = os.path.join(WORK, "trees")
OUT = os.path.join(WORK, "packages")
sys.path.insert(0, os.path.join(SOURCE, "scripts"))
import windows_files  # noqa: E402

OBJDUMP = "x86_64-w64-mingw32-objdump"
OBJCOPY = "x86_64-w64-mingw32-objcopy"
WINDRES = "x86_64-w64-mingw32-windres"
# Letters, a quote and an ampersand: the maker's data pass through C++,
# resource, NSIS and XML strings and a Debian control field.
MAKER = {
    "--maker-name": 'Korytnačky "Pomaly" & syn',
    "--maker-year": "2031",
    "--web-name": "korytnacky.test",
    "--web-address": "https://korytnacky.test/zelvar/",
    "--email": "podpora@korytnacky.test",
}
VERSION = "2.1.0"


def release(out, *arguments):
    """Runs the release command; answers its exit status and what it said."""
    result = subprocess.run(["bash", os.path.join(SOURCE, "scripts", "release.sh"),
                             "--trees", TREES, "--out", out, "--jobs", JOBS, *arguments],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(result.stdout[-3000:])
    return result.returncode, result.stdout


def maker_arguments(**changes):
    given = dict(MAKER, **changes)
    return [word for option, value in given.items() for word in (option, value)]


def check(out, **changes):
    """Runs the release check on a folder; answers its exit status and what it said."""
    given = dict(MAKER, **changes)
    result = subprocess.run(
        ["/usr/bin/python3", os.path.join(SOURCE, "scripts", "check-release.py"), out,
         "--version", VERSION, "--source", SOURCE, "--scratch", WORK,
         *[word for option in ("--maker-name", "--maker-year", "--web-address", "--email")
           for word in (option, given[option])]],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode, result.stdout


def deb_name():
    architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                  text=True, check=True).stdout.strip()
    return "zelvar_%s_%s.deb" % (VERSION, architecture)


PACKAGES = [deb_name(), "zelvar-%s-setup.exe" % VERSION, "zelvar-%s-windows-x64.zip" % VERSION]


class ReleaseCommand(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        # Only the name given: the other fields keep their placeholders.
        cls.refused = release(os.path.join(WORK, "refused"), "--maker-name",
                              MAKER["--maker-name"])
        cls.made = release(OUT, *maker_arguments())
        # Told to: the same trees again, with the placeholders.
        cls.placeholders = release(os.path.join(WORK, "placeholders"),
                                   "--allow-placeholder-maker")

    def field(self, deb, name):
        return subprocess.run(["dpkg-deb", "--field", deb, name], capture_output=True,
                              text=True, check=True).stdout.strip()

    def test_it_refuses_the_placeholder_maker_data_before_it_builds_anything(self):
        code, said = self.refused
        self.assertNotEqual(code, 0)
        for placeholder in ("ZELVAR_WEB_NAME=example.org",
                            "ZELVAR_WEB_ADDRESS=https://example.org/",
                            "ZELVAR_EMAIL=info@example.org"):
            self.assertIn(placeholder, said)
        self.assertNotIn("ZELVAR_MAKER_NAME=", said)
        self.assertFalse(os.path.exists(os.path.join(WORK, "refused")))
        self.assertNotIn("Building CXX", said)

    def test_it_makes_both_editions_packages_from_stripped_release_builds_with_the_maker(self):
        code, said = self.made
        self.assertEqual(code, 0, said)
        self.assertIn("The packages in %s check out." % OUT, said)
        self.assertEqual(sorted(os.listdir(OUT)), sorted(PACKAGES + ["SHA256SUMS"]))
        sums = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=OUT,
                              capture_output=True, text=True)
        self.assertEqual(sums.stdout.splitlines(), ["%s: OK" % name for name in PACKAGES])

        with zipfile.ZipFile(os.path.join(OUT, PACKAGES[2])) as archive, \
                tempfile.TemporaryDirectory() as folder:
            archive.extractall(folder)
            program = os.path.join(folder, "Zelvar.exe")
            # A Release build without its symbols, not the 8 MB of a Debug one.
            self.assertLess(os.path.getsize(program), 1.5 * 1024 * 1024)
            self.assertEqual([name for name in windows_files.section_names(OBJDUMP, program)
                              if name.startswith(".debug")], [])
            values, _ = windows_files.version_block(WINDRES, program)
            self.assertEqual(values["CompanyName"], MAKER["--maker-name"])
            with open(os.path.join(folder, "LICENSE.txt"), encoding="utf-8-sig") as licence:
                self.assertIn("Copyright (c) 2031 " + MAKER["--maker-name"],
                              licence.read().splitlines())

        deb = os.path.join(OUT, PACKAGES[0])
        self.assertEqual(self.field(deb, "Maintainer"),
                         "%s <%s>" % (MAKER["--maker-name"], MAKER["--email"]))
        with tempfile.TemporaryDirectory() as unpacked:
            subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
            sections = subprocess.run(["readelf", "-S", "-W",
                                       os.path.join(unpacked, "usr", "bin", "zelvar")],
                                      capture_output=True, text=True, check=True).stdout
            self.assertNotIn(".debug_info", sections)
            self.assertNotIn(".symtab", sections)

    def test_told_so_it_makes_them_with_the_placeholders(self):
        code, said = self.placeholders
        self.assertEqual(code, 0, said)
        deb = os.path.join(WORK, "placeholders", PACKAGES[0])
        self.assertEqual(self.field(deb, "Maintainer"), "Zelvar <info@example.org>")

    def test_its_check_finds_what_a_package_to_hand_out_must_not_be(self):
        self.assertEqual(self.made[0], 0)
        for fault, problem in (("debug sections", "Zelvar.exe keeps debug sections: .debug_"),
                               ("a changed package", PACKAGES[0] + ": FAILED"),
                               ("another maker", "the CompanyName of Zelvar.exe is")):
            with self.subTest(fault=fault), tempfile.TemporaryDirectory(dir=WORK) as folder:
                out = shutil.copytree(OUT, os.path.join(folder, "packages"))
                expected = {}
                if fault == "debug sections":
                    self.add_debug_section(os.path.join(out, PACKAGES[2]), folder)
                elif fault == "a changed package":
                    with open(os.path.join(out, PACKAGES[0]), "ab") as deb:
                        deb.write(b"\0")
                else:
                    expected = {"--maker-name": "Iný výrobca"}
                code, said = check(out, **expected)
                self.assertEqual(code, 1, said)
                self.assertIn(problem, said)

    def add_debug_section(self, archive_path, folder):
        """The archive again, with a Zelvar.exe that carries a debug section."""
        with zipfile.ZipFile(archive_path) as archive:
            names = archive.namelist()
            archive.extractall(folder)
        program = os.path.join(folder, "Zelvar.exe")
        subprocess.run([OBJCOPY, "--add-section", ".debug_info=" + os.path.join(
            folder, "LICENSE.txt"), program], check=True)
        os.remove(archive_path)
        with zipfile.ZipFile(archive_path, "w") as archive:
            for name in names:
                archive.write(os.path.join(folder, name), name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
