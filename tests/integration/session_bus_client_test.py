#!/usr/bin/python3
"""The real zelvar under what any client of the session bus may send it, on
an X11 desktop (Xvfb, openbox) with a StatusNotifier watcher (sni_watcher.py)
on a private session bus: calls that ask for no answer get none, also in a
flood, and menu events sent faster than anyone reads a box show one box at a
time. The bus delivers answers to calls that asked for none, which a bus
drops, so that the client sees every answer the program sends. The power-off
goes to the fake login1 on a private system bus.
"""
import os
import tempfile
import time
import unittest
from xml.etree import ElementTree

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

from status_notifier import ITEM_INTERFACE, MENU_INTERFACE, Watcher, menu_items, wait_registered
from zelvar_desktop import Desktop, wait_until
from zelvar_settings_file import plant_settings

ZELVAR = os.environ["ZELVAR_PROGRAM"]
TIMEOUT = 20.0
# Long enough for the answers that the program would send to have come.
QUIET_SECONDS = 1.5
PROPERTIES = "org.freedesktop.DBus.Properties"
INTROSPECTABLE = "org.freedesktop.DBus.Introspectable"

# Below the build tree rather than the shared temporary folder; a short name
# for the bus sockets' paths.
tempfile.tempdir = os.path.join(os.getcwd(), "sb")
os.makedirs(tempfile.tempdir, exist_ok=True)

# Calls of every kind a client may make, each as (path, interface, member,
# signature, arguments) and what the program answers when asked.
CALLS = [
    ("/StatusNotifierItem", PROPERTIES, "GetAll", "s", [ITEM_INTERFACE], "answer"),
    ("/StatusNotifierItem", PROPERTIES, "Get", "ss", [ITEM_INTERFACE, "IconPixmap"], "answer"),
    ("/StatusNotifierItem", PROPERTIES, "Set", "ssv",
     [ITEM_INTERFACE, "Title", dbus.String("x", variant_level=1)], "error"),
    ("/StatusNotifierItem", INTROSPECTABLE, "Introspect", "", [], "answer"),
    ("/StatusNotifierItem", ITEM_INTERFACE, "Scroll", "is", [120, "vertical"], "answer"),
    ("/MenuBar", PROPERTIES, "GetAll", "s", [MENU_INTERFACE], "answer"),
    ("/MenuBar", MENU_INTERFACE, "GetLayout", "iias", [0, -1, []], "answer"),
    ("/MenuBar", MENU_INTERFACE, "GetProperty", "is", [999, "label"], "error"),
    ("/MenuBar", MENU_INTERFACE, "AboutToShowGroup", "ai", [[0, 999]], "answer"),
    ("/", INTROSPECTABLE, "Introspect", "", [], "answer"),
    ("/nowhere", INTROSPECTABLE, "Introspect", "", [], "error"),
    ("/nowhere", PROPERTIES, "GetAll", "s", [ITEM_INTERFACE], "error"),
    ("/MenuBar", MENU_INTERFACE, "NoSuchMethod", "", [], "error"),
    ("/MenuBar", "org.example.Other", "GetLayout", "iias", [0, -1, []], "error"),
]


class Client:
    """A connection of its own to the session bus that counts every answer
    that reaches it, asked for or not."""

    def __init__(self, desktop, service):
        self.service = service
        self.bus = dbus.bus.BusConnection(desktop.environment()["DBUS_SESSION_BUS_ADDRESS"],
                                          mainloop=DBusGMainLoop())
        self.answers = []
        self.bus.add_message_filter(self._filter)

    def _filter(self, _connection, message):
        if isinstance(message, (dbus.lowlevel.MethodReturnMessage, dbus.lowlevel.ErrorMessage)):
            self.answers.append(message)
        return dbus.lowlevel.HANDLER_RESULT_NOT_YET_HANDLED

    def send(self, path, interface, member, signature, arguments, answer_wanted):
        call = dbus.lowlevel.MethodCallMessage(self.service, path, interface, member)
        if signature:
            call.append(*arguments, signature=signature)
        call.set_no_reply(not answer_wanted)
        self.bus.send_message(call)
        return call.get_serial()

    def settle(self, seconds=QUIET_SECONDS):
        """Lets the answers that are on their way arrive."""
        self.bus.flush()
        loop = GLib.MainLoop()
        GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    def take(self):
        answers, self.answers = self.answers, []
        return answers


class SessionBusClient(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.window_manager()
        self.desktop.session_bus(unrequested_answers=True)
        self.desktop.system_bus()
        self.watcher = Watcher(self.desktop)
        self.watcher.start()
        self.addCleanup(lambda: print("watcher output:\n" + self.watcher.log()))

    def start(self, **settings):
        plant_settings(self.desktop, **settings)
        program = self.desktop.start_program([ZELVAR])
        self.addCleanup(lambda: print("zelvar output:\n" + program.output()))
        self.addCleanup(program.end)
        service = wait_registered(self.desktop, program)
        return program, Client(self.desktop, service)

    def test_a_call_that_asks_for_no_answer_gets_none_and_one_that_asks_gets_one(self):
        program, client = self.start(Aktivovat="0", Tray="1")
        for path, interface, member, signature, arguments, kind in CALLS:
            with self.subTest(path=path, member=member, interface=interface):
                for _ in range(20):
                    client.send(path, interface, member, signature, arguments, False)
                client.settle()
                self.assertEqual(client.take(), [], "answers to calls that asked for none")

                serial = client.send(path, interface, member, signature, arguments, True)
                client.settle(0.2)
                answers = client.take()
                self.assertEqual([a.get_reply_serial() for a in answers], [serial])
                expected = (dbus.lowlevel.MethodReturnMessage if kind == "answer"
                            else dbus.lowlevel.ErrorMessage)
                self.assertIsInstance(answers[0], expected, answers[0].get_args_list())
        self.assertTrue(program.running())

    def test_the_introspection_describes_the_objects_as_they_are_called(self):
        _, client = self.start(Aktivovat="0", Tray="1")

        def introspect(path):
            serial = client.send(path, INTROSPECTABLE, "Introspect", "", [], True)
            client.settle(0.2)
            answers = [a for a in client.take() if a.get_reply_serial() == serial]
            self.assertIsInstance(answers[0], dbus.lowlevel.MethodReturnMessage)
            return ElementTree.fromstring(str(answers[0].get_args_list()[0]))

        def interface(node, name):
            return [i for i in node.findall("interface") if i.get("name") == name][0]

        def arguments(element, name, tag="method"):
            found = [m for m in element.findall(tag) if m.get("name") == name][0]
            return [(a.get("type"), a.get("direction")) for a in found.findall("arg")]

        root = introspect("/")
        self.assertEqual(sorted(n.get("name") for n in root.findall("node")),
                         ["MenuBar", "StatusNotifierItem"])
        item = interface(introspect("/StatusNotifierItem"), ITEM_INTERFACE)
        properties = {p.get("name"): p.get("type") for p in item.findall("property")}
        self.assertEqual(properties["IconPixmap"], "a(iiay)")
        self.assertEqual(properties["ToolTip"], "(sa(iiay)ss)")
        self.assertEqual(properties["Menu"], "o")
        self.assertEqual(arguments(item, "Activate"), [("i", "in"), ("i", "in")])
        self.assertEqual(arguments(item, "NewStatus", "signal"), [("s", None)])
        menu_node = introspect("/MenuBar")
        menu = interface(menu_node, MENU_INTERFACE)
        self.assertEqual(arguments(menu, "GetLayout"),
                         [("u", "out"), ("i", "in"), ("i", "in"), ("as", "in"),
                          ("(ia{sv}av)", "out")])
        self.assertEqual(arguments(menu, "AboutToShowGroup"),
                         [("ai", "out"), ("ai", "in"), ("ai", "out")])
        self.assertEqual(arguments(menu, "LayoutUpdated", "signal"), [("u", None), ("i", None)])
        interface(menu_node, PROPERTIES)

    def test_a_flood_of_questions_that_ask_for_no_answer_leaves_the_program_answering(self):
        program, client = self.start(Aktivovat="0", Tray="1")
        for _ in range(20000):
            client.send("/StatusNotifierItem", PROPERTIES, "GetAll", "s", [ITEM_INTERFACE], False)
            client.send("/StatusNotifierItem", INTROSPECTABLE, "Introspect", "", [], False)
        # Once the flood has been read, a question is answered as ever.
        serial = client.send("/StatusNotifierItem", PROPERTIES, "Get", "ss",
                             [ITEM_INTERFACE, "IconPixmap"], True)
        wait_until(lambda: client.settle(0.1) or client.answers, 120.0, "the answer")
        answers = client.take()
        self.assertEqual([a.get_reply_serial() for a in answers], [serial])
        pictures = answers[0].get_args_list()[0]
        self.assertTrue(pictures)
        for width, height, pixels in pictures:
            self.assertEqual(len(pixels), 4 * width * height)
        self.assertTrue(program.running())

    def test_menu_events_sent_faster_than_a_box_is_read_show_one_box_at_a_time(self):
        d = self.desktop
        program, client = self.start(Aktivovat="0", Tray="1")
        about = [ident for ident, properties in menu_items(d, client.service)
                 if properties.get("label") == "O programe..."][0]

        def click(times):
            for _ in range(times):
                client.send("/MenuBar", MENU_INTERFACE, "Event", "isvu",
                            [about, "clicked", dbus.Int32(0, variant_level=1), 0], False)
            client.bus.flush()

        # The first opens the About box, the next one its error box, and the
        # rest, while that box waits, nothing.
        click(1)
        d.find_window("O programe", TIMEOUT)
        click(5000)
        # A question after the events is answered once they have been read;
        # the choices they queued run right after.
        serial = client.send("/MenuBar", MENU_INTERFACE, "GetLayout", "iias", [0, 0, []], True)
        wait_until(lambda: client.settle(0.1) or
                   [a for a in client.answers if a.get_reply_serial() == serial],
                   120.0, "the answer after the menu events")
        time.sleep(QUIET_SECONDS)
        error_box = d.find_window("Zelvar", TIMEOUT)
        self.assertTrue(program.running(), program.output())
        # The main window waits in the tray: the one window named Zelvar is
        # the box.
        self.assertEqual(d.find_windows("Zelvar"), [error_box])
        self.assertEqual(len(d.find_windows("O programe")), 1)


if __name__ == "__main__":
    unittest.main(verbosity=2)
