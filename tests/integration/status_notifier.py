"""The StatusNotifier side of a test desktop, driven through D-Bus with busctl
on the desktop's private session bus: the watcher's list, an item's
properties and calls, its com.canonical.dbusmenu menu; and the minimal
watcher and host of sni_watcher.py for an X11 desktop.
"""
import json
import os
import subprocess

from zelvar_desktop import PYTHON, START_TIMEOUT, HarnessError, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
MENU_INTERFACE = "com.canonical.dbusmenu"


def busctl(desktop, *argv):
    """busctl --user on the desktop's session bus: (exit status, output)."""
    result = subprocess.run(["busctl", "--user", "--json=short", "--", *argv],
                            env=desktop.environment(), capture_output=True, text=True,
                            stdin=subprocess.DEVNULL, check=False)
    return result.returncode, result.stdout if result.returncode == 0 else result.stderr


def busctl_data(desktop, *argv):
    code, output = busctl(desktop, *argv)
    if code != 0:
        raise HarnessError("busctl %s: %s" % (" ".join(argv), output))
    return json.loads(output)["data"] if output.strip() else None


def host_registered(desktop):
    code, output = busctl(desktop, "get-property", WATCHER, WATCHER_PATH, WATCHER,
                          "IsStatusNotifierHostRegistered")
    return code == 0 and json.loads(output)["data"] is True


def registered_items(desktop):
    """The watcher's list, or [] without a watcher."""
    code, output = busctl(desktop, "get-property", WATCHER, WATCHER_PATH, WATCHER,
                          "RegisteredStatusNotifierItems")
    return json.loads(output)["data"] if code == 0 else []


def item_of(program):
    """The service name the program's item is registered under: its own
    well-known name, with the program's process id in it."""
    return "org.kde.StatusNotifierItem-%d-1" % program.program_pid


def listed(desktop, service):
    """Whether the watcher lists the item, as "service/path" or, as GNOME's
    AppIndicator extension does, by its service alone."""
    return any(entry in (service, service + "/StatusNotifierItem")
               for entry in registered_items(desktop))


def wait_registered(desktop, program, timeout=START_TIMEOUT):
    service = item_of(program)
    wait_until(lambda: listed(desktop, service), timeout,
               "the item %s in the watcher's list" % service)
    return service


def wait_unregistered(desktop, program, timeout=START_TIMEOUT):
    service = item_of(program)
    wait_until(lambda: not listed(desktop, service), timeout,
               "the item %s out of the watcher's list" % service)


def item_property(desktop, service, name):
    return busctl_data(desktop, "get-property", service, "/StatusNotifierItem", ITEM_INTERFACE,
                       name)


def call_item(desktop, service, method, signature, *arguments):
    """A call on the item, as a host makes it (Activate ii 0 0 is a click)."""
    busctl_data(desktop, "call", service, "/StatusNotifierItem", ITEM_INTERFACE, method,
                signature, *[str(argument) for argument in arguments])


def menu_items(desktop, service):
    """The item's menu as (id, properties) with plain property values, in order."""
    path = item_property(desktop, service, "Menu")
    revision, (root, properties, children) = busctl_data(
        desktop, "call", service, path, MENU_INTERFACE, "GetLayout", "iias", "0", "-1", "0")
    items = []
    for child in children:
        ident, child_properties, _ = child["data"]
        items.append((ident, {key: value["data"] for key, value in child_properties.items()}))
    return items


def choose(desktop, service, label):
    """The host's event for a click on the menu item with that label."""
    for ident, properties in menu_items(desktop, service):
        if properties.get("label") == label:
            path = item_property(desktop, service, "Menu")
            busctl_data(desktop, "call", service, path, MENU_INTERFACE, "Event", "isvu",
                        str(ident), "clicked", "i", "0", "0")
            return
    raise HarnessError("no menu item %r" % label)


def icon_pixmaps(desktop, service):
    """The item's pictures as {size: bytes of ARGB}."""
    return {(width, height): bytes(pixels)
            for width, height, pixels in item_property(desktop, service, "IconPixmap")}


def tooltip(desktop, service):
    """The title of the item's tooltip."""
    return item_property(desktop, service, "ToolTip")[2]


class Watcher:
    """sni_watcher.py on the desktop's session bus, as a panel that hosts
    StatusNotifierItems on X11; it may start, end and start again."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.starts = 0
        self.process = None

    def start(self, refusing=False, hostless=False):
        """refusing: a watcher that answers every registration with an error;
        hostless: one that says a host is registered while none shows an item."""
        self.starts += 1
        mode = ["refuse"] if refusing else ["hostless"] if hostless else []
        self.process = self.desktop._start(
            "sni-watcher-%d" % self.starts, [PYTHON, os.path.join(HERE, "sni_watcher.py")] + mode)
        wait_until(lambda: host_registered(self.desktop) or self.process.popen.poll() is not None,
                   START_TIMEOUT, "the StatusNotifier watcher")
        if self.process.popen.poll() is not None:
            raise HarnessError("the watcher ended:\n" + self.process.log())

    def end(self):
        self.process.end()
        wait_until(lambda: not host_registered(self.desktop), START_TIMEOUT, "the watcher gone")

    def log(self):
        return self.process.log() if self.process else ""
