"""What the desktop tests of a second start ask on any desktop: the Zelvar
processes that run, the settings file as it lies, and the second start
itself, which hands over and ends."""
import os

from zelvar_settings_file import registry_file

TIMEOUT = 20.0
# The program's own bound on the running one's answer, and some.
NO_ANSWER_TIMEOUT = 60.0


def zelvar_processes(program):
    """The ids of the processes that run the program's executable."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if os.readlink("/proc/%s/exe" % entry) == program:
                    found.append(int(entry))
            except OSError:
                pass
    return sorted(found)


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
    first = zelvar_processes(program)
    environment = dict(environment or {})
    if "LSAN_OPTIONS" in os.environ:
        # The sanitizer's list of the suppressions it used is not the
        # program's word.
        environment["LSAN_OPTIONS"] = os.environ["LSAN_OPTIONS"] + ":print_suppressions=0"
    second = desktop.start_program([program], environment=environment)
    test.assertEqual(second.wait(TIMEOUT), 0, second.output())
    test.assertEqual(second.output(), "")
    test.assertEqual(zelvar_processes(program), first)
    return second
