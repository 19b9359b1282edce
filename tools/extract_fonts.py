#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Extracts the Simplified Chinese faces the program ships from Debian's Noto CJK collections, cut down to the
characters a Chinese desktop program shows.

Usage: extract_fonts.py OUT_DIR FRONT.txt
The output is byte-for-byte the same on every run (no time stamps are recalculated). FRONT.txt holds the
characters of the program's own texts (tools/ui_characters.py): their glyphs are numbered first, so the window
reads them from a few adjacent pages of the file (tools/glyph_order.py).

A whole face holds 65,535 glyphs in 16 MB; the few hundred the window draws lie all over it, and the kernel maps
64 KB of the file around each one it reads. The faces are cut to GB 2312 (the 6,763 common hanzi), the Latin,
Greek and Cyrillic letters, punctuation, symbols and full-width forms: about 3.5 MB each, with the glyphs, hints
and layout rules of those characters unchanged. Text outside them falls back to the system's fonts.
The Regular face is the one a Linux system's own Noto Sans CJK SC draws normal text with; the program puts it in
the system face's place when the system has one (see RegisterBundledFonts).
"""
import logging
import multiprocessing
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

import glyph_order

NOTO = "/usr/share/fonts/opentype/noto"
FACES = [
    ("NotoSansCJK-Medium.ttc", "NotoSansCJKsc-Medium", "NotoSansSC-Medium.otf"),
    ("NotoSansCJK-Bold.ttc", "NotoSansCJKsc-Bold", "NotoSansCJKsc-Bold.otf"),
    ("NotoSansCJK-Regular.ttc", "NotoSansCJKsc-Regular", "NotoSansCJKsc-Regular.otf"),
]
# Blocks kept whole, beside GB 2312's hanzi: Latin (with Extended A and B), IPA and modifier letters, combining
# marks, Greek, Cyrillic, punctuation, currency, letter-like and number forms, arrows, mathematical and technical
# signs, enclosed numbers, box drawing, blocks, shapes, symbols, dingbats, CJK punctuation, kana, bopomofo,
# strokes, enclosed and compatibility CJK, compatibility forms and the half- and full-width forms.
BLOCKS = [(0x0020, 0x007E), (0x00A0, 0x036F), (0x0370, 0x04FF), (0x2000, 0x27BF), (0x3000, 0x312F),
          (0x31C0, 0x33FF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF)]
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


def characters():
    """The code points the shipped faces keep."""
    kept = set()
    for first, last in BLOCKS:
        kept.update(range(first, last + 1))
    for row in range(0xB0, 0xF8):  # GB 2312's hanzi rows
        for cell in range(0xA1, 0xFF):
            try:
                kept.add(ord(bytes([row, cell]).decode("gb2312")))
            except UnicodeDecodeError:
                pass
    return kept


def cut(font):
    """Keeps the glyphs of characters() with their hints, every layout feature and every name, and the face's
    Unicode-range bits, which Windows reads for the scripts a font supports. The outlines are written out whole,
    without shared subroutines: a glyph then reads its own bytes only, not subroutines from all over the file."""
    options = subset.Options()
    options.desubroutinize = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.layout_features = ["*"]
    options.prune_unicode_ranges = False
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters())
    subsetter.subset(font)


def front_glyphs(font, front):
    """The glyphs of printable ASCII and of the program's own texts, in code-point order."""
    cmap = font.getBestCmap()
    codes = sorted(set(range(0x20, 0x7F)) | {ord(c) for c in front})
    return [cmap[code] for code in codes if code in cmap]


def extract(collection, postscript_name, out_path, front):
    ttc = TTCollection(os.path.join(NOTO, collection))
    for font in ttc.fonts:
        if font["name"].getDebugName(6) == postscript_name:
            font.recalcTimestamp = False
            one_family(font)
            cut(font)
            glyph_order.glyphs_first(font, front_glyphs(font, front))
            unsorted = glyph_order.UnsortedCoverage()
            logging.getLogger("fontTools").addHandler(unsorted)
            tmp = out_path + ".tmp"
            font.save(tmp)
            if unsorted.seen:
                os.remove(tmp)
                sys.exit(f"{postscript_name}: a layout table came out of glyph order")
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
    header = ("Noto Sans CJK SC Regular, Medium and Bold\n"
              "Copyright 2014-2021 Adobe (http://www.adobe.com/), with Reserved Font Name 'Source'.\n\n")
    return header + "\n".join(lines).strip() + "\n"


def main():
    out_dir = sys.argv[1]
    with open(sys.argv[2], encoding="utf-8") as f:
        front = f.read().strip()
    os.makedirs(out_dir, exist_ok=True)
    # One process per face: each takes a few seconds of one core.
    with multiprocessing.Pool(len(FACES)) as pool:
        pool.starmap(extract, [(collection, name, os.path.join(out_dir, file_name), front)
                               for collection, name, file_name in FACES])
    with open(os.path.join(out_dir, "OFL.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(licence_text())


if __name__ == "__main__":
    main()
