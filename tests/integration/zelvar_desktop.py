"""A private, headless desktop for Zelvar's integration tests.

    from zelvar_desktop import Desktop

    with Desktop() as desktop:
        desktop.tray()                      # Xvfb, openbox and trayer
        desktop.system_bus()                # private bus with a fake login1
        program = desktop.start_program([zelvar], faketime="@2026-12-22 22:29:50")
        window = desktop.find_window("Zelvar")
        desktop.screenshot(window, "/path/shot.png")
        calls = desktop.wait_for_power_off_calls(1)
        program.end()

Each piece starts on demand, together with what it needs (the tray needs the
window manager, which needs the X server), and is ended by its process id when
the desktop closes, after whatever it started in turn. Everything the pieces
and the programs write goes into one folder, a temporary one unless the
desktop is given one, which is removed: the home, configuration, cache and
runtime folders of every process started here point into it.

A desktop may outlive the process that made it, as a test run's fixture
does: detach() lets it go, and Desktop.attach(folder) in another process
finds its pieces by the ids saved in the folder, to use it or to close it.

Every process started here gets DBUS_SYSTEM_BUS_ADDRESS set to the private
system bus or to a socket that does not exist, never the real system bus, and
a private session bus or none, so that libdbus never starts a bus of its own.
"""

import atexit
import ctypes
import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

import x_display_numbers

FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"
FAKE_LOGIN1 = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                           "fake_login1.py")
PYTHON = "/usr/bin/python3"
# Polling interval: xdotool's own --sync polls only every 500 ms.
POLL_SECONDS = 0.01
START_TIMEOUT = 20.0
END_TIMEOUT = 5.0
# The longest an X tool (xdotool, xprop, import) may take before the
# harness gives it up as hung.
X_TOOL_SECONDS = 60.0


class HarnessError(RuntimeError):
    pass


def wait_until(condition, timeout, what):
    """Polls condition every 10 ms until it answers something true."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(POLL_SECONDS)


def with_changes(env, changes):
    """env with the variables of changes set, and those given as None taken out."""
    for variable, value in (changes or {}).items():
        if value is None:
            env.pop(variable, None)
        else:
            env[variable] = value
    return env


def _start_time(pid):
    """When the process started, in clock ticks since boot: with its id, it
    names a process that the id alone might name again after it has gone."""
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8") as stat:
            return int(stat.read().rsplit(")", 1)[1].split()[19])
    except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
        return None


def _is_gone(pid):
    """True when pid has ended; a zombie that nobody reaps counts as ended."""
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return True


def _children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid), encoding="utf-8") as children:
            return [int(child) for child in children.read().split()]
    except (FileNotFoundError, ProcessLookupError):
        return []


def _descendants(pid):
    found = []
    for child in _children(pid):
        found.append(child)
        found.extend(_descendants(child))
    return found


def _signal(pid, number):
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        pass


def processes_with(variable, value):
    """The running processes whose environment has variable set to value,
    as {pid: argv[0]}."""
    wanted = ("%s=%s" % (variable, value)).encode()
    found = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != os.getpid():
            try:
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    variables = environ.read().split(b"\0")
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    command = cmdline.read().split(b"\0")[0]
            except OSError:
                continue
            if wanted in variables and not _is_gone(int(entry)):
                found[int(entry)] = command.decode(errors="replace")
    return found


def _read_line(stream, timeout, what):
    """One line from a pipe, without waiting longer than timeout."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise HarnessError("timed out waiting for %s" % what)
        chunk = os.read(stream.fileno(), 1)
        if not chunk:
            raise HarnessError("%s: the process ended first" % what)
        data += chunk
    return data.decode().strip()


def _terminate(pid, popen):
    """Ends pid and then what it started; popen ends with pid."""
    descendants = _descendants(pid)
    _signal(pid, signal.SIGTERM)
    try:
        popen.wait(END_TIMEOUT)
    except subprocess.TimeoutExpired:
        _signal(pid, signal.SIGKILL)
        popen.wait(END_TIMEOUT)
    _end_pids(descendants)


class _Process:
    """A process started here: ended by its own pid, its descendants after it.

    One that another process started (a desktop attached to) has no popen:
    it is known by its id and its start time, and ended only while the id
    still names it."""

    def __init__(self, name, popen, log_path, pid=None, started=None):
        self.name = name
        self.popen = popen
        self.log_path = log_path
        self._pid = popen.pid if popen else pid
        self.started = _start_time(self._pid) if popen else started

    @property
    def pid(self):
        return self._pid

    def running(self):
        if self.popen:
            return self.popen.poll() is None
        return _start_time(self._pid) == self.started and not _is_gone(self._pid)

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except (FileNotFoundError, TypeError):
            return ""

    def end(self):
        if self.popen is None:
            if self.running():
                _end_pids([self._pid] + _descendants(self._pid))
            return None
        if self.popen.poll() is not None:
            return self.popen.returncode
        _terminate(self.pid, self.popen)
        return self.popen.returncode


def _end_pids(pids):
    for pid in pids:
        _signal(pid, signal.SIGTERM)
    deadline = time.monotonic() + END_TIMEOUT
    for pid in pids:
        while not _is_gone(pid) and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        if not _is_gone(pid):
            _signal(pid, signal.SIGKILL)


class Program(_Process):
    """A program under test, possibly inside the faketime or unshare wrappers.

    program_pid is the program's own process: unshare ignores SIGTERM while its
    child runs, so the program is ended by its own id, never by unshare's.
    """

    def __init__(self, name, popen, log_path, wrapped_by_unshare):
        super().__init__(name, popen, log_path)
        self.program_pid = popen.pid
        if wrapped_by_unshare:
            children = wait_until(lambda: _children(popen.pid) or popen.poll() is not None,
                                  START_TIMEOUT, "the program inside unshare")
            self.program_pid = children[0] if isinstance(children, list) else None

    def wait(self, timeout):
        """The exit status once the program ends by itself."""
        return self.popen.wait(timeout)

    def output(self):
        """Everything the program wrote to stdout and stderr so far."""
        return self.log()

    def end(self):
        if self.popen.poll() is None and self.program_pid not in (None, self.popen.pid):
            # unshare ends as soon as its child, the program, has ended.
            _terminate(self.program_pid, self.popen)
        code = super().end()
        # libfaketime leaves its shared memory behind when a signal ends the
        # program; these names carry the pid of the process that made them.
        if self.program_pid is not None:
            for leftover in ("faketime_shm_%d" % self.program_pid,
                             "sem.faketime_sem_%d" % self.program_pid):
                try:
                    os.unlink(os.path.join("/dev/shm", leftover))
                except FileNotFoundError:
                    pass
        return code


class _Xlib:
    """The owner of a selection, which no command-line tool reports; libX11
    is there anyway with the X server, so ctypes spares another package."""

    def __init__(self, display):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XGetSelectionOwner.restype = ctypes.c_ulong
        self.lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = self.lib.XOpenDisplay(display.encode())
        if not self.connection:
            raise HarnessError("cannot connect to the X server %s" % display)

    def selection_owner(self, name):
        atom = self.lib.XInternAtom(self.connection, name.encode(), 0)
        return self.lib.XGetSelectionOwner(self.connection, atom)

    def close(self):
        self.lib.XCloseDisplay(self.connection)


_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>{extra}
  </policy>
</busconfig>
"""
# What a bus delivers besides: answers to calls that asked for none, which a
# bus drops, so that the caller sees every answer a program sends.
_UNREQUESTED_ANSWERS = """
    <allow send_type="method_return" send_requested_reply="false"/>
    <allow send_type="error" send_requested_reply="false"/>"""


class Desktop:
    # What a desktop saves of itself in its folder, for attach().
    STATE = "desktop.json"

    def __init__(self, screen="1280x800x24", folder=None):
        """folder: the desktop's folder, made afresh (whatever a desktop that
        was never closed left running there ends first); by default a new
        temporary folder."""
        if folder is None:
            folder = tempfile.mkdtemp(prefix="zelvar-desktop-")
        else:
            folder = os.path.abspath(folder)
            if os.path.lexists(folder):
                type(self).attach(folder).close()
            os.makedirs(folder, 0o700)
        self._take(folder, screen)
        for sub in ("home", "config", "cache", "data", "runtime", "logs"):
            os.mkdir(os.path.join(self.folder, sub), 0o700)
        atexit.register(self.close)

    def _take(self, folder, screen):
        self.screen = screen
        self.folder = folder
        self.logs = os.path.join(folder, "logs")
        self.config_home = os.path.join(folder, "config")
        self.power_off_record = os.path.join(folder, "login1-calls.jsonl")
        self.display = None
        self.session_bus_address = None
        self.system_bus_address = None
        self._servers = {}
        self._programs = []
        self._started_pids = []
        self._closed = False

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- a desktop that outlives its process ---------------------------------

    def _state(self):
        """What another process needs to know of this desktop; a desktop
        with pieces of its own adds them."""
        return {"screen": self.screen, "display": self.display,
                "session_bus_address": self.session_bus_address,
                "system_bus_address": self.system_bus_address,
                "servers": [[name, process.pid, process.started]
                            for name, process in self._servers.items()]}

    def _restore(self, state):
        self.display = state["display"]
        self.session_bus_address = state["session_bus_address"]
        self.system_bus_address = state["system_bus_address"]
        for name, pid, started in state["servers"]:
            self._servers[name] = _Process(name, None, self._log_path(name), pid, started)

    def _save(self):
        """Written at each piece's start, so that a desktop whose process was
        killed before it closed can still be found and closed."""
        path = os.path.join(self.folder, self.STATE)
        with open(path + ".part", "w", encoding="utf-8") as state:
            json.dump(self._state(), state)
        os.replace(path + ".part", path)

    def detach(self):
        """Lets the desktop go on after this process ends: its pieces keep
        running, and Desktop.attach(folder) finds them."""
        self._save()
        self._closed = True
        atexit.unregister(self.close)

    @classmethod
    def attach(cls, folder):
        """The desktop that another process made in folder and detached: its
        environment, its display and buses, its pieces by their ids. Nothing
        ends when this process does; close() ends the desktop. A folder
        without a saved desktop gives one with no pieces, whose close()
        removes the folder and ends whatever still runs with its runtime
        folder."""
        desktop = cls.__new__(cls)
        desktop._take(os.path.abspath(folder), None)
        try:
            with open(os.path.join(desktop.folder, cls.STATE), encoding="utf-8") as state:
                saved = json.load(state)
        except (FileNotFoundError, ValueError):
            return desktop
        desktop.screen = saved["screen"]
        desktop._restore(saved)
        return desktop

    def pid_of(self, name):
        """The process id of a piece of the desktop ("Xvfb", "openbox", ...)."""
        return self._servers[name].pid

    # -- environment -----------------------------------------------------

    def _inherited_environment(self):
        """What the processes started here keep of this process's environment:
        nothing that names another display, session or preloaded library."""
        env = dict(os.environ)
        for variable in ("WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY", "LD_PRELOAD", "FAKETIME"):
            env.pop(variable, None)
        return env

    def environment(self, extra=None):
        """The environment of every process started here; a variable given
        as None in extra is taken out."""
        env = self._inherited_environment()
        env.update({
            "HOME": os.path.join(self.folder, "home"),
            "XDG_CONFIG_HOME": self.config_home,
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "DBUS_SESSION_BUS_ADDRESS": self.session_bus_address or "disabled:",
            "DBUS_SYSTEM_BUS_ADDRESS": self.system_bus_address
            or "unix:path=" + os.path.join(self.folder, "no-system-bus"),
            "QT_QPA_PLATFORM": "xcb" if self.display else "offscreen",
        })
        if self.display:
            env["DISPLAY"] = self.display
        return with_changes(env, extra)

    def _log_path(self, name):
        return os.path.join(self.logs, name + ".log")

    def log(self, name):
        """What the piece or program of that name has written so far."""
        return _Process(name, None, self._log_path(name)).log()

    def _start(self, name, argv, **popen_arguments):
        """A piece of the desktop, in a session of its own: a signal meant
        for the test's process group (a runner's, a terminal's) reaches the
        test, which ends the pieces in order, and never the pieces of a
        desktop that outlives the test's process."""
        log_path = self._log_path(name)
        with open(log_path, "ab") as log:
            popen_arguments.setdefault("stdout", log)
            popen = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stderr=log,
                                     env=popen_arguments.pop("env", self.environment()),
                                     start_new_session=True, **popen_arguments)
        process = _Process(name, popen, log_path)
        self._servers[name] = process
        self._started_pids.append(popen.pid)
        self._save()
        return process

    def _fail(self, name, error):
        process = self._servers.get(name)
        raise HarnessError("%s: %s\n%s" % (name, error, process.log() if process else ""))

    # -- the X desktop ---------------------------------------------------

    def x_server(self):
        """Xvfb on a free display from x_display_numbers.FIRST on (abstract
        socket only); answers ":N".

        -noreset: Xvfb otherwise resets whenever its last client leaves, and a
        client that connects just then (the window manager starting as a
        short-lived probe ends) is dropped.
        """
        if self.display:
            return self.display

        def launch(display, fd):
            return self._start("Xvfb", ["Xvfb", display, "-displayfd", str(fd), "-screen", "0",
                                        self.screen, "-nolisten", "tcp", "-nolisten", "unix",
                                        "-nolock", "-noreset"], pass_fds=(fd,)).popen

        try:
            _, self.display = x_display_numbers.start_on_a_free_display(
                launch, lambda: self.log("Xvfb"), START_TIMEOUT)
        except x_display_numbers.NoDisplay as error:
            self._fail("Xvfb", error)
        self._save()
        return self.display

    def _wait_for_selection(self, name, selection):
        xlib = _Xlib(self.display)
        try:
            wait_until(lambda: xlib.selection_owner(selection) or
                       self._servers[name].popen.poll() is not None,
                       START_TIMEOUT, "the %s selection" % selection)
        finally:
            xlib.close()
        if self._servers[name].popen.poll() is not None:
            self._fail(name, "ended before it owned %s" % selection)

    def window_manager(self):
        """openbox, ready once it owns WM_S0."""
        if "openbox" not in self._servers:
            self.x_server()
            self._start("openbox", ["openbox", "--sm-disable"])
            self._wait_for_selection("openbox", "WM_S0")
        return self._servers["openbox"].pid

    def tray(self, full_width=False):
        """trayer as the notification area, ready once it owns the tray
        selection: as wide as its icons ask, or with full_width along the
        whole top edge, as Wine's icons need it (in a tray of the width they
        ask, they dock blank and lose their clicks)."""
        if "trayer" not in self._servers:
            self.window_manager()
            width = [] if full_width else ["--widthtype", "request"]
            self._start("trayer", ["trayer", "--edge", "top", "--align", "right", *width,
                                   "--height", "24"])
            self._wait_for_selection("trayer", "_NET_SYSTEM_TRAY_S0")
        return self._servers["trayer"].pid

    def _x(self, *argv):
        # An X tool answers at once; ImageMagick's import has been seen to
        # hang on a window that no window manager frames, which would hold
        # the whole test run.
        try:
            return subprocess.run(argv, env=self.environment(), capture_output=True,
                                  text=True, check=False, stdin=subprocess.DEVNULL,
                                  timeout=X_TOOL_SECONDS)
        except subprocess.TimeoutExpired:
            raise HarnessError("%s did not end within %.0f s" % (argv[0], X_TOOL_SECONDS))

    def find_windows(self, name, only_visible=True):
        """Ids of the windows titled exactly name (xdotool matches loosely)."""
        argv = ["xdotool", "search"] + (["--onlyvisible"] if only_visible else [])
        found = self._x(*argv, "--name", "^" + re.escape(name) + "$").stdout.split()
        return [window for window in found
                if self._x("xdotool", "getwindowname", window).stdout.rstrip("\n") == name]

    def find_window(self, name, timeout=10.0, only_visible=True):
        """The first window titled exactly name, polled every 10 ms."""
        return wait_until(lambda: self.find_windows(name, only_visible),
                          timeout, "a window named %r" % name)[0]

    def map_state(self, window):
        """IsViewable, IsUnviewable or IsUnMapped, as xwininfo reports it."""
        found = re.search(r"Map State:\s*(\w+)", self._x("xwininfo", "-id", window).stdout)
        return found.group(1) if found else None

    def is_mapped(self, window):
        return self.map_state(window) in ("IsViewable", "IsUnviewable")

    def wm_state(self, window):
        """Normal, Iconic or Withdrawn from WM_STATE; None without one."""
        found = re.search(r"window state:\s*(\w+)",
                          self._x("xprop", "-id", window, "WM_STATE").stdout)
        return found.group(1) if found else None

    def client_list(self):
        """The windows the window manager lists (_NET_CLIENT_LIST), as decimal ids."""
        text = self._x("xprop", "-root", "_NET_CLIENT_LIST").stdout
        return [str(int(window, 16)) for window in re.findall(r"0x[0-9a-fA-F]+", text)]

    def screenshot(self, window, path):
        result = self._x("import", "-window", window, path)
        if result.returncode != 0:
            raise HarnessError("screenshot of %s failed: %s" % (window, result.stderr))
        return path

    def x(self, *argv):
        """What an X tool run on this desktop writes."""
        return self._x(*argv).stdout

    def client_size(self, window):
        """The width and height of a window's client area; of "root", the
        screen's."""
        info = self.x("xwininfo", *(["-root"] if window == "root" else ["-id", window]))
        return (int(re.search(r"Width:\s*(\d+)", info).group(1)),
                int(re.search(r"Height:\s*(\d+)", info).group(1)))

    # -- the mouse and the keys ----------------------------------------------

    def click(self, window, x, y, button=1, repeat=1):
        """Clicks at a point of a window; repeated within the double-click
        time, as a user's double click."""
        self.x("xdotool", "mousemove", "--window", window, str(x), str(y),
               "click", "--repeat", str(repeat), "--delay", "100", str(button))

    def double_click(self, window, x=11, y=11):
        self.click(window, x, y, repeat=2)

    def right_click(self, window, x=11, y=11):
        self.click(window, x, y, button=3)

    def hover(self, window, x=11, y=11):
        self.x("xdotool", "mousemove", "--window", window, str(x), str(y))

    def click_at(self, x, y, button=1):
        """A click at a point of the screen."""
        self.x("xdotool", "mousemove", str(x), str(y), "click", str(button))

    def keys(self, *names):
        self.x("xdotool", "key", *names)

    def minimize(self, window):
        """As the window manager's own shortcut minimizes it (WM_CHANGE_STATE)."""
        self.x("xdotool", "windowminimize", window)

    # -- the buses -------------------------------------------------------

    def _bus(self, name, argv):
        process = self._start(name, argv, stdout=subprocess.PIPE)
        try:
            return _read_line(process.popen.stdout, START_TIMEOUT, "the address of " + name)
        except HarnessError as error:
            self._fail(name, error)
        finally:
            process.popen.stdout.close()

    def _bus_config(self, name, extra=""):
        path = os.path.join(self.folder, name + ".conf")
        with open(path, "w", encoding="utf-8") as config:
            config.write(_BUS_CONFIG.format(socket=os.path.join(self.folder, name + ".sock"),
                                            extra=extra))
        return path

    def session_bus(self, activation=False, unrequested_answers=False):
        """A private session bus; with activation, the standard one that starts
        services such as the accessibility bus on demand (the accessibility
        bus ends by itself when this bus goes away); with unrequested_answers,
        one that delivers a program's answers to calls that asked for none.
        Start it before the programs that should use it."""
        if self.session_bus_address is None:
            # --nofork keeps the daemon a child of this process: known pid, reaped here.
            if activation:
                argv = ["dbus-daemon", "--session", "--address=unix:path=" +
                        os.path.join(self.folder, "session.sock")]
            else:
                extra = _UNREQUESTED_ANSWERS if unrequested_answers else ""
                argv = ["dbus-daemon", "--config-file=" + self._bus_config("session", extra)]
            self.session_bus_address = self._bus(
                "session-bus", argv + ["--nofork", "--nopidfile", "--print-address=1"])
            self._save()
        return self.session_bus_address

    def system_bus(self):
        """A private bus in the place of the system bus, with the fake login1
        on it recording to self.power_off_record. Start it before the programs
        that should use it."""
        if self.system_bus_address is None:
            self.system_bus_address = self._bus(
                "system-bus", ["dbus-daemon", "--config-file=" + self._bus_config("system"),
                               "--nofork", "--nopidfile", "--print-address=1"])
            open(self.power_off_record, "w", encoding="utf-8").close()
            login1 = self._start("fake-login1", [PYTHON, FAKE_LOGIN1, self.system_bus_address,
                                                 self.power_off_record],
                                 stdout=subprocess.PIPE)
            try:
                _read_line(login1.popen.stdout, START_TIMEOUT, "the fake login1")
            except HarnessError as error:
                self._fail("fake-login1", error)
            finally:
                login1.popen.stdout.close()
            self._save()
        return self.system_bus_address

    def power_off_calls(self):
        """Every call the fake login1 has had, after the ones already sent.

        A Ping to the fake goes through the bus after every message that
        reached the bus before it, and the fake records a call before it
        answers the next message, so nothing already sent is missed.
        """
        import dbus  # only the tests that use the system bus need it

        bus = dbus.bus.BusConnection(self.system_bus())
        try:
            bus.call_blocking("org.freedesktop.login1", "/org/freedesktop/login1",
                              "org.freedesktop.DBus.Peer", "Ping", "", (), timeout=10)
        finally:
            bus.close()
        with open(self.power_off_record, encoding="utf-8") as record:
            return [json.loads(line) for line in record if line.strip()]

    def wait_for_power_off_calls(self, count, timeout=10.0):
        """Polls until the fake login1 has had at least count calls."""
        def enough():
            calls = self.power_off_calls()
            return calls if len(calls) >= count else None

        return wait_until(enough, timeout, "%d call(s) to the fake login1" % count)

    # -- programs under test ---------------------------------------------

    def start_program(self, argv, faketime=None, uptime_seconds=None, environment=None,
                      name=None):
        """Starts a program with this desktop's environment.

        faketime: a libfaketime FAKETIME value, "@YYYY-MM-DD hh:mm:ss" for a
        clock that starts there and runs on; only the program loads the library.
        uptime_seconds: the program's CLOCK_BOOTTIME starts near this value
        (unshare --time --boottime).
        """
        env = self.environment(environment)
        command = list(argv)
        if faketime is not None:
            asan = env.get("ASAN_OPTIONS", "")
            # ASan wants to be the first library loaded; libfaketime comes first.
            command = ["/usr/bin/env", "LD_PRELOAD=" + FAKETIME_LIBRARY, "FAKETIME=" + faketime,
                       "FAKETIME_DONT_FAKE_MONOTONIC=1", "NO_FAKE_STAT=1",
                       "ASAN_OPTIONS=" + (asan + ":" if asan else "") +
                       "verify_asan_link_order=0"] + command
        if uptime_seconds is not None:
            with open("/proc/uptime", encoding="utf-8") as uptime:
                now = int(float(uptime.read().split()[0]))
            command = ["unshare", "--time", "--boottime", str(int(uptime_seconds) - now),
                       "--kill-child", "--"] + command
        name = name or "%s-%d" % (os.path.basename(argv[0]), len(self._programs))
        return self._launch(command, name, env, wrapped_by_unshare=uptime_seconds is not None)

    def _launch(self, command, name, env, wrapped_by_unshare=False):
        """A program of the desktop's, its output and errors in its log."""
        log_path = self._log_path(name)
        with open(log_path, "ab") as log:
            popen = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, env=env)
        program = Program(name, popen, log_path, wrapped_by_unshare)
        self._programs.append(program)
        self._started_pids.extend(pid for pid in (popen.pid, program.program_pid) if pid)
        return program

    # -- the end -----------------------------------------------------------

    def started_pids(self):
        """Every process id started here, for a check that none is left."""
        return list(self._started_pids)

    def close(self):
        if self._closed:
            return
        self._closed = True
        atexit.unregister(self.close)
        self._end()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _end(self):
        """Ends the programs, then the pieces, the last started first; a
        desktop with pieces of its own ends them first."""
        for program in reversed(self._programs):
            program.end()
        for name in reversed(list(self._servers)):
            self._servers[name].end()
        # What the pieces started that is no descendant of theirs any more
        # (Xfce's settings daemon wrote its files into the folder after it
        # had gone) carries the desktop's runtime folder.
        _end_pids(list(processes_with("XDG_RUNTIME_DIR", self.environment()["XDG_RUNTIME_DIR"])))
