// SPDX-License-Identifier: MIT
#include "keymap/fit.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace iruvr::keymap {
namespace {

// Segments are joined with nothing between them, so an offset into this text is also an offset for
// Slice.
QString Joined(const Line& line) {
  QString text;
  for (const Segment& s : line) text += s.text;
  return text;
}

// The characters [from, from + length) of `line`, each piece keeping its colour.
Line Slice(const Line& line, qsizetype from, qsizetype length) {
  Line out;
  qsizetype at = 0;
  for (const Segment& s : line) {
    // The overlap of the wanted range with this segment, in offsets of the joined text. For "AB"
    // and "CDE", from 1 with length 3, the pieces are "B" (1 to 2) and "CD" (2 to 4).
    const qsizetype begin = std::max(from, at), end = std::min(from + length, at + s.text.size());
    if (begin < end) out.push_back({s.text.mid(begin - at, end - begin), s.color});
    at += s.text.size();
  }
  return out;
}

// Without the spaces a break leaves at either end of a row.
Line Trimmed(Line row) {
  while (!row.empty()) {
    QString& t = row.back().text;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    if (!t.isEmpty()) break;
    row.pop_back();
  }
  while (!row.empty()) {
    QString& t = row.front().text;
    qsizetype n = 0;
    while (n < t.size() && t[n].isSpace()) ++n;
    t.remove(0, n);
    if (!t.isEmpty()) break;
    row.erase(row.begin());
  }
  return row;
}

// The longest start of `rest` that fits `width` with "…" after it.
Line Elided(const Line& rest, const QFont& font, qreal width) {
  const QFontMetricsF fm(font);
  const QString text = Joined(rest);
  const QString dots = QStringLiteral("…");
  qsizetype lo = 0, hi = text.size();
  while (lo < hi) {
    // Rounded up so that each round narrows the span: with lo 0 and hi 1, rounding down could try
    // 0 for ever.
    const qsizetype mid = (lo + hi + 1) / 2;
    if (fm.horizontalAdvance(text.left(mid).trimmed() + dots) <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  // A character stored as a surrogate pair must not be split, so when the cut falls inside one the
  // whole character goes.
  if (lo > 0 && text[lo - 1].isHighSurrogate()) --lo;
  Line out = Trimmed(Slice(rest, 0, lo));
  const QColor colour = out.empty() ? (rest.empty() ? palette::kText : rest.front().color) : out.back().color;
  out.push_back({dots, colour});
  return out;
}

}  // namespace

qreal RowHeight(const FitRule& rule, int size) {
  // Rounded to half a pixel: 1.38 * 20 = 27.6 becomes 27.5.
  return std::round(rule.spacing * size * 2) / 2;
}

qreal LineWidth(const Line& line, const QFont& font) {
  const QFontMetricsF fm(font);
  qreal width = 0;
  for (const Segment& s : line) width += fm.horizontalAdvance(s.text);
  return width;
}

std::vector<Line> WrapLine(const Line& line, const QFont& font, qreal width, int maxRows, bool* cut) {
  if (cut) *cut = false;
  const QString text = Joined(line);
  std::vector<std::pair<qsizetype, qsizetype>> ranges;
  if (LineWidth(line, font) <= width) {
    ranges.emplace_back(0, text.size());
  } else {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
      row.setLineWidth(width);
      ranges.emplace_back(row.textStart(), row.textLength());
    }
    layout.endLayout();
  }
  std::vector<Line> rows;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // The last row allowed, with ranges still to come. It is rebuilt from its start to the end of
    // the line, not from its own range, so that as much text as fits stands before the "…". With
    // maxRows 2 and four ranges, the second row draws on ranges two to four.
    if (maxRows > 0 && rows.size() + 1 == static_cast<std::size_t>(maxRows) && i + 1 < ranges.size()) {
      rows.push_back(Elided(Trimmed(Slice(line, ranges[i].first, text.size() - ranges[i].first)), font, width));
      if (cut) *cut = true;
      break;
    }
    Line row = Trimmed(Slice(line, ranges[i].first, ranges[i].second));
    // A blank row is not kept, so an empty label yields no rows at all.
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

std::size_t Fitted::rows() const {
  std::size_t n = 0;
  for (const auto& e : entries) n += e.size();
  return n;
}

// Pass the same rule as to FitLines, since its bold flag was part of the measuring.
QFont Fitted::font(const FitRule& rule) const {
  return Font(size, rule.bold);
}

void DrawCentred(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour) {
  const auto rows = WrapLine({{text, colour}}, font, box.width(), 1);
  if (rows.empty()) return;
  const QFontMetricsF fm(font);
  const qreal width = LineWidth(rows.front(), font);
  // The baseline lies below the middle by half of ascent minus descent: 20 and 6 put it 7 lower,
  // so the text reaches 13 up and 13 down.
  DrawLine(p, {box.center().x() - width / 2, box.center().y() + (fm.ascent() - fm.descent()) / 2}, rows.front(), font);
}

Fitted FitLines(const std::vector<Line>& lines, qreal width, const FitRule& rule, qreal maxHeight) {
  Fitted out;
  const auto wrapAll = [&](int size, int maxRows) {
    out.size = size;
    out.rowHeight = RowHeight(rule, size);
    out.entries.clear();
    for (const Line& l : lines) out.entries.push_back(WrapLine(l, Font(size, rule.bold), width, maxRows));
    out.shown = lines.size();
  };
  const auto tooTall = [&] { return maxHeight > 0 && static_cast<qreal>(out.rows()) * out.rowHeight > maxHeight; };
  // With maxRows 0 the loop runs once, at rule.size, and returns without looking at maxHeight.
  const int smallest = rule.maxRows == 0 ? rule.size : rule.floor;
  for (int size = rule.size; size >= smallest; --size) {
    wrapAll(size, 0);
    const bool rowsFit = std::all_of(out.entries.begin(), out.entries.end(), [&](const auto& e) {
      return rule.maxRows == 0 || e.size() <= static_cast<std::size_t>(rule.maxRows);
    });
    if (rule.maxRows == 0 || (rowsFit && !tooTall())) return out;
  }
  wrapAll(rule.floor, rule.maxRows);
  if (tooTall()) wrapAll(rule.floor, 1);
  if (tooTall()) {
    // The whole rows that fit, at least one. A height of 100 with rows of 27.5 gives 3, so 2
    // labels stay and one row is left over; a box lower than one row keeps no label.
    const auto room = static_cast<std::size_t>(std::max(maxHeight / out.rowHeight, 1.0));
    out.shown = room - 1;
    out.entries.resize(out.shown);
  }
  return out;
}

}  // namespace iruvr::keymap
