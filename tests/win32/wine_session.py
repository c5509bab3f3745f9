#!/usr/bin/python3
"""A Wine session for the Windows edition's tests, made afresh for each run.

    wine_session.py setup FOLDER              # X server, prefix, fonts, wineserver
    wine_session.py run FOLDER PROGRAM ARGS   # one program in the session
    wine_session.py run FOLDER --own-desktop LAUNCHER PROGRAM ARGS
                                              # one on a Wine desktop of its own
    wine_session.py cleanup FOLDER            # ends it all and removes FOLDER

A session is the desktop of the Linux edition's tests (zelvar_desktop.py's
Desktop: the X server, the window manager, the tray, the environment, the
list of what it started and its end) with what Wine alone needs on top: a
fresh WINEPREFIX in FOLDER and its boot, a wineserver, the fonts of
fonts-wine, and the launches that Wine could not set up started again.

The test run's session is a CTest fixture: "setup" makes it once (Xvfb with
openbox, the prefix, a wineserver that stays until the end) and detaches it,
every test program runs in it through "run --own-desktop", the CMake
emulator of the test programs, on a Wine desktop of its own that the
launcher (tests/win32/support/own_desktop.cpp) makes, where no other program
and no window manager moves the activation; "cleanup" attaches to it and
ends it. A test that needs a session of its own (the power-off, which ends
every program of its session, the tests on a desktop) uses WineSession
directly.

The window manager is there because Wine waits up to two seconds for one
each time it hides a window on the X server's own desktop, a message box for
instance; on a desktop of its own Wine manages the windows itself.

Every process gets WINEDEBUG=-all,err+virtual (only Wine's own word that
it could not set a process up), the desktop's home and XDG folders, no
session bus, a system bus address where nothing listens, and no Wine helpers
that would reach out of the session: no browser (winebrowser), no desktop
entries in the home (winemenubuilder), no Mono or Gecko installers, no sound
drivers (every message box would wait for the sound system first). Wine's
helper processes (wineserver, services, explorer) outlive the programs that
start them, so no process here writes into a pipe of the caller: their output
goes to files, and "run" hands a program's output on once it has ended.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "integration"))
from zelvar_desktop import Desktop, HarnessError, with_changes  # noqa: E402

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


class SessionError(HarnessError):
    pass


class WineSession(Desktop):
    # The commands, by name: a test of the session's own rules puts stand-ins
    # in their place.
    wine = "wine"
    wineserver = "wineserver"

    def __init__(self, folder):
        super().__init__(screen=SCREEN, folder=folder)
        os.mkdir(self.prefix, 0o700)
        # wineserver keeps its socket in a folder below TMPDIR: a short one
        # of the session's own, since a socket's path has at most 107 bytes.
        self.temporary = tempfile.mkdtemp(prefix="zelvar-wine-")
        self._save()

    def _take(self, folder, screen):
        super()._take(folder, screen)
        self.prefix = os.path.join(folder, "prefix")
        self.temporary = None

    def _state(self):
        return dict(super()._state(), temporary=self.temporary)

    def _restore(self, state):
        super()._restore(state)
        self.temporary = state.get("temporary")

    # -- the environment -------------------------------------------------

    def _inherited_environment(self):
        """Nothing of this process's own Wine, nor of its XDG folders."""
        return {name: value for name, value in super()._inherited_environment().items()
                if not name.startswith(("WINE", "XDG_"))}

    def environment(self, extra=None):
        env = super().environment()
        env.update({"WINEPREFIX": self.prefix, "WINEDEBUG": WINEDEBUG,
                    "WINEDLLOVERRIDES": DLL_OVERRIDES})
        if self.temporary:
            env["TMPDIR"] = self.temporary
        return with_changes(env, extra)

    # -- making and ending the session ------------------------------------

    def start(self, persistent=True, fonts=True, tray=False):
        """The X server with openbox, and with tray a full-width trayer as
        the notification area, started before Wine so that Explorer docks
        the icons into it; then the prefix's boot and the fonts. persistent:
        a wineserver that stays until the end rather than one that ends
        with the session's last program."""
        if tray:
            self.tray(full_width=True)
        else:
            self.window_manager()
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
                    self._call([self.wineserver, "-p"], "wineserver", START_TIMEOUT)
                # Plain wineboot: on a prefix that does not exist yet Wine
                # runs the first boot by itself, and "wineboot -i" would boot
                # it a second time, with a second services.exe. The two then
                # keep stopping each other's RpcSs, and every program that
                # uses COM (a shortcut, an installer) waits ten seconds for it.
                self._call([self.wine, "wineboot"], "wineboot", BOOT_TIMEOUT)
                return
            except SessionError as error:
                if attempt == BOOT_ATTEMPTS:
                    raise
                sys.stderr.write("wine_session: %s; booting a fresh prefix again\n" % error)
                self._end_wine()
                shutil.rmtree(self.prefix, ignore_errors=True)
                os.makedirs(self.prefix, mode=0o700)

    def _call(self, argv, name, timeout):
        with open(self._log_path(name), "ab") as log:
            code = subprocess.call(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   env=self.environment(), timeout=timeout)
        if code != 0:
            raise SessionError("%s answered %d; see %s" % (" ".join(argv), code,
                                                          self._log_path(name)))

    def _end_wine(self):
        """Ends every Wine process of the session and waits for the wineserver."""
        subprocess.call([self.wineserver, "-k"], stdin=subprocess.DEVNULL,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                        env=self.environment(), timeout=END_TIMEOUT * 3)
        self.wait_for_wineserver_exit(END_TIMEOUT)

    def wait_for_wineserver_exit(self, timeout):
        """True once the session's wineserver has ended by itself."""
        try:
            subprocess.call([self.wineserver, "-w"], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=self.environment(), timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def _end(self):
        """Wine's processes first, every one of the prefix at once; then the
        desktop's programs and pieces, and the short temporary folder."""
        if os.path.isdir(self.prefix) and self.temporary:
            self._end_wine()
        super()._end()
        if self.temporary and os.path.basename(self.temporary).startswith("zelvar-wine-"):
            shutil.rmtree(self.temporary, ignore_errors=True)

    # -- programs ----------------------------------------------------------

    def start_program(self, argv, name):
        """A program in the background, its output in the log of that name,
        answered once Wine has set its process up or it has ended. A process
        that Wine could not set up (NOT_STARTED) never ran: its words go
        from the log, and the program is started again."""
        path = self._log_path(name)
        attempt = 1
        while True:
            before = os.path.getsize(path) if os.path.exists(path) else 0
            program = self._launch([self.wine] + list(argv), name, self.environment())
            if _is_set_up(program.popen) or attempt == LAUNCH_ATTEMPTS:
                return program
            with open(path, "rb") as log:
                log.seek(before)
                said = log.read()
            if not _never_ran(program.popen.returncode, said):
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
                code = subprocess.call([self.wine] + list(argv), stdin=subprocess.DEVNULL,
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
        session.detach()
        print("Wine session on %s in %s" % (session.display, session.prefix))
        return 0
    if command == "cleanup":
        WineSession.attach(folder).close()
        return 0
    if not os.path.exists(os.path.join(folder, WineSession.STATE)):
        sys.stderr.write("no Wine session in %s: the fixture wine_session_setup makes it\n"
                         % folder)
        return 2
    argv = arguments[2:]
    if argv[:1] == ["--own-desktop"] and len(argv) >= 3:
        # The launcher, then the program by its Windows path.
        argv = [argv[1], windows_path(argv[2])] + argv[3:]
    code, output = WineSession.attach(folder).run(argv)
    sys.stdout.buffer.write(output)
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
