#!/usr/bin/python3
"""A Wine session for the Windows edition's tests, made afresh for each run.

    wine_session.py setup FOLDER              # X server, prefix, fonts, wineserver
    wine_session.py run FOLDER PROGRAM ARGS   # one program in the session
    wine_session.py run FOLDER --own-desktop LAUNCHER PROGRAM ARGS
                                              # one on a Wine desktop of its own
    wine_session.py cleanup FOLDER            # ends it all and removes FOLDER

The test run's session is a CTest fixture: "setup" makes it once (Xvfb on a
free display with openbox, a fresh WINEPREFIX in FOLDER with the fonts of fonts-wine, a
wineserver that stays until the end), every test program runs in it through
"run --own-desktop", the CMake emulator of the test programs, on a Wine
desktop of its own that the launcher (tests/win32/support/own_desktop.cpp)
makes, where no other program and no window manager moves the activation;
"cleanup" ends it. A test that needs a session of its own (the power-off,
which ends every program of its session, the tests on a desktop) uses
WineSession directly.

The window manager is there because Wine waits up to two seconds for one
each time it hides a window on the X server's own desktop, a message box for
instance; on a desktop of its own Wine manages the windows itself.

Every process gets WINEDEBUG=-all,err+virtual (only Wine's own word that
it could not set a process up), a home and XDG folders inside FOLDER, no
session bus, a system bus address where nothing listens, and no Wine helpers
that would reach out of the session: no browser (winebrowser), no desktop
entries in the home (winemenubuilder), no Mono or Gecko installers, no sound
drivers (every message box would wait for the sound system first). Wine's
helper processes (wineserver, services, explorer) outlive the programs that
start them, so no process here writes into a pipe of the caller: their output
goes to files, and "run" hands a program's output on once it has ended.
"""

import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The display numbers are chosen as for the Linux edition's desktops.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "integration"))
import x_display_numbers  # noqa: E402

WINE = "wine"
WINESERVER = "wineserver"
WINE_FONTS = "/usr/share/wine/fonts"
SCREEN = "1024x768x24"
START_TIMEOUT = 20.0
BOOT_TIMEOUT = 180.0
BOOT_ATTEMPTS = 3
LAUNCH_ATTEMPTS = 3
# Now and then, with many sessions busy at once, a new Wine process finds
# the fixed address of its shared user data taken and cannot set itself up.
# It then ends with 1 and nothing more said, or with 53 (0xC0000135 cut to a
# byte) when it was to boot the prefix, or it hands the program to start.exe,
# which fails with 1. Wine's error is the one kept of its debug output.
WINEDEBUG = "-all,err+virtual"
SHARED_USER_DATA = "7ffe0000-7ffe1000 r--s"
NOT_STARTED = ((None, b"failed to map the shared user data"),
               (53, b"wine: failed to open"), (53, b"wine: could not load kernel32.dll"),
               (1, b"ShellExecuteEx failed"))
END_TIMEOUT = 10.0
POLL_SECONDS = 0.01
DLL_OVERRIDES = ("mscoree,mshtml=;winemenubuilder.exe=d;winebrowser.exe=d;"
                 "winealsa.drv,winepulse.drv,wineoss.drv=d")


class SessionError(RuntimeError):
    pass


def _is_gone(pid):
    """True when pid has ended; a zombie counts as ended."""
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return True


def _command_name(pid):
    try:
        with open("/proc/%d/comm" % pid, encoding="utf-8") as comm:
            return comm.read().strip()
    except (FileNotFoundError, ProcessLookupError):
        return ""


def _end_pid(pid):
    """Ends pid by its id: SIGTERM, then SIGKILL if it does not go."""
    for number in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + END_TIMEOUT
        while time.monotonic() < deadline:
            if _is_gone(pid):
                return
            time.sleep(POLL_SECONDS)


def _has_selection_owner(display, selection):
    """Whether a client owns the X selection; no command-line tool tells, and
    libX11 is there anyway with the X server."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetSelectionOwner.restype = ctypes.c_ulong
    xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        raise SessionError("cannot connect to the X server " + display)
    try:
        return bool(xlib.XGetSelectionOwner(
            connection, xlib.XInternAtom(connection, selection.encode(), 0)))
    finally:
        xlib.XCloseDisplay(connection)


class WineSession:
    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.prefix = os.path.join(self.folder, "prefix")
        self.logs = os.path.join(self.folder, "logs")
        self.state_path = os.path.join(self.folder, "session.json")
        self.display = None
        self.pids = {}
        # wineserver keeps its socket in a folder below TMPDIR: a short one
        # of the session's own, since a socket's path has at most 107 bytes.
        self.temporary = None

    # -- the environment -------------------------------------------------

    def environment(self):
        env = {name: value for name, value in os.environ.items()
               if not name.startswith(("WINE", "DISPLAY", "WAYLAND", "XAUTHORITY", "XDG_"))}
        env.update({
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": WINEDEBUG,
            "WINEDLLOVERRIDES": DLL_OVERRIDES,
            "HOME": os.path.join(self.folder, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "home", ".config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "home", ".cache"),
            "XDG_DATA_HOME": os.path.join(self.folder, "home", ".local", "share"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=" + os.path.join(self.folder, "no-system-bus"),
        })
        if self.display:
            env["DISPLAY"] = self.display
        if self.temporary:
            env["TMPDIR"] = self.temporary
        return env

    def _log(self, name):
        return open(os.path.join(self.logs, name), "ab")

    # -- making and ending the session ------------------------------------

    def start(self, persistent=True, fonts=True, tray=False):
        """A fresh session; what an earlier run left in the folder goes first.
        With tray, a full-width trayer as the notification area, started
        before Wine so that Explorer docks the icons into it."""
        if os.path.exists(self.folder):
            WineSession.load(self.folder, missing_ok=True).close()
        for sub in ("prefix", "logs", "home", "runtime"):
            os.makedirs(os.path.join(self.folder, sub), mode=0o700, exist_ok=True)
        # Saved at each step, so that a clean-up after a failed start finds
        # what was started.
        self.temporary = tempfile.mkdtemp(prefix="zelvar-wine-")
        self._save()
        self._start_x_server()
        self._save()
        self._start_window_manager()
        self._save()
        if tray:
            self._start_tray()
            self._save()
        self._boot(persistent)
        if fonts:
            # Wine does not look into /usr/share/wine/fonts by itself.
            target = os.path.join(self.prefix, "drive_c", "windows", "Fonts")
            os.makedirs(target, exist_ok=True)
            for name in os.listdir(WINE_FONTS):
                shutil.copy(os.path.join(WINE_FONTS, name), target)
        return self

    def _boot(self, persistent):
        """The wineserver and the prefix's first boot. With many sessions
        booting at once on a busy machine, Wine now and then fails to start
        wineboot in the fresh prefix at all (NOT_STARTED, within a second).
        The boot is the harness's own, so it is tried again in a fresh
        prefix, and says so on stderr."""
        for attempt in range(1, BOOT_ATTEMPTS + 1):
            try:
                if persistent:
                    # Started first, so that the boot and every program use
                    # it: the programs then start in a fraction of a second.
                    self._call([WINESERVER, "-p"], "wineserver.log", START_TIMEOUT)
                # Plain wineboot: on a prefix that does not exist yet Wine
                # runs the first boot by itself, and "wineboot -i" would boot
                # it a second time, with a second services.exe. The two then
                # keep stopping each other's RpcSs, and every program that
                # uses COM (a shortcut, an installer) waits ten seconds for it.
                self._call([WINE, "wineboot"], "wineboot.log", BOOT_TIMEOUT)
                return
            except SessionError as error:
                if attempt == BOOT_ATTEMPTS:
                    raise
                sys.stderr.write("wine_session: %s; booting a fresh prefix again\n" % error)
                self._end_wine()
                shutil.rmtree(self.prefix, ignore_errors=True)
                os.makedirs(self.prefix, mode=0o700)

    def _end_wine(self):
        """Ends every Wine process of the session and waits for the wineserver."""
        subprocess.call([WINESERVER, "-k"], stdin=subprocess.DEVNULL,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                        env=self.environment(), timeout=END_TIMEOUT * 3)
        self.wait_for_wineserver_exit(END_TIMEOUT)

    def _start_x_server(self):
        def launch(display, fd):
            with self._log("xvfb.log") as log:
                xvfb = subprocess.Popen(
                    ["Xvfb", display, "-displayfd", str(fd), "-screen", "0", SCREEN,
                     "-nolisten", "tcp", "-nolisten", "unix", "-nolock", "-noreset"],
                    stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(fd,),
                    env=self.environment(), start_new_session=True)
            self.pids["Xvfb"] = xvfb.pid
            return xvfb

        def log():
            try:
                with open(os.path.join(self.logs, "xvfb.log"), encoding="utf-8",
                          errors="replace") as said:
                    return said.read()
            except FileNotFoundError:
                return ""

        try:
            _, self.display = x_display_numbers.start_on_a_free_display(launch, log,
                                                                        START_TIMEOUT)
        except x_display_numbers.NoDisplay as error:
            raise SessionError(str(error)) from None

    def _start_window_manager(self):
        with self._log("openbox.log") as log:
            openbox = subprocess.Popen(["openbox", "--sm-disable"], stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=log, env=self.environment(),
                                       start_new_session=True)
        self.pids["openbox"] = openbox.pid
        deadline = time.monotonic() + START_TIMEOUT
        while b"window id" not in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.environment(),
                stdin=subprocess.DEVNULL, capture_output=True, check=False).stdout:
            if openbox.poll() is not None or time.monotonic() > deadline:
                raise SessionError("openbox did not come up; see openbox.log")
            time.sleep(POLL_SECONDS)

    def _start_tray(self):
        # Full width: with --widthtype request Wine's icons dock blank and
        # lose their clicks.
        with self._log("trayer.log") as log:
            trayer = subprocess.Popen(["trayer", "--edge", "top", "--align", "right",
                                       "--height", "24"], stdin=subprocess.DEVNULL,
                                      stdout=log, stderr=log, env=self.environment(),
                                      start_new_session=True)
        self.pids["trayer"] = trayer.pid
        deadline = time.monotonic() + START_TIMEOUT
        while not _has_selection_owner(self.display, "_NET_SYSTEM_TRAY_S0"):
            if trayer.poll() is not None or time.monotonic() > deadline:
                raise SessionError("trayer did not take the tray; see trayer.log")
            time.sleep(POLL_SECONDS)

    def _call(self, argv, log_name, timeout):
        with self._log(log_name) as log:
            code = subprocess.call(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   env=self.environment(), timeout=timeout)
        if code != 0:
            raise SessionError("%s answered %d; see %s" % (" ".join(argv), code,
                                                          os.path.join(self.logs, log_name)))

    def _save(self):
        with open(self.state_path, "w", encoding="utf-8") as state:
            json.dump({"display": self.display, "pids": self.pids,
                       "temporary": self.temporary}, state)

    @classmethod
    def load(cls, folder, missing_ok=False):
        session = cls(folder)
        try:
            with open(session.state_path, encoding="utf-8") as state:
                saved = json.load(state)
        except FileNotFoundError:
            if not missing_ok:
                raise SessionError("no Wine session in %s: the fixture wine_session_setup "
                                   "makes it" % folder)
            return session
        session.display = saved["display"]
        session.pids = saved["pids"]
        session.temporary = saved.get("temporary")
        return session

    def wait_for_wineserver_exit(self, timeout):
        """True once the session's wineserver has ended by itself."""
        try:
            subprocess.call([WINESERVER, "-w"], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=self.environment(), timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def close(self):
        """Ends every Wine process of the session, the X server, and removes it."""
        if os.path.isdir(self.prefix):
            self._end_wine()
        # A saved id is ended only while it still is the program started.
        for name in ("trayer", "openbox", "Xvfb"):
            pid = self.pids.get(name)
            if pid and _command_name(pid) == name:
                _end_pid(pid)
        if self.temporary and os.path.basename(self.temporary).startswith("zelvar-wine-"):
            shutil.rmtree(self.temporary, ignore_errors=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    # -- programs ----------------------------------------------------------

    def start_program(self, argv, log_name):
        """A program in the background, its output going to a log file,
        answered once Wine has set its process up or it has ended. A process
        that Wine could not set up (NOT_STARTED) never ran: its words go
        from the log, and the program is started again."""
        path = os.path.join(self.logs, log_name)
        attempt = 1
        while True:
            before = os.path.getsize(path) if os.path.exists(path) else 0
            with self._log(log_name) as log:
                program = subprocess.Popen([WINE] + list(argv), stdin=subprocess.DEVNULL,
                                           stdout=log, stderr=log, env=self.environment())
            if _is_set_up(program) or attempt == LAUNCH_ATTEMPTS:
                return program
            with open(path, "rb") as log:
                log.seek(before)
                said = log.read()
            if not _never_ran(program.returncode, said):
                return program
            os.truncate(path, before)
            _say_not_started(argv)
            attempt += 1

    def run(self, argv, timeout=None):
        """Runs a program to its end; answers its exit code and its output.
        A program that Wine could not start at all (NOT_STARTED) never ran,
        so it is started again; a program that is not there fails each time."""
        attempt = 1
        while True:
            with tempfile.TemporaryFile(dir=self.logs) as output:
                code = subprocess.call([WINE] + list(argv), stdin=subprocess.DEVNULL,
                                       stdout=output, stderr=subprocess.STDOUT,
                                       env=self.environment(), timeout=timeout)
                output.seek(0)
                said = output.read()
            if not _never_ran(code, said) or attempt == LAUNCH_ATTEMPTS:
                return code, said
            _say_not_started(argv)
            attempt += 1


def windows_path(path):
    """A path of this machine as Wine's programs name it (drive Z:)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def _never_ran(code, said):
    return code != 0 and any(failed in (None, code) and words in said
                             for failed, words in NOT_STARTED)


def _say_not_started(argv):
    sys.stderr.write("wine_session: Wine did not start %s; starting it again\n" % argv[0])
    time.sleep(POLL_SECONDS * 10)


def _is_set_up(program):
    """Waits until Wine has set up the program's process, which has then
    mapped its shared user data; False when the process ends first. The
    wine script execs the loader, so the process keeps the script's id."""
    deadline = time.monotonic() + START_TIMEOUT
    while time.monotonic() < deadline:
        try:
            with open("/proc/%d/maps" % program.pid, encoding="utf-8") as maps:
                if any(line.startswith(SHARED_USER_DATA) for line in maps):
                    return True
        except (FileNotFoundError, ProcessLookupError):
            pass
        if program.poll() is not None:
            return False
        time.sleep(POLL_SECONDS)
    return True  # neither: the test that waits for the program will tell


def main(arguments):
    if len(arguments) < 2 or arguments[0] not in ("setup", "run", "cleanup"):
        sys.stderr.write(__doc__)
        return 2
    command, folder = arguments[0], arguments[1]
    if command == "setup":
        session = WineSession(folder).start()
        print("Wine session on %s in %s" % (session.display, session.prefix))
        return 0
    if command == "cleanup":
        WineSession.load(folder, missing_ok=True).close()
        return 0
    argv = arguments[2:]
    if argv[:1] == ["--own-desktop"] and len(argv) >= 3:
        # The launcher, then the program by its Windows path.
        argv = [argv[1], windows_path(argv[2])] + argv[3:]
    code, output = WineSession.load(folder).run(argv)
    sys.stdout.buffer.write(output)
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
