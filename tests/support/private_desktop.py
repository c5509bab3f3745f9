"""A private X desktop for starting Zelvar (or any X client) in a test or a
benchmark: Xvfb, optionally openbox and trayer, a private session bus, and a
system bus address that leads nowhere, so that nothing started there can ask
the real login manager to power the machine off.

Everything is started here and ended here by process id; the folder that
holds the sockets, the settings and the home folder is removed at the end.
"""

import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import tempfile
import time


class DesktopError(RuntimeError):
    pass


def wait_until(predicate, timeout, what, interval=0.01):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class _Xlib:
    """The three Xlib calls needed to see whether a selection has an owner.

    Debian's python has no Xlib binding installed by default, and the
    command-line tools cannot read selection owners, so libX11 is called
    through ctypes.
    """

    def __init__(self):
        name = ctypes.util.find_library("X11")
        if not name:
            raise DesktopError("libX11 is not installed")
        self.lib = ctypes.CDLL(name)
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XGetSelectionOwner.restype = ctypes.c_ulong
        self.lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    def selection_has_owner(self, display, selection):
        connection = self.lib.XOpenDisplay(display.encode())
        if not connection:
            return False
        try:
            atom = self.lib.XInternAtom(connection, selection.encode(), 0)
            return self.lib.XGetSelectionOwner(connection, atom) != 0
        finally:
            self.lib.XCloseDisplay(connection)


class PrivateDesktop:
    """Use as a context manager: `with PrivateDesktop(tray=True) as desktop:`."""

    def __init__(self, window_manager=True, tray=False, screen="1280x800x24"):
        self.window_manager = window_manager or tray
        self.tray = tray
        self.screen = screen
        self.folder = None
        self.display = None
        self._servers = []  # Popen objects or plain pids, ended in reverse order
        self._xlib = _Xlib()

    # -- set-up ---------------------------------------------------------------

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="zelvar-desktop-")
        try:
            for name in ("config", "runtime", "home", "cache"):
                os.mkdir(os.path.join(self.folder, name), 0o700)
            self._start_x_server()
            self._start_session_bus()
            if self.window_manager:
                self._start_window_manager()
            if self.tray:
                self._start_tray_host()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                             "-nolisten", "tcp", "-nolisten", "unix", "-nolock",
                             # Without it the server resets whenever its last
                             # client leaves, dropping whoever connects then.
                             "-noreset"],
                    env=self._base_environment(), pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as announcement:
            number = announcement.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not start")
        self.display = ":" + number

    def _start_session_bus(self):
        socket = os.path.join(self.folder, "session.sock")
        output = subprocess.run(
            ["dbus-daemon", "--session", f"--address=unix:path={socket}", "--fork",
             "--print-address=1", "--print-pid=1", "--nopidfile"],
            check=True, capture_output=True, text=True, env=self._base_environment()).stdout
        address, pid = output.split()[:2]
        self._servers.append(int(pid))
        self.session_bus = address

    def _start_window_manager(self):
        self._spawn("openbox", ["openbox", "--sm-disable"], env=self.environment())
        self._wait_for_selection("WM_S0", "openbox")

    def _start_tray_host(self):
        self._spawn("trayer", ["trayer", "--edge", "top", "--align", "right",
                               "--widthtype", "request", "--height", "24"],
                    env=self.environment())
        self._wait_for_selection("_NET_SYSTEM_TRAY_S0", "trayer")

    def _wait_for_selection(self, selection, server):
        """A server is ready once it owns its selection."""
        process = self._servers[-1]
        try:
            wait_until(lambda: process.poll() is not None
                       or self._xlib.selection_has_owner(self.display, selection), 30, server)
        except DesktopError:
            raise DesktopError(f"{server} did not take {selection} in 30 s: {self._log_of(server)}")
        if process.poll() is not None:
            raise DesktopError(f"{server} ended with {process.returncode}: {self._log_of(server)}")

    def _log_of(self, name):
        with open(os.path.join(self.folder, name + ".log"), errors="replace") as log:
            return log.read()[-2000:]

    def _spawn(self, name, command, **options):
        with open(os.path.join(self.folder, name + ".log"), "wb") as log:
            self._servers.append(subprocess.Popen(
                command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                **options))

    # -- what a program started here gets -------------------------------------

    @property
    def config_home(self):
        return os.path.join(self.folder, "config")

    def _base_environment(self):
        keep = {name: os.environ[name] for name in ("PATH", "LANG", "LC_ALL", "TZ")
                if name in os.environ}
        keep.setdefault("LANG", "C.UTF-8")
        keep.update({
            "HOME": os.path.join(self.folder, "home"),
            "XDG_CONFIG_HOME": self.config_home,
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            # Nothing listens there: a power-off request cannot reach logind.
            "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=" + os.path.join(self.folder, "no-system-bus"),
        })
        return keep

    def environment(self, **extra):
        environment = self._base_environment()
        environment.update({
            "DISPLAY": self.display,
            "DBUS_SESSION_BUS_ADDRESS": getattr(self, "session_bus", "disabled:"),
            "QT_QPA_PLATFORM": "xcb",
        })
        environment.update(extra)
        return environment

    def write_settings(self, values):
        """Writes the program's settings file with the given values, in order."""
        folder = os.path.join(self.config_home, "Zelvar")
        os.makedirs(folder, exist_ok=True)
        lines = ["REGEDIT4", "", r"[HKEY_CURRENT_USER\software\Zelvar]"]
        lines += [f'"{name}"="{value}"' for name, value in values.items()]
        with open(os.path.join(folder, "user.reg"), "w", encoding="utf-8") as settings:
            settings.write("\r\n".join(lines) + "\r\n")

    def settings_file(self):
        return os.path.join(self.config_home, "Zelvar", "user.reg")

    # -- looking at windows ---------------------------------------------------

    def x(self, *command):
        return subprocess.run(list(command), env=self.environment(), capture_output=True,
                              text=True).stdout

    def managed_windows(self):
        """The windows the window manager lists as the desktop's windows (not
        the tray icons, menus or the program's hidden helper windows)."""
        listing = self.x("xprop", "-root", "-notype", "_NET_CLIENT_LIST")
        if "#" not in listing:
            return set()
        return {int(window.strip(), 16) for window in listing.split("#", 1)[1].split(",")}

    def mapped_windows_of(self, pid):
        return {int(window) for window in
                self.x("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()}

    def visible_windows_of(self, pid):
        """The ids of the process's mapped windows that the window manager manages."""
        mapped = self.mapped_windows_of(pid)
        return sorted(mapped & self.managed_windows()) if mapped else []

    def tray_icons_of(self, pid):
        """The process's mapped windows that the window manager leaves alone:
        with a tray host running, its tray icons."""
        mapped = self.mapped_windows_of(pid)
        return sorted(mapped - self.managed_windows()) if mapped else []

    def close_window(self, window):
        """Asks the window manager to close the window, as its close button does."""
        subprocess.run(["wmctrl", "-i", "-c", hex(window)], env=self.environment(), check=True)

    # -- tear-down ------------------------------------------------------------

    def __exit__(self, *exception):
        for server in reversed(self._servers):
            end_process(server)
        self._servers = []
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
        return False


def end_process(process, timeout=5):
    """Ends a process (Popen or pid) by its id: SIGTERM, then SIGKILL."""
    pid = process if isinstance(process, int) else process.pid
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    if isinstance(process, int):
        deadline = time.monotonic() + timeout
        while _alive(pid) and time.monotonic() < deadline:
            time.sleep(0.01)
        if _alive(pid):
            os.kill(pid, signal.SIGKILL)
        return
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def _alive(pid):
    # A forked daemon is not our child, so it cannot be waited for; a zombie
    # would still answer kill 0, hence the look at its state.
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):
        return False
