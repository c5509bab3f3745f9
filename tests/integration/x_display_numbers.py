"""Display numbers for the tests' own X servers, clear of the ones that other
X servers look for.

Xvfb -displayfd takes the lowest free number, and so does the Xwayland of a
Wayland compositor: wlroots (sway) looks for one only among :0 to :32. With
many desktops at once (every test of a run side by side) the tests' servers
would take them all, and sway's Xwayland would get none. So the tests' own
servers take numbers from FIRST upwards, each the next one that looks free;
when another server takes it first, the next.

    process, display = start_on_a_free_display(launch, log, timeout)
"""
import os
import select
import socket
import time

FIRST = 100
LAST = 999
SOCKETS = "/tmp/.X11-unix"


class NoDisplay(RuntimeError):
    pass


def in_use(number):
    """Whether an X server has the display: its lock file, its socket in the
    file system, or its abstract socket, which leaves nothing behind."""
    if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists(
            os.path.join(SOCKETS, "X%d" % number)):
        return True
    probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        probe.connect("\0%s/X%d" % (SOCKETS, number))
        return True
    except OSError:
        return False
    finally:
        probe.close()


def holder(number):
    """The process id written in the display's lock file, or None when there
    is no lock (or no number in it)."""
    try:
        with open("/tmp/.X%d-lock" % number) as lock:
            return int(lock.read().strip())
    except (OSError, ValueError):
        return None


def _number_written(stream, process, timeout):
    """What the server writes to -displayfd once it listens: its number, or
    None when it ends first."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise NoDisplay("the X server gave no display number within %.0f s" % timeout)
        if not select.select([stream], [], [], left)[0]:
            continue
        chunk = os.read(stream.fileno(), 16)
        if not chunk:
            process.wait(timeout)
            return None
        data += chunk
    return data.decode().strip()


def start_on_a_free_display(launch, log, timeout):
    """Starts an X server on the first free display from FIRST on.

    launch(display, fd) starts it (":N" for its command line, and the file
    descriptor for its -displayfd) and answers its Popen; log() answers what
    it has written so far. Answers the Popen and ":N".
    """
    for number in range(FIRST, LAST + 1):
        if in_use(number):
            continue
        said_before = len(log())
        read_end, write_end = os.pipe()
        try:
            process = launch(":%d" % number, write_end)
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as numbers:
            written = _number_written(numbers, process, timeout)
        if written is not None:
            return process, ":" + written
        # Taken between the look and the start: the next one.
        said = log()[said_before:]
        if "server already running" not in said:
            raise NoDisplay("the X server ended at its start:\n" + said)
    raise NoDisplay("no free display from :%d to :%d" % (FIRST, LAST))
