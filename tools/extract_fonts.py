#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Extracts the two Simplified Chinese faces the program ships from Debian's Noto CJK collections.

Usage: extract_fonts.py OUT_DIR
The output is byte-for-byte the same on every run (no time stamps are recalculated).
"""
import os
import sys

from fontTools.ttLib import TTCollection

NOTO = "/usr/share/fonts/opentype/noto"
FACES = [
    ("NotoSansCJK-Medium.ttc", "NotoSansCJKsc-Medium", "NotoSansSC-Medium.otf"),
    ("NotoSansCJK-Bold.ttc", "NotoSansCJKsc-Bold", "NotoSansCJKsc-Bold.otf"),
]
COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"


FAMILY = "Noto Sans CJK SC"


def one_family(font):
    """Windows reads the legacy family (name ID 1) before the typographic one (ID 16). The Medium face's legacy
    family is its own ("Noto Sans CJK SC Medium"), so Windows would see two families and synthesise bold from
    Medium. Giving Medium the shared legacy family as its regular member makes one family of two faces there,
    as fontconfig already sees it."""
    name = font["name"]
    if name.getDebugName(1) == FAMILY:
        return
    for record in name.names:
        if record.nameID == 1:
            name.setName(FAMILY, 1, record.platformID, record.platEncID, record.langID)
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | 0b1000000  # REGULAR, not ITALIC or BOLD


def extract(collection, postscript_name, out_path):
    ttc = TTCollection(os.path.join(NOTO, collection), lazy=True)
    for font in ttc.fonts:
        if font["name"].getDebugName(6) == postscript_name:
            font.recalcTimestamp = False
            one_family(font)
            tmp = out_path + ".tmp"
            font.save(tmp)
            os.replace(tmp, out_path)
            return
    sys.exit(f"{postscript_name} not found in {collection}")


def licence_text():
    """The SIL OFL stanza of Debian's copyright file, without its one-space indent."""
    lines, inside, previous = [], False, ""
    with open(COPYRIGHT, encoding="utf-8") as f:
        for line in f:
            # The stand-alone licence stanza, not the "License:" field of a Files stanza.
            if not inside and line.strip() == "License: SIL-1.1" and previous.strip() == "":
                inside = True
                continue
            previous = line
            if inside:
                if not line.startswith(" "):
                    break
                body = line[1:].rstrip("\n")
                lines.append("" if body == "." else body)
    header = ("Noto Sans CJK SC Medium and Bold\n"
              "Copyright 2014-2021 Adobe (http://www.adobe.com/), with Reserved Font Name 'Source'.\n\n")
    return header + "\n".join(lines).strip() + "\n"


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for collection, name, file_name in FACES:
        extract(collection, name, os.path.join(out_dir, file_name))
    with open(os.path.join(out_dir, "OFL.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(licence_text())


if __name__ == "__main__":
    main()
