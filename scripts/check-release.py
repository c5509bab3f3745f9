#!/usr/bin/python3
"""Checks the packages that scripts/release.sh made, as one who hands them
out would before doing so:

- the folder holds the Debian package, the Windows installer, the portable
  archive and SHA256SUMS, and nothing else; the sums check;
- no program in them keeps debug sections or a symbol table (Zelvar.exe of
  the archive, the installer, Uninstall.exe as the installer installs it,
  zelvar of the Debian package), nor the path of the sources it was built
  from;
- the maker's data are the given ones: in the version blocks of Zelvar.exe,
  the installer and Uninstall.exe, in the installer's uninstall entry, in the
  Debian package's maintainer and homepage, in its metainfo and its
  copyright file, and as the licence's copyright holder.

The installer is run silently in a Wine session of its own (a fresh prefix
in a temporary folder inside SCRATCH), its uninstall entry read back and
Zelvar removed again through the entry's QuietUninstallString.

    check-release.py FOLDER --version V --maker-name N --maker-year Y \\
                     --web-address URL --email E --source ROOT [--scratch SCRATCH]

Prints each problem and ends with 1 when there is one.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

import windows_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "win32"))
from wine_desktop import WineDesktop, windows_path  # noqa: E402

OBJDUMP = "x86_64-w64-mingw32-objdump"
WINDRES = "x86_64-w64-mingw32-windres"
UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelvar"
WINE_TIMEOUT = 120.0


class Check:
    def __init__(self, arguments):
        self.arguments = arguments
        self.problems = []

    def expect(self, condition, problem):
        if not condition:
            self.problems.append(problem)

    def equal(self, what, found, wanted):
        self.expect(found == wanted, "%s is %r, not %r" % (what, found, wanted))

    # -- what every program must not keep -------------------------------------------

    def windows_program(self, name, data, description=None):
        with tempfile.NamedTemporaryFile(suffix=".exe") as copy:
            copy.write(data)
            copy.flush()
            debug = [section for section in windows_files.section_names(OBJDUMP, copy.name)
                     if section.startswith(".debug")]
            self.expect(not debug, "%s keeps debug sections: %s" % (name, " ".join(debug)))
            self.expect(not windows_files.has_symbol_table(data),
                        "%s keeps its symbol table" % name)
            values, _ = windows_files.version_block(WINDRES, copy.name)
        self.no_source_path(name, data)
        maker = self.arguments
        if description:
            self.equal("the FileDescription of " + name, values.get("FileDescription"),
                       description)
        self.equal("the CompanyName of " + name, values.get("CompanyName"), maker.maker_name)
        self.equal("the LegalCopyright of " + name, values.get("LegalCopyright"),
                   "© %s %s" % (maker.maker_year, maker.maker_name))
        self.equal("the Comments of " + name, values.get("Comments"),
                   "%s %s" % (maker.web_address, maker.email))

    def linux_program(self, name, path):
        listing = subprocess.run(["readelf", "-S", "-W", path], capture_output=True, text=True,
                                 check=True).stdout
        kept = [section for section in (".symtab", ".debug_info", ".debug_line", ".debug_str")
                if " %s " % section in listing]
        self.expect(not kept, "%s keeps %s" % (name, " ".join(kept)))
        with open(path, "rb") as program:
            self.no_source_path(name, program.read())

    def no_source_path(self, name, data):
        source = self.arguments.source.rstrip("/")
        for encoding in ("utf-8", "utf-16-le"):
            self.expect(source.encode(encoding) not in data,
                        "%s holds the path of the sources, %s" % (name, source))

    # -- the packages -------------------------------------------------------------------

    def folder(self):
        version = self.arguments.version
        architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                      text=True, check=True).stdout.strip()
        self.deb = "zelvar_%s_%s.deb" % (version, architecture)
        self.installer = "zelvar-%s-setup.exe" % version
        self.archive = "zelvar-%s-windows-x64.zip" % version
        packages = [self.deb, self.installer, self.archive]
        self.equal("the folder's files", sorted(os.listdir(self.arguments.out)),
                   sorted(packages + ["SHA256SUMS"]))
        result = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"],
                                cwd=self.arguments.out, capture_output=True, text=True)
        self.equal("what sha256sum -c says", result.stdout.splitlines(),
                   ["%s: OK" % package for package in packages])
        return all(os.path.exists(self.path(package)) for package in packages)

    def path(self, name):
        return os.path.join(self.arguments.out, name)

    def licence(self, name, text):
        holder = "Copyright (c) %s %s" % (self.arguments.maker_year, self.arguments.maker_name)
        self.expect(holder in text.splitlines(), "%s does not say %r" % (name, holder))
        self.expect("MIT License" in text.splitlines(), "%s is not the MIT licence" % name)

    def portable_archive(self):
        with zipfile.ZipFile(self.path(self.archive)) as archive:
            self.equal("the archive's files", archive.namelist(),
                       ["Zelvar.exe", "README.txt", "LICENSE.txt"])
            self.program = archive.read("Zelvar.exe")
            self.licence("the archive's LICENSE.txt",
                         archive.read("LICENSE.txt").decode("utf-8-sig").replace("\r\n", "\n"))
        self.windows_program("Zelvar.exe", self.program)

    def debian_package(self):
        deb = self.path(self.deb)
        maker = self.arguments
        fields = subprocess.run(["dpkg-deb", "--field", deb, "Maintainer", "Homepage", "Version"],
                                capture_output=True, text=True, check=True).stdout.splitlines()
        self.equal("the Debian package's fields", fields, [
            "Maintainer: %s <%s>" % (maker.maker_name, maker.email),
            "Homepage: " + maker.web_address, "Version: " + maker.version])
        with tempfile.TemporaryDirectory() as unpacked:
            subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
            self.linux_program("zelvar of the Debian package",
                               os.path.join(unpacked, "usr", "bin", "zelvar"))
            with open(os.path.join(unpacked, "usr", "share", "doc", "zelvar", "copyright"),
                      encoding="utf-8") as copyright_file:
                lines = copyright_file.read().splitlines()
            self.expect("Copyright: %s %s" % (maker.maker_year, maker.maker_name) in lines,
                        "the Debian copyright file does not name %s" % maker.maker_name)
            self.expect("License: Expat" in lines, "the Debian copyright file names no licence")
            metainfo = glob.glob(os.path.join(unpacked, "usr", "share", "metainfo", "*.xml"))
            component = ElementTree.parse(metainfo[0]).getroot()
            self.equal("the metainfo's developer", component.findtext("developer_name"),
                       maker.maker_name)
            self.equal("the metainfo's licence", component.findtext("project_license"), "MIT")

    def installer_itself(self):
        with open(self.path(self.installer), "rb") as installer:
            self.windows_program(self.installer, installer.read(), "Inštalátor programu Zelvar")

    def installation(self, scratch):
        """Installs silently under Wine, reads the entry and what went into
        the folder, and removes it again through the entry."""
        desktop = WineDesktop(os.path.join(scratch, "wine"))
        try:
            desktop.start(fonts=False)
            code, output = desktop.run([windows_path(self.path(self.installer)), "/S"],
                                       timeout=WINE_TIMEOUT)
            self.equal("the silent installation's exit status", code, 0)
            if code != 0:
                return
            export = os.path.join(scratch, "entry.reg")
            code, _ = desktop.run(["reg", "export", UNINSTALL_KEY, windows_path(export), "/y"],
                                  timeout=WINE_TIMEOUT)
            entry = windows_files.exported_key_values(export) if code == 0 else {}
            maker = self.arguments
            for name, wanted in (("Publisher", maker.maker_name),
                                 ("URLInfoAbout", maker.web_address),
                                 ("DisplayVersion", maker.version)):
                self.equal("the uninstall entry's " + name, entry.get(name), wanted)
            folder = entry.get("InstallLocation", "C:\\")
            installed = os.path.join(desktop.prefix, "dosdevices", "c:",
                                     *folder[3:].split("\\"))
            program, uninstaller = (installed_file(installed, name)
                                    for name in ("Zelvar.exe", "Uninstall.exe"))
            self.expect(program == self.program,
                        "the installer installs another Zelvar.exe than the archive holds")
            self.expect(uninstaller is not None, "the installer installs no Uninstall.exe")
            if uninstaller is not None:
                self.windows_program("Uninstall.exe", uninstaller, "Odinštalátor programu Zelvar")
            quiet = entry.get("QuietUninstallString", '""')
            program, _, options = quiet[1:].partition('"')
            code, _ = desktop.run([program, *options.split()], timeout=WINE_TIMEOUT)
            self.equal("the silent removal's exit status", code, 0)
            self.expect(not os.path.exists(installed), "the removal leaves " + folder)
        finally:
            desktop.close()


def installed_file(folder, name):
    """A file's bytes, or None when it is not there."""
    try:
        with open(os.path.join(folder, name), "rb") as installed:
            return installed.read()
    except FileNotFoundError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", help="the folder of the packages")
    for option in ("--version", "--maker-name", "--maker-year", "--web-address", "--email",
                   "--source"):
        parser.add_argument(option, required=True)
    parser.add_argument("--scratch", help="where the Wine session goes (a temporary folder)")
    arguments = parser.parse_args()

    check = Check(arguments)
    if check.folder():
        check.portable_archive()
        check.debian_package()
        check.installer_itself()
        with tempfile.TemporaryDirectory(dir=arguments.scratch) as scratch:
            check.installation(scratch)
    for problem in check.problems:
        print("release check: " + problem, file=sys.stderr)
    if check.problems:
        print("release check: %d problems in %s" % (len(check.problems), arguments.out),
              file=sys.stderr)
        return 1
    print("The packages in %s check out." % arguments.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
