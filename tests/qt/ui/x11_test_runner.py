#!/usr/bin/python3
"""Runs a widget test program on an X server of its own (Xvfb), with no window
manager: for the tests that need what the offscreen platform cannot give,
such as the order in which a window's requests reach a window manager.

    ZELVAR_X11_TEST=program x11_test_runner.py
"""
import os
import subprocess
import sys

from zelvar_desktop import Desktop

TIMEOUT = 120


def main():
    with Desktop() as desktop:
        desktop.x_server()
        return subprocess.call([os.environ["ZELVAR_X11_TEST"]], env=desktop.environment(),
                               stdin=subprocess.DEVNULL, timeout=TIMEOUT)


if __name__ == "__main__":
    sys.exit(main())
