"""The desktops that users run, as one table: each stack is a window manager
and a tray host as Debian packages them, started headless on a private
desktop (Xvfb, a session bus that starts services on demand, a private system
bus with the fake login1), with the settings that make them start without a
first-run question.

    stack = STACKS["xfce"](desktop)
    stack.window_manager()      # xfwm4, ready once it owns WM_S0
    stack.tray()                # xfce4-panel with its tray
    stack.end_tray(); stack.tray()
    stack.activate(program)     # what a click on the icon sends
    stack.choose(program, "Obnoviť")

A StatusNotifier stack is driven through D-Bus as its panel drives the item
(Activate for a click, the menu's "clicked" event), an XEmbed stack through
X as a user clicks (a double click on the docked icon, the right button and
the keys of the menu).
"""
import os

from status_notifier import (busctl_data, call_item, choose, host_registered, listed, item_of,
                             registered_items, wait_registered)
from screen_image import ScreenImage
from tray_host import TrayDesktop
from tray_pictures import RED, YELLOW, near
from zelvar_desktop import PYTHON, START_TIMEOUT, HarnessError, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
ICON = "Zelvar"
# The panels of these stacks stand at the top of the screen.
PANEL_ROWS = 48
# The icon's two pictures, and enough pixels of one to say that it is there.
PICTURES = (RED, YELLOW)
PICTURE_PIXELS = 20
# What GNOME Shell writes once its start-up is over, the overview shown; and
# how long that may take it, drawing its start-up in software on a busy
# machine.
STARTED = "GNOME Shell started at"
SHELL_START_TIMEOUT = 90.0
# Keys that pick an item of the XEmbed tray's menu just opened.
MENU_KEYS = {"Obnoviť": ["Down", "Return"], "Koniec": ["Up", "Return"]}


class Stack:
    """A window manager and a tray host on a desktop."""

    name = None
    window_manager_name = None

    def __init__(self, desktop):
        self.desktop = desktop
        self.x = TrayDesktop(desktop)
        self.trays = 0

    def environment(self, extra=None):
        return self.desktop.environment(extra)

    def start(self, name, argv, extra=None):
        return self.desktop._start(name, argv, env=self.environment(extra))

    def window_manager_argv(self):
        raise NotImplementedError

    def window_manager(self):
        """Starts the window manager, ready once it owns WM_S0."""
        if self.window_manager_name not in self.desktop._servers:
            self.start(self.window_manager_name, self.window_manager_argv())
            self.desktop._wait_for_selection(self.window_manager_name, "WM_S0")

    def start_window_manager_now(self):
        """Starts the window manager without waiting for it."""
        self.start(self.window_manager_name, self.window_manager_argv())

    def tray(self):
        raise NotImplementedError

    def end_tray(self):
        raise NotImplementedError

    def tray_shows_icon(self, program):
        raise NotImplementedError

    def icons(self, program):
        """How many icons of the program's kind the tray holds."""
        raise NotImplementedError

    def activate(self, program):
        """A click on the icon, as the tray host reports it."""
        raise NotImplementedError

    def choose(self, program, label):
        """An entry of the icon's menu."""
        raise NotImplementedError


class StatusNotifierStack(Stack):
    """A tray host that speaks StatusNotifierItem: driven through D-Bus. The
    icon is shown once its picture is in the panel at the top of the screen:
    a host draws it after it has read it, and the program counts the icon as
    shown from that read on."""

    def tray_shows_icon(self, program):
        return (host_registered(self.desktop) and listed(self.desktop, item_of(program))
                and icon_in_panel(self.desktop))

    def wait_for_icon(self, program):
        return wait_registered(self.desktop, program)

    def icons(self, program):
        return len(registered_items(self.desktop))

    def activate(self, program):
        call_item(self.desktop, item_of(program), "Activate", "ii", 0, 0)

    def choose(self, program, label):
        choose(self.desktop, item_of(program), label)

    def _panel(self, name, argv, extra=None):
        self.trays += 1
        process = self.start("%s-%d" % (name, self.trays), argv, extra)
        wait_until(lambda: host_registered(self.desktop) or process.popen.poll() is not None,
                   START_TIMEOUT, "the StatusNotifier host of " + name)
        if process.popen.poll() is not None:
            raise HarnessError("%s ended:\n%s" % (name, process.log()))
        self.panel = process

    def end_tray(self):
        self.panel.end()


class Xfce(StatusNotifierStack):
    """xfwm4 with xfce4-panel, whose tray plugin is the watcher and the host.
    xfconfd, which both read their settings from, is started by the bus."""

    name = "xfce"
    window_manager_name = "xfwm4"

    def window_manager_argv(self):
        return ["xfwm4", "--compositor=off", "--sm-client-disable"]

    def tray(self):
        self.window_manager()
        self._panel("xfce4-panel", ["xfce4-panel", "--disable-wm-check"])

    def end_tray(self):
        # The panel's plugins are processes of their own: the watcher goes
        # with the panel.
        super().end_tray()
        wait_until(lambda: not host_registered(self.desktop), START_TIMEOUT, "the panel gone")


class Plasma(StatusNotifierStack):
    """kwin_x11 with kded5, which keeps the StatusNotifierWatcher, and the
    panel's host beside it (sni_watcher.py host, as plasmashell registers
    and reads the items). The watcher stays when the host goes, and still
    says that a host is registered."""

    name = "plasma"
    window_manager_name = "kwin_x11"

    def window_manager_argv(self):
        return ["kwin_x11", "--replace"]

    def environment(self, extra=None):
        return self.desktop.environment(dict({"QT_QUICK_BACKEND": "software",
                                              "LIBGL_ALWAYS_SOFTWARE": "1"}, **(extra or {})))

    def watcher(self):
        if "kded5" not in self.desktop._servers:
            self.start("kded5", ["kded5"])
            wait_until(lambda: busctl_ok(self.desktop, "org.kde.kded5"), START_TIMEOUT, "kded5")
            busctl_data(self.desktop, "call", "org.kde.kded5", "/kded", "org.kde.kded5",
                        "loadModule", "s", "statusnotifierwatcher")

    def tray(self):
        self.window_manager()
        self.watcher()
        self.trays += 1
        self.panel = self.start("plasma-host-%d" % self.trays,
                                [PYTHON, os.path.join(HERE, "sni_watcher.py"), "host"])
        wait_until(lambda: "host ready" in self.panel.log() or self.panel.popen.poll() is not None,
                   START_TIMEOUT, "the panel's host")
        if self.panel.popen.poll() is not None:
            raise HarnessError("the host ended:\n" + self.panel.log())

    def tray_shows_icon(self, program):
        return self.panel.popen.poll() is None and "shown " + item_of(program) in self.panel.log()


class Gnome(StatusNotifierStack):
    """GNOME Shell on X11 with the AppIndicator extension, which is the
    watcher and the host; its settings in a key file, so that no dconf
    service is needed. The tray goes and comes with the extension."""

    name = "gnome"
    window_manager_name = "gnome-shell"
    EXTENSION = "ubuntu-appindicators@ubuntu.com"

    def environment(self, extra=None):
        return self.desktop.environment(dict({"XDG_CURRENT_DESKTOP": "GNOME",
                                              "GSETTINGS_BACKEND": "keyfile"}, **(extra or {})))

    def window_manager_argv(self):
        folder = os.path.join(self.desktop.config_home, "glib-2.0", "settings")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "keyfile"), "w", encoding="utf-8") as settings:
            settings.write("[org/gnome/shell]\nenabled-extensions=['%s']\n"
                           "welcome-dialog-last-shown-version='999'\n" % self.EXTENSION)
        return ["gnome-shell", "--x11", "--replace"]

    def window_manager(self):
        """GNOME Shell, ready once its start-up is over and the user has left
        the overview that a session starts in: in the overview a window is
        shown as a picture among the others, and no window minimizes."""
        if self.window_manager_name in self.desktop._servers:
            return
        super().window_manager()
        shell = self.desktop._servers[self.window_manager_name]
        wait_until(lambda: STARTED in shell.log() or shell.popen.poll() is not None,
                   SHELL_START_TIMEOUT, "GNOME Shell's start-up")
        if shell.popen.poll() is not None:
            raise HarnessError("gnome-shell ended:\n" + shell.log())
        # What Escape does there.
        busctl_data(self.desktop, "set-property", "org.gnome.Shell", "/org/gnome/Shell",
                    "org.gnome.Shell", "OverviewActive", "b", "false")
        wait_until(lambda: not self._overview_active(), START_TIMEOUT, "the overview left")

    def _overview_active(self):
        return busctl_data(self.desktop, "get-property", "org.gnome.Shell", "/org/gnome/Shell",
                           "org.gnome.Shell", "OverviewActive")

    def tray(self):
        self.window_manager()
        if self.trays:
            self._extension("EnableExtension")
        self.trays += 1
        wait_until(lambda: host_registered(self.desktop), START_TIMEOUT, "the extension's host")

    def end_tray(self):
        self._extension("DisableExtension")
        wait_until(lambda: not host_registered(self.desktop), START_TIMEOUT, "the extension off")

    def host_errors(self):
        """The errors that the extension met in the answers of the bus, as
        the shell logs them."""
        shell = self.desktop._servers[self.window_manager_name]
        return [line for line in shell.log().splitlines()
                if "JS ERROR" in line and "DBus.Error" in line]

    def _extension(self, method):
        busctl_data(self.desktop, "call", "org.gnome.Shell", "/org/gnome/Shell",
                    "org.gnome.Shell.Extensions", method, "s", self.EXTENSION)


class Lxqt(StatusNotifierStack):
    """lxqt-panel with its StatusNotifier plugin (the watcher and the host),
    under openbox, as LXQt runs by default."""

    name = "lxqt"
    window_manager_name = "openbox"

    def window_manager_argv(self):
        return ["openbox", "--sm-disable"]

    def tray(self):
        self.window_manager()
        folder = os.path.join(self.desktop.config_home, "lxqt")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "panel.conf"), "w", encoding="utf-8") as conf:
            conf.write("panels=panel1\n\n[panel1]\nplugins=taskbar,statusnotifier\n"
                       "position=Top\ndesktop=0\n\n[taskbar]\ntype=taskbar\n\n"
                       "[statusnotifier]\ntype=statusnotifier\nalignment=Right\n")
        self._panel("lxqt-panel", ["lxqt-panel"])

    def end_tray(self):
        super().end_tray()
        wait_until(lambda: not host_registered(self.desktop), START_TIMEOUT, "the panel gone")


class XEmbedStack(Stack):
    """A window manager with an XEmbed tray: a double click on the docked
    icon restores, the right button opens the menu. The session bus has no
    StatusNotifier watcher, so that the icon docks there."""

    # The tray's window that the icons are docked in, by its title.
    tray_title = None

    def tray_argv(self):
        raise NotImplementedError

    def tray(self):
        self.window_manager()
        self.trays += 1
        name = "%s-%d" % (self.tray_argv()[0], self.trays)
        self.panel = self.start(name, self.tray_argv())
        self.desktop._wait_for_selection(name, "_NET_SYSTEM_TRAY_S0")

    def end_tray(self):
        self.panel.end()

    def docked(self):
        return self.x.icons(ICON, self.tray_title)

    def tray_shows_icon(self, program):
        return self.panel.popen.poll() is None and bool(self.docked())

    def wait_for_icon(self, program):
        return wait_until(lambda: next(iter(self.docked()), None), START_TIMEOUT,
                          "the icon in " + self.tray_argv()[0])

    def icons(self, program):
        return len(self.docked())

    def activate(self, program):
        self.x.double_click(self.wait_for_icon(program))

    def choose(self, program, label):
        icon = self.wait_for_icon(program)
        # Two presses at one spot in quick succession would be a double click.
        self.menus = getattr(self, "menus", 0) + 1
        self.x.right_click(icon, *((11, 11) if self.menus % 2 else (5, 5)))
        wait_until(lambda: self.x.viewable_top_levels(ICON), START_TIMEOUT, "the menu")
        self.x.x("xdotool", "key", *MENU_KEYS[label])


class OpenboxTrayer(XEmbedStack):
    """openbox with trayer, a panel of XEmbed icons at the top."""

    name = "openbox-trayer"
    window_manager_name = "openbox"
    tray_title = "panel"

    def window_manager_argv(self):
        return ["openbox", "--sm-disable"]

    def tray_argv(self):
        return ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                "--height", "24"]


class WindowMaker(XEmbedStack):
    """Window Maker with wmsystemtray, its dock application for XEmbed icons
    (an application icon in the lower left corner). Window Maker owns no
    WM_S0: it is ready once it names its check window. It marks a window
    that its program hides Withdrawn, as xfwm4 does."""

    name = "windowmaker"
    window_manager_name = "wmaker"
    tray_title = "wmsystemtray"

    def window_manager_argv(self):
        return ["wmaker"]

    def window_manager(self):
        if self.window_manager_name not in self.desktop._servers:
            process = self.start(self.window_manager_name, self.window_manager_argv())
            wait_until(lambda: self.x.supporting_window_manager() or
                       process.popen.poll() is not None, START_TIMEOUT, "Window Maker")
            if process.popen.poll() is not None:
                raise HarnessError("wmaker ended:\n" + process.log())

    def tray_argv(self):
        return ["wmsystemtray"]


def pictures_in_panel(desktop):
    """Which of the icon's two pictures, the red disc (0) or the yellow one
    (1), are in the top PANEL_ROWS of the screen."""
    path = os.path.join(desktop.folder, "panel.ppm")
    desktop.screenshot("root", path)
    image = ScreenImage(path)
    pixels = [image.pixel(x, y) for y in range(min(PANEL_ROWS, image.height))
              for x in range(image.width)]
    return {number for number, colour in enumerate(PICTURES)
            if sum(1 for pixel in pixels if near(pixel, colour)) >= PICTURE_PIXELS}


def icon_in_panel(desktop):
    return bool(pictures_in_panel(desktop))


def busctl_ok(desktop, name):
    """Whether name has an owner on the desktop's session bus."""
    return busctl_data(desktop, "call", "org.freedesktop.DBus", "/org/freedesktop/DBus",
                       "org.freedesktop.DBus", "NameHasOwner", "s", name) == [True]


STACKS = {stack.name: stack for stack in (Xfce, Plasma, Gnome, Lxqt, OpenboxTrayer,
                                            WindowMaker)}
