# SPDX-License-Identifier: MIT
"""Renumbers the glyphs of a CID-keyed CFF font so that chosen glyphs come first, every table kept consistent.

A CFF font stores its glyphs' outlines in glyph-number order, and a program reads only the glyphs it draws; the
kernel maps 64 KB of the file around each one. Glyphs drawn together, numbered together, are read from a few
pages instead of from all over the file.

The tables that name glyphs (cmap, hmtx, vmtx, VORG, the layout tables' mappings) are kept by name by fontTools
and written in the new order as they are. What it keeps in stored order is renumbered here: the outlines and
their font-dictionary selection in the CFF table, and the coverage lists of the positioning and contextual
lookups with the records that run parallel to them. A subtable of a kind not handled stops the build."""
import logging

UNSORTED = "GSUB/GPOS Coverage is not sorted by glyph ids."


def glyphs_first(font, first):
    """Renumbers `font` so that the glyph names in `first` follow .notdef, in that order; the rest keep theirs."""
    for tag in font.keys():
        font[tag]  # every table read under the old numbers before they change
    old = font.getGlyphOrder()
    front = [".notdef"] + [g for g in dict.fromkeys(first) if g != ".notdef"]
    chosen = set(front)
    new = front + [g for g in old if g not in chosen]
    number = {g: i for i, g in enumerate(old)}
    taken = [number[g] for g in new]

    top = font["CFF "].cff.topDictIndex[0]
    strings = top.CharStrings
    items = strings.charStringsIndex.items
    strings.charStringsIndex.items = [items[i] for i in taken]
    strings.charStrings = {g: i for i, g in enumerate(new)}
    if hasattr(top, "FDSelect"):
        top.FDSelect.gidArray = [top.FDSelect.gidArray[i] for i in taken]
        top.FDSelect.format = None
    top.charset = new
    font.setGlyphOrder(new)

    gid = font.getReverseGlyphMap(rebuild=True).__getitem__
    for tag in ("GSUB", "GPOS"):
        if tag in font:
            for lookup in font[tag].table.LookupList.Lookup:
                for sub in lookup.SubTable:
                    _renumber(sub, gid)


def _sort(coverage, gid):
    coverage.glyphs.sort(key=gid)


def _sort_with(coverage, records, gid):
    pairs = sorted(zip(coverage.glyphs, records), key=lambda pair: gid(pair[0]))
    coverage.glyphs[:] = [glyph for glyph, _ in pairs]
    records[:] = [record for _, record in pairs]


def _renumber(sub, gid):
    kind, form = type(sub).__name__, getattr(sub, "Format", None)
    if kind in ("ExtensionSubst", "ExtensionPos"):
        _renumber(sub.ExtSubTable, gid)
    elif kind in ("SingleSubst", "MultipleSubst", "AlternateSubst", "LigatureSubst"):
        pass  # mappings by name, written sorted
    elif kind == "SinglePos":
        if form == 2:
            _sort_with(sub.Coverage, sub.Value, gid)
        else:
            _sort(sub.Coverage, gid)
    elif kind == "PairPos":
        if form == 1:
            for pair_set in sub.PairSet:
                pair_set.PairValueRecord.sort(key=lambda record: gid(record.SecondGlyph))
            _sort_with(sub.Coverage, sub.PairSet, gid)
        else:
            _sort(sub.Coverage, gid)
    elif kind == "MarkBasePos":
        _sort_with(sub.MarkCoverage, sub.MarkArray.MarkRecord, gid)
        _sort_with(sub.BaseCoverage, sub.BaseArray.BaseRecord, gid)
    elif kind == "MarkMarkPos":
        _sort_with(sub.Mark1Coverage, sub.Mark1Array.MarkRecord, gid)
        _sort_with(sub.Mark2Coverage, sub.Mark2Array.Mark2Record, gid)
    elif kind in ("ChainContextSubst", "ChainContextPos", "ContextSubst", "ContextPos") and form == 3:
        for name in ("BacktrackCoverage", "InputCoverage", "LookAheadCoverage", "Coverage"):
            for coverage in getattr(sub, name, None) or []:
                _sort(coverage, gid)
    else:
        raise SystemExit(f"glyph_order: cannot renumber a {kind} subtable of format {form}")


class UnsortedCoverage(logging.Handler):
    """Catches fontTools' warning that it wrote a coverage list out of order, which would break the lookup."""

    def __init__(self):
        super().__init__(logging.WARNING)
        self.seen = False

    def emit(self, record):
        if record.getMessage() == UNSORTED:
            self.seen = True
