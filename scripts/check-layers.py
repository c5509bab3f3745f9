#!/usr/bin/python3
"""Fails when a source file includes what its layer may not.

    scripts/check-layers.py [ROOT]

Zelvar has two editions that share everything but the toolkit and the
operating system. The #include lines of every C++ file below ROOT (the
repository by default) must keep to these rules:

- core/, settings/, form/ and frontend/ are shared by both editions: they
  include the C++ standard library and each other, nothing else (no Qt, no
  Win32, no qt/ or win32/), and each other only one way: frontend/ (what the
  front ends share above their toolkits) may include core/, settings/ and
  form/, settings/ may include core/ and form/, form/ may include core/,
  core/ includes none of the others;
- the Linux edition (qt/: qt/controls/, qt/ui/, qt/platform/; and bench/)
  includes nothing of the Windows edition (win32/) nor of Win32; the Windows
  edition (win32/) includes nothing of the Linux edition nor of Qt; both may
  include the shared folders, frontend/ among them;
- only app/ (one main per edition) wires the concrete platform classes in:
  outside app/, tests/ and the platform folder itself, a platform folder's
  headers may be included only where they are seams or helpers of the front
  end, listed in FRONT_END_HEADERS; and a file of app/ belongs to one edition.

tests/ may include anything.
"""

import os
import re
import sys

SHARED = ("core", "settings", "form", "frontend")
# Which shared folders each shared folder may include besides itself.
SHARED_USES = {"core": (), "form": ("core",), "settings": ("core", "form"),
               "frontend": ("core", "form", "settings")}
LINUX = ("qt", "bench")
WINDOWS = ("win32",)
APP = "app"
PLATFORM_FOLDERS = ("qt/platform", "win32/platform")

# The headers of a platform folder that its front end may include: the seams
# it implements against and helpers that are no platform classes.
FRONT_END_HEADERS = {
    "qt/platform/restore_requests.h",
    "qt/platform/tray.h",
    "qt/platform/x11_initial_state.h",
    "qt/platform/x11_map_guard.h",
    "win32/platform/second_start_message.h",
    "win32/platform/utf16.h",
    "win32/platform/windows_api.h",
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".h.in", ".cpp.in")

# The headers of the C++ standard library (C++20), the C ones included.
STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
concepts condition_variable coroutine deque exception execution expected filesystem format
forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream
iterator latch limits list locale map memory memory_resource mutex new numbers numeric
optional ostream queue random ranges ratio regex scoped_allocator semaphore set
shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
string_view strstream syncstream system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version
cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
""".split())

WIN32_HEADERS = set("""
windows.h windowsx.h windef.h winbase.h winuser.h wingdi.h winreg.h winnt.h winerror.h
winnls.h wincon.h winver.h winsvc.h winsock.h winsock2.h ws2tcpip.h shellapi.h shlobj.h
shlwapi.h shobjidl.h commctrl.h commdlg.h objbase.h ole2.h oleauto.h tchar.h mmsystem.h
uxtheme.h dwmapi.h sddl.h aclapi.h accctrl.h reason.h powrprof.h lmcons.h strsafe.h
intsafe.h versionhelpers.h wtsapi32.h psapi.h tlhelp32.h dbghelp.h richedit.h
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def is_qt(header):
    return bool(re.match(r"Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z0-9_]+\.h$", header))


def is_win32(header):
    name = header.lower()
    return name in WIN32_HEADERS or name.endswith("api.h")


def top_of(path):
    return path.split("/")[0]


def edition_of(include, angle):
    """'linux', 'windows' or None for what an include belongs to."""
    if angle:
        if is_qt(include):
            return "linux"
        if is_win32(include):
            return "windows"
        return None
    top = top_of(include)
    if top == "qt":
        return "linux"
    if top == "win32":
        return "windows"
    return None


def problems_of(path, includes):
    """The rules a file's includes break, as messages."""
    top = top_of(path)
    found = []
    editions = set()
    for line, angle, include in includes:
        where = "%s:%d: includes %s" % (path, line, ("<%s>" if angle else '"%s"') % include)
        edition = edition_of(include, angle)
        if edition:
            editions.add(edition)
        if top in SHARED:
            if angle and include not in STANDARD_HEADERS:
                found.append(where + ": core/, settings/, form/ and frontend/ use the C++ "
                             "standard library only")
            elif not angle and top_of(include) not in SHARED:
                found.append(where + ": core/, settings/, form/ and frontend/ include only "
                             "each other")
            elif not angle and top_of(include) not in (top,) + SHARED_USES[top]:
                found.append(where + ": the shared folders include each other one way only: "
                             "frontend/ -> settings/, form/, core/; settings/ -> form/, core/; "
                             "form/ -> core/")
            continue
        if top in LINUX and edition == "windows":
            found.append(where + ": the Linux edition includes nothing of Win32 or win32/")
        if top in WINDOWS and edition == "linux":
            found.append(where + ": the Windows edition includes nothing of Qt or qt/")
        if not angle and top != APP:
            platform = next((p for p in PLATFORM_FOLDERS if include.startswith(p + "/")), None)
            if (platform and not path.startswith(platform + "/") and
                    include not in FRONT_END_HEADERS):
                found.append(where + ": a concrete platform class, which only app/ wires in "
                             "(seams and helpers of the front end are listed in "
                             "FRONT_END_HEADERS of scripts/check-layers.py)")
    if top == APP and len(editions) > 1:
        found.append("%s: includes both editions; app/ has one main per edition" % path)
    return found


def includes_of(full_path):
    found = []
    with open(full_path, encoding="utf-8", errors="replace") as source:
        for number, text in enumerate(source, 1):
            match = INCLUDE.match(text)
            if match:
                found.append((number, match.group(1) == "<", match.group(2).strip()))
    return found


def sources(root):
    for top in SHARED + LINUX + WINDOWS + (APP,):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def main(arguments):
    root = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), "..")
    checked = 0
    found = []
    for path, full in sources(root):
        checked += 1
        found.extend(problems_of(path, includes_of(full)))
    for problem in found:
        print(problem)
    if found:
        print("%d of the rules of the layers broken" % len(found))
        return 1
    print("%d files keep to their layers" % checked)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
