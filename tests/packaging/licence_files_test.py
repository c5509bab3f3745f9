#!/usr/bin/python3
"""The licence as the Linux edition's packages carry it: the Debian
copyright file in the machine-readable form, with the maker as the copyright
holder and the terms of the project's LICENSE, and the licence's name in the
AppStream metainfo.

    licence_files_test.py LICENSE COPYRIGHT METAINFO MAKER_YEAR MAKER_NAME MAKER_EMAIL
"""
import sys
import unittest
import xml.etree.ElementTree as ElementTree

LICENCE, COPYRIGHT, METAINFO, YEAR, NAME, EMAIL = sys.argv[1:7]


def paragraphs(path):
    """The paragraphs of a DEP-5 file: each a dict of its fields, a field's
    continuation lines joined to it with a newline, " ." as an empty line."""
    found = []
    with open(path, encoding="utf-8") as source:
        for block in source.read().split("\n\n"):
            fields, name = {}, None
            for line in block.strip("\n").split("\n"):
                if line.startswith(" "):
                    fields[name] += "\n" + ("" if line == " ." else line[1:])
                else:
                    name, value = line.split(":", 1)
                    fields[name] = value.strip()
            found.append(fields)
    return found


class DebianCopyright(unittest.TestCase):
    def test_it_names_the_maker_and_the_mit_licence_in_the_machine_readable_form(self):
        header, files, licence = paragraphs(COPYRIGHT)
        self.assertEqual(header["Format"],
                         "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        self.assertEqual(header["Upstream-Name"], "Zelvar")
        self.assertEqual(header["Upstream-Contact"], "%s <%s>" % (NAME, EMAIL))
        self.assertEqual(files["Files"], "*")
        self.assertEqual(files["Copyright"], "%s %s" % (YEAR, NAME))
        # Debian's name of the MIT licence.
        self.assertEqual(files["License"], "Expat")
        self.assertIn("MIT", files["Comment"])
        first, terms = licence["License"].split("\n", 1)
        self.assertEqual(first, "Expat")
        with open(LICENCE, encoding="utf-8") as source:
            project = source.read().split("\n")
        copyright_line = next(index for index, line in enumerate(project)
                              if line.startswith("Copyright (c) "))
        self.assertEqual(terms, "\n".join(project[copyright_line + 1:]).strip())


class Metainfo(unittest.TestCase):
    def test_it_names_the_licence(self):
        component = ElementTree.parse(METAINFO).getroot()
        self.assertEqual(component.findtext("project_license"), "MIT")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
