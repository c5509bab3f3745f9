#!/usr/bin/python3
"""A stand-in for systemd-logind on a private bus for integration tests.

Usage: fake_login1.py BUS_ADDRESS RECORD_FILE

Owns org.freedesktop.login1 and serves /org/freedesktop/login1 with the
power methods of org.freedesktop.login1.Manager. Each call is appended to
RECORD_FILE as one JSON line {"method", "signature", "args"} and nothing is
carried out. Prints "ready" once the name is owned.
"""
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

MANAGER = "org.freedesktop.login1.Manager"


def plain(value):
    # dbus.Boolean is an int to json; keep the D-Bus type visible instead.
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, int):
        return int(value)
    return repr(value)


def power_method(name):
    """A Manager method that only records its call; dbus-python takes the
    member name from the function's name when the class is made."""
    def method(self, interactive=None, message=None):
        self.record(name, message, message.get_args_list())
    method.__name__ = name
    return dbus.service.method(MANAGER, in_signature="b", message_keyword="message")(method)


class Manager(dbus.service.Object):
    def __init__(self, bus, record_file):
        super().__init__(bus, "/org/freedesktop/login1")
        self.record_file = record_file

    def record(self, method, message, args):
        entry = {
            "method": method,
            "signature": message.get_signature(),
            "args": [plain(a) for a in args],
        }
        with open(self.record_file, "a", encoding="utf-8") as record:
            record.write(json.dumps(entry) + "\n")
        # dbus-python does not hold a call to the declared in-signature.
        if message.get_signature() != "b":
            raise dbus.exceptions.DBusException(
                "expected (b), got (%s)" % message.get_signature(),
                name="org.freedesktop.DBus.Error.InvalidArgs")

    # Every power method is recorded, so that a request for the wrong one
    # shows up in a test as clearly as a missing one.
    PowerOff = power_method("PowerOff")
    Reboot = power_method("Reboot")
    Halt = power_method("Halt")
    Suspend = power_method("Suspend")
    Hibernate = power_method("Hibernate")
    HybridSleep = power_method("HybridSleep")


def main():
    address, record_file = sys.argv[1], sys.argv[2]
    bus = dbus.bus.BusConnection(
        address, mainloop=dbus.mainloop.glib.DBusGMainLoop())
    name = dbus.service.BusName("org.freedesktop.login1", bus,
                                do_not_queue=True)
    manager = Manager(bus, record_file)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del manager, name


if __name__ == "__main__":
    main()
