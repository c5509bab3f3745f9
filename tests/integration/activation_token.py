#!/usr/bin/python3
"""Prints a new xdg-activation token of the Wayland compositor, as a launcher
asks for one for the program it starts (XDG_ACTIVATION_TOKEN): the raw wire
protocol, as vptr.py speaks it. Needs WAYLAND_DISPLAY and XDG_RUNTIME_DIR.

    activation_token.py [APP_ID]
"""
import os
import socket
import struct
import sys

connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
received = b""


def send(target, opcode, payload=b""):
    connection.sendall(struct.pack("<II", target, ((8 + len(payload)) << 16) | opcode) + payload)


def text(value):
    data = value.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * ((4 - len(data) % 4) % 4)


def read_text(body):
    length, = struct.unpack("<I", body[:4])
    return body[4:4 + length - 1].decode()


def events():
    """The compositor's events as (object, opcode, body), for ever."""
    global received
    while True:
        while len(received) < 8 or len(received) < struct.unpack("<II", received[:8])[1] >> 16:
            chunk = connection.recv(65536)
            if not chunk:
                raise SystemExit("the compositor closed the connection")
            received += chunk
        target, size_and_opcode = struct.unpack("<II", received[:8])
        size = size_and_opcode >> 16
        body, received = received[8:size], received[size:]
        if target == 1 and size_and_opcode & 0xFFFF == 0:
            raise SystemExit("protocol error: %r" % body)
        yield target, size_and_opcode & 0xFFFF, body


REGISTRY, SYNC, ACTIVATION, TOKEN = 2, 3, 4, 5
send(1, 1, struct.pack("<I", REGISTRY))  # wl_display.get_registry
send(1, 0, struct.pack("<I", SYNC))      # wl_display.sync
found = {}
for target, opcode, body in events():
    if target == REGISTRY and opcode == 0:  # wl_registry.global
        name, = struct.unpack("<I", body[:4])
        found[read_text(body[4:])] = name
    if target == SYNC:
        break
if "xdg_activation_v1" not in found:
    raise SystemExit("the compositor has no xdg_activation_v1")
send(REGISTRY, 0, struct.pack("<I", found["xdg_activation_v1"]) + text("xdg_activation_v1") +
     struct.pack("<II", 1, ACTIVATION))                  # wl_registry.bind
send(ACTIVATION, 1, struct.pack("<I", TOKEN))          # get_activation_token
if len(sys.argv) > 1:
    send(TOKEN, 1, text(sys.argv[1]))                  # set_app_id
send(TOKEN, 3)                                          # commit
for target, opcode, body in events():
    if target == TOKEN and opcode == 0:                 # done
        print(read_text(body), flush=True)
        break
