// SPDX-License-Identifier: MIT
// Fitting labels into the room a picture has for them: on one row, else wrapped on a few, the font shrinking
// down to a floor, and at the floor the last row cut short with "…". Sheets wrap on as many rows as they need.
#pragma once

#include <QFont>
#include <vector>

#include "keymap/canvas.h"

namespace iruvr::keymap {

struct FitRule {
  int size;              // the font's pixel size to start from
  int floor;             // and the smallest it may shrink to
  int maxRows;           // rows one label may take; 0: as many as it needs, never shrunk or cut
  qreal spacing = 1.38;  // row height per pixel of font size
  bool bold = false;
};

qreal RowHeight(const FitRule& rule, int size);

// `line` broken into rows no wider than `width` at `font`. With maxRows > 0 the rows past it are dropped and the
// last one kept ends in "…"; `cut` tells whether that happened.
std::vector<Line> WrapLine(const Line& line, const QFont& font, qreal width, int maxRows, bool* cut = nullptr);
qreal LineWidth(const Line& line, const QFont& font);

// Several labels sharing one box, all at one size: the largest from rule.size down to rule.floor at which each
// takes at most rule.maxRows rows and all of them together at most `maxHeight` (0: no limit). Nothing fits: at
// the floor each is cut to its rows, then to one row, and last only the first `shown` are kept, leaving a row to
// say how many more there are.
struct Fitted {
  int size = 0;
  qreal rowHeight = 0;
  std::vector<std::vector<Line>> entries;  // the rows of each label shown, in order
  std::size_t shown = 0;                   // the labels kept; the rest did not fit at all
  std::size_t rows() const;
  QFont font(const FitRule& rule) const;
};
Fitted FitLines(const std::vector<Line>& lines, qreal width, const FitRule& rule, qreal maxHeight = 0);

// One line in the middle of `box`, cut with "…" where it is wider: a device's caption under its drawing.
void DrawCentred(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour);

}  // namespace iruvr::keymap
