#!/usr/bin/python3
"""scripts/check-layers.py on small trees of its own: a tree that keeps to
the layers passes, and each broken rule fails with the file and the include
named."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                       "check-layers.py")

# Every folder with what it may include.
GOOD_TREE = {
    "core/scheduler.cpp": ['<string>', '<cstdint>', '"core/clock.h"'],
    "settings/store.cpp": ['<map>', '"core/shell.h"', '"settings/registry.h"'],
    "settings/window.h": ['"form/enabling.h"'],
    "form/window.h": ['<vector>', '"core/texts.h"', '"form/color.h"'],
    "frontend/marquee.cpp": ['<string>', '"frontend/hooks.h"', '"form/color.h"', '"core/clock.h"',
                             '"settings/store.h"'],
    "qt/controls/text.cpp": ['<QWidget>', '"core/texts.h"', '"form/color.h"', '"frontend/marquee.h"'],
    "qt/ui/window.cpp": ['<QtWidgets/QLabel>', '"qt/controls/text.h"', '"qt/platform/tray.h"',
                      '"form/window.h"'],
    "qt/platform/registry_file.cpp": ['<QFile>', '<unistd.h>', '"qt/platform/registry_text.h"'],
    "bench/bench.cpp": ['<benchmark/benchmark.h>', '"qt/controls/text.h"'],
    "win32/platform/registry.cpp": ['"win32/platform/utf16.h"', '"win32/platform/windows_api.h"',
                                    '<sddl.h>'],
    "win32/ui/window.cpp": ['<windows.h>', '<commctrl.h>', '"win32/platform/utf16.h"',
                            '"form/window.h"', '"frontend/marquee.h"'],
    "app/main.cpp": ['"qt/platform/registry_file.h"', '"qt/ui/startup.h"', '<QApplication>'],
    "app/windows/main.cpp": ['"win32/platform/current_user_registry.h"', '<windows.h>'],
    "tests/anything_test.cpp": ['<QString>', '<windows.h>', '"win32/platform/windows_shell.h"',
                                '"qt/platform/registry_file.h"'],
}

# One file added to the good tree, and the include the checker must name.
BROKEN = [
    ("Qt in core", "core/bad.cpp", '<QString>'),
    ("Qt in core, spaced", "core/bad.cpp", '<QtCore/QString>'),
    ("Win32 in settings", "settings/bad.cpp", '<windows.h>'),
    ("a POSIX header in core", "core/bad.cpp", '<unistd.h>'),
    ("the Linux platform in form", "form/bad.h", '"qt/platform/registry_file.h"'),
    ("settings in form, against the arrow", "form/bad.h", '"settings/desktop.h"'),
    ("form in core, against the arrow", "core/bad.h", '"form/window.h"'),
    ("settings in core, against the arrow", "core/bad.cpp", '"settings/registry.h"'),
    ("the Win32 platform in settings", "settings/bad.h", '"win32/platform/utf16.h"'),
    ("a front end in core", "core/bad.h", '"qt/ui/main_window.h"'),
    ("Qt in frontend", "frontend/bad.cpp", '<QWidget>'),
    ("Qt in frontend, by its folder", "frontend/bad.h", '<QtGui/QImage>'),
    ("Win32 in frontend", "frontend/bad.cpp", '<windows.h>'),
    ("a Win32 api header in frontend", "frontend/bad.h", '<processthreadsapi.h>'),
    ("the Qt controls in frontend", "frontend/bad.h", '"qt/controls/scrolling_text.h"'),
    ("the Qt front end in frontend", "frontend/bad.cpp", '"qt/ui/main_window.h"'),
    ("the Win32 front end in frontend", "frontend/bad.cpp", '"win32/ui/scrolling_text.h"'),
    ("the Win32 platform's API in frontend", "frontend/bad.h", '"win32/platform/windows_api.h"'),
    ("the Linux platform in frontend", "frontend/bad.cpp", '"qt/platform/tray.h"'),
    ("frontend in core, against the arrow", "core/bad.h", '"frontend/marquee.h"'),
    ("frontend in form, against the arrow", "form/bad.h", '"frontend/marquee.h"'),
    ("frontend in settings, against the arrow", "settings/bad.cpp", '"frontend/marquee.h"'),
    ("win32 in the Qt front end", "qt/ui/bad.cpp", '"win32/platform/utf16.h"'),
    ("Win32 in the Linux platform", "qt/platform/bad.cpp", '<shellapi.h>'),
    ("a Win32 api header in controls", "qt/controls/bad.cpp", '<processthreadsapi.h>'),
    ("Qt in the Win32 front end", "win32/ui/bad.cpp", '<QWidget>'),
    ("the Linux platform in the Win32 platform", "win32/platform/bad.cpp",
     '"qt/platform/tray.h"'),
    ("the Qt front end in the Win32 front end", "win32/ui/bad.cpp", '"qt/ui/startup.h"'),
    ("a concrete Linux platform class in ui", "qt/ui/bad.cpp", '"qt/platform/registry_file.h"'),
    ("a concrete Win32 platform class in win32/ui", "win32/ui/bad.cpp",
     '"win32/platform/current_user_registry.h"'),
]


def write_tree(root, tree):
    for path, includes in tree.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as source:
            source.write("// a file of the tree\n")
            for include in includes:
                source.write("#include %s\n" % include)
            source.write("int x;\n")


def check(root):
    result = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True,
                            check=False)
    return result.returncode, result.stdout + result.stderr


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_to_the_layers_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, GOOD_TREE)
            code, output = check(root)
        self.assertEqual(code, 0, output)
        self.assertIn("%d files keep to their layers" % (len(GOOD_TREE) - 1), output)

    def test_each_broken_rule_fails_naming_the_file_and_the_include(self):
        for what, path, include in BROKEN:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write_tree(root, GOOD_TREE)
                write_tree(root, {path: ['<string>', include]})
                code, output = check(root)
                self.assertEqual(code, 1, output)
                self.assertIn("%s:3: includes %s" % (path, include), output)
                self.assertIn("1 of the rules of the layers broken", output)

    def test_an_include_with_blanks_inside_the_directive_is_read(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, GOOD_TREE)
            os.makedirs(os.path.join(root, "settings"), exist_ok=True)
            with open(os.path.join(root, "settings", "spaced.cpp"), "w",
                      encoding="utf-8") as source:
                source.write("  #  include   <QString>\n")
            code, output = check(root)
        self.assertEqual(code, 1, output)
        self.assertIn("settings/spaced.cpp:1: includes <QString>", output)

    def test_a_file_of_app_with_both_editions_fails(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, GOOD_TREE)
            write_tree(root, {"app/both.cpp": ['"qt/ui/startup.h"', '"win32/platform/utf16.h"']})
            code, output = check(root)
        self.assertEqual(code, 1, output)
        self.assertIn("app/both.cpp: includes both editions", output)


if __name__ == "__main__":
    unittest.main()
