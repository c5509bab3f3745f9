"""What Windows files say, read on this machine: a program's version block,
its sections and whether its symbols are stripped (with the cross tools),
and the values of a key that `reg export` wrote. For the release check
(scripts/check-release.py) and the tests of the Windows packages.
"""
import re
import subprocess


def version_block(windres, path):
    """The string values and the translation of a program's version block,
    as windres decompiles them."""
    rc = subprocess.run([windres, "--target=pe-x86-64", "-i", path, "-O", "rc"],
                        capture_output=True, check=True).stdout.decode("ascii")
    values = {}
    for name, text in re.findall(r'VALUE "(\w+)", L?"((?:[^"]|"")*)"', rc):
        values[name] = decode_rc_string(text)
    translation = re.search(r'VALUE "Translation", (0x[0-9a-fA-F]+), (\d+)', rc)
    return values, (int(translation.group(1), 16), int(translation.group(2)))


def decode_rc_string(text):
    """A string of windres's rc output: "" a quote, \\NNN octal and \\xHHHH
    hexadecimal characters, \\\\ a backslash."""
    def character(match):
        escape = match.group(0)
        if escape == '""':
            return '"'
        if escape[1] == "x":
            return chr(int(escape[2:], 16))
        if escape[1] in "01234567":
            return chr(int(escape[1:], 8))
        return {"\\": "\\", "n": "\n", "r": "\r", "t": "\t"}[escape[1]]
    return re.sub(r'""|\\x[0-9a-fA-F]{4}|\\[0-7]{1,3}|\\.', character, text)


def section_names(objdump, path):
    """The names of a program's sections, the long ones (.debug_info…) as
    objdump resolves them from the string table."""
    listing = subprocess.run([objdump, "-h", path], capture_output=True, text=True,
                             check=True).stdout
    return re.findall(r"^\s*\d+\s+(\S+)\s", listing, re.M)


def has_symbol_table(data):
    """Whether a program (its bytes) keeps the COFF symbol table that a
    strip removes: the pointer to it and its count in the file header."""
    header = int.from_bytes(data[0x3C:0x40], "little") + 4
    pointer = int.from_bytes(data[header + 8:header + 12], "little")
    count = int.from_bytes(data[header + 12:header + 16], "little")
    return pointer != 0 or count != 0


def exported_key_values(path):
    """The values of the one key of a `reg export` file (UTF-16, the 5.00
    form): strings as str, dwords as int. Read from the file, the texts keep
    every letter, which the console's code page may not."""
    with open(path, "rb") as exported:
        text = exported.read().decode("utf-16")
    values = {}
    line = r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))\r?$'
    for name, string, dword in re.findall(line, text, re.M):
        name = re.sub(r"\\(.)", r"\1", name)
        values[name] = int(dword, 16) if dword else re.sub(r"\\(.)", r"\1", string)
    return values
