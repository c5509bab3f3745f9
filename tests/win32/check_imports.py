#!/usr/bin/python3
"""Fails when a Windows program of the build needs a DLL that Windows does
not bring along, such as the C++ runtime of the compiler (libstdc++-6.dll,
libgcc_s_seh-1.dll, libwinpthread-1.dll): the runtimes are linked in
statically, so that the program runs from its .exe alone.

    check_imports.py OBJDUMP PROGRAM...
"""
import re
import subprocess
import sys

# The DLLs of every Windows that the edition may use.
SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
    "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "uxtheme.dll",
    "version.dll", "winmm.dll",
}


def imports_of(objdump, program):
    listing = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                             check=True).stdout
    return re.findall(r"DLL Name: (\S+)", listing)


def main(arguments):
    objdump, programs = arguments[0], arguments[1:]
    foreign = 0
    for program in programs:
        dlls = imports_of(objdump, program)
        print("%s: %s" % (program, ", ".join(dlls)))
        for dll in dlls:
            if dll.lower() not in SYSTEM_DLLS:
                print("%s imports %s, which Windows does not have" % (program, dll))
                foreign += 1
    return 1 if foreign else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
