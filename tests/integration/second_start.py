"""What the desktop tests of a second start ask on any X11 desktop: the
Zelvar processes that run, the settings file as it lies, the main window and
whether it is in front, and the second start itself, which hands over and
ends."""
import os

from tray_host import TrayDesktop
from zelvar_desktop import processes_with, wait_until
from zelvar_settings_file import registry_file

TIMEOUT = 20.0
# The program's own bound on the running one's answer, and some.
NO_ANSWER_TIMEOUT = 60.0


def processes_of(desktop, executable, marker):
    """The ids of the processes that run the executable (argv[0]) with the
    desktop's own value of the environment variable marker: those of other
    tests that run beside this one do not count."""
    return sorted(pid for pid, command in
                  processes_with(marker, desktop.environment()[marker]).items()
                  if command == executable)


def zelvar_processes(desktop, program):
    """The program's processes on this desktop."""
    return processes_of(desktop, program, "XDG_RUNTIME_DIR")


def settings_as_they_lie(desktop):
    """The settings file's bytes and time of change, to tell that nobody
    wrote it."""
    path = registry_file(desktop)
    with open(path, "rb") as settings:
        return settings.read(), os.stat(path).st_mtime_ns


def drop_value(desktop, name):
    """Takes a value out of the settings file: a start that loaded the
    settings would write it back with its default."""
    path = registry_file(desktop)
    with open(path, encoding="utf-8") as settings:
        lines = [line for line in settings if not line.startswith('"%s"=' % name)]
    with open(path, "w", encoding="utf-8") as settings:
        settings.writelines(lines)


def second_start(test, desktop, program, environment=None):
    """Starts the program again; asserts that it ends with status 0 and says
    nothing, and that only the first one runs then."""
    first = zelvar_processes(desktop, program)
    test.assertEqual(len(first), 1, "the first one runs")
    environment = dict(environment or {})
    if "LSAN_OPTIONS" in os.environ:
        # The sanitizer's list of the suppressions it used is not the
        # program's word.
        environment["LSAN_OPTIONS"] = os.environ["LSAN_OPTIONS"] + ":print_suppressions=0"
    second = desktop.start_program([program], environment=environment)
    test.assertEqual(second.wait(TIMEOUT), 0, second.output())
    test.assertEqual(second.output(), "")
    test.assertEqual(zelvar_processes(desktop, program), first)
    return second


def main_window(desktop, timeout=TIMEOUT):
    """The main window, once the window manager lists it (Qt has hidden
    windows of the same name)."""
    return wait_until(lambda: [w for w in desktop.find_windows("Zelvar", only_visible=False)
                               if w in desktop.client_list()], timeout,
                      "the main window listed by the window manager")[0]


def wait_in_front(desktop, window, timeout=TIMEOUT):
    """Until the window is shown normally and is the active window."""
    x = TrayDesktop(desktop)
    wait_until(lambda: desktop.map_state(window) == "IsViewable" and
               desktop.wm_state(window) == "Normal" and x.active_window() == window,
               timeout, "the main window shown normally, in front")
