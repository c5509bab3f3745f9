"""What the package check and the footprint script ask of a program running on
a zelvar_desktop.Desktop: its settings file, its windows by process id rather
than by title (the baseline and Zelvar have different ones), and a close
through the window manager, as the window's close button does it.
"""

import contextlib
import os
import shutil
import subprocess
import tempfile

from zelvar_desktop import Desktop, HarnessError, wait_until  # noqa: F401 (re-exported)


@contextlib.contextmanager
def desktops_in_a_folder_of_their_own(prefix):
    """Makes the desktops started meanwhile put their folders inside one
    temporary folder, removed at the end, rather than straight into /tmp,
    where the harness's own test looks for anything left behind while it
    runs beside this one."""
    folder = tempfile.mkdtemp(prefix=prefix)
    previous, tempfile.tempdir = tempfile.tempdir, folder
    try:
        yield folder
    finally:
        tempfile.tempdir = previous
        shutil.rmtree(folder, ignore_errors=True)


def settings_file(desktop):
    return os.path.join(desktop.config_home, "Zelvar", "user.reg")


def write_settings(desktop, values):
    """The program's settings file with these values, in this order."""
    os.makedirs(os.path.dirname(settings_file(desktop)), exist_ok=True)
    lines = ["REGEDIT4", "", r"[HKEY_CURRENT_USER\software\Zelvar]"]
    lines += ['"%s"="%s"' % (name, value) for name, value in values.items()]
    with open(settings_file(desktop), "w", encoding="utf-8") as settings:
        settings.write("\n".join(lines) + "\n")


def _mapped_windows_of(desktop, pid):
    return set(desktop.x("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split())


def top_level_windows(desktop, pid):
    """The process's mapped windows that the window manager lists as windows
    of the desktop: its shown main window, not its tray icon or helpers."""
    mapped = _mapped_windows_of(desktop, pid)
    return sorted(mapped & set(desktop.client_list())) if mapped else []


def tray_icons(desktop, pid):
    """The process's mapped windows that the window manager leaves alone;
    with a tray host, its icons there."""
    mapped = _mapped_windows_of(desktop, pid)
    return sorted(mapped - set(desktop.client_list())) if mapped else []


def close_window(desktop, window):
    """Asks the window manager to close the window (_NET_CLOSE_WINDOW), which
    sends the program WM_DELETE_WINDOW."""
    result = subprocess.run(["wmctrl", "-i", "-c", hex(int(window))], env=desktop.environment(),
                            capture_output=True, text=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        raise HarnessError("wmctrl could not close %s: %s" % (window, result.stderr))
