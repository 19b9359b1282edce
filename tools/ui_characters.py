#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the characters above ASCII that the program's own texts use, in code-point order, one line.

Usage: ui_characters.py OUT.txt FOLDER...
Reads every .cpp, .h, .binds and .json file under the folders (the sources and the shipped presets). OUT.txt is
rewritten only when the set changed, so the fonts built from it are cut again only then."""
import os
import sys

SUFFIXES = (".cpp", ".h", ".binds", ".json")


def characters(folders):
    found = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                        found.update(c for c in f.read() if ord(c) > 0x7E and c != "\ufffd")
    return "".join(sorted(found)) + "\n"


def main():
    out, text = sys.argv[1], characters(sys.argv[2:])
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
