// SPDX-License-Identifier: MIT
#include "keymap/panel.h"

#include <algorithm>
#include <cmath>

namespace iruvr::keymap {
namespace {

// Lays entries out in equal columns and paints them as a titled panel. Arrange does the layout for
// both PanelHeight and DrawPanel: it fits each entry to the cell width, searches for a column
// height that holds them all, and places the cells relative to the panel's corner. Nothing is kept
// between the two calls, so they agree only when given the same entries, width, columns and rule.
// An empty list has height 0 and paints nothing, not even the title.
constexpr qreal kPad = 24;     // inside the panel's border, left and right
constexpr qreal kGap = 24;     // between columns
constexpr qreal kHead = 58;    // the title, above the first cell
constexpr qreal kFoot = 12;    // below the tallest column
constexpr qreal kCellGap = 4;  // inside a cell below its text, and again between cells

// `fitted` and `cells` run parallel to the entries: index i is the same entry in all three.
struct Arranged {
  std::vector<Fitted> fitted;
  std::vector<QRectF> cells;  // relative to the panel's top-left
  qreal height = 0;
};

qreal CellWidth(qreal width, int columns) {
  // A width of 2280 in 4 columns gives (2280 - 48 - 72) / 4 = 540. `columns` must be at least 1.
  return (width - 2 * kPad - kGap * (columns - 1)) / columns;
}

// Column after column, in order, each no taller than the smallest height that holds them all.
Arranged Arrange(const std::vector<PanelEntry>& entries, qreal width, int columns, const FitRule& rule) {
  Arranged out;
  if (entries.empty()) return out;
  const qreal cellWidth = CellWidth(width, columns);
  std::vector<qreal> steps;
  for (const PanelEntry& e : entries) {
    out.fitted.push_back(FitLines({e.line}, cellWidth, rule));
    steps.push_back(static_cast<qreal>(out.fitted.back().rows()) * out.fitted.back().rowHeight + 2 * kCellGap);
  }
  qreal total = 0;
  for (const qreal s : steps) total += s;
  const auto place = [&](qreal limit, bool keep) {
    int column = 0;
    qreal y = 0, tallest = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // A column's first entry is never moved on, so no column is left empty.
      if (y > 0 && y + steps[i] > limit) {
        ++column;
        y = 0;
      }
      if (column >= columns) return false;
      if (keep) out.cells.emplace_back(kPad + (cellWidth + kGap) * column, kHead + y, cellWidth, steps[i] - kCellGap);
      y += steps[i];
      tallest = std::max(tallest, y);
    }
    if (keep) out.height = kHead + tallest + kFoot;
    return true;
  };
  // No lower limit could work: a column must hold the tallest entry, and the columns together the
  // total. Three steps of 30 in 2 columns start at 45 and fail until 61, where two share the first
  // column.
  qreal limit = std::max(*std::max_element(steps.begin(), steps.end()), std::ceil(total / columns));
  while (!place(limit, false)) limit += 2;
  // The trials store nothing, so the cells come from the successful limit alone.
  place(limit, true);
  return out;
}

}  // namespace

qreal PanelHeight(const std::vector<PanelEntry>& entries, qreal width, int columns, const FitRule& rule) {
  return Arrange(entries, width, columns, rule).height;
}

void DrawPanel(QPainter& p, const QPointF& topLeft, qreal width, const QString& title, const QColor& titleColour,
               const std::vector<PanelEntry>& entries, int columns, const FitRule& rule, std::vector<Label>& labels,
               qreal minHeight) {
  const Arranged a = Arrange(entries, width, columns, rule);
  if (entries.empty()) return;
  p.setPen(QPen(palette::kBorder, 1.5));
  p.setBrush(palette::kPanel);
  // `minHeight` stretches the frame only; the cells stay where Arrange put them.
  p.drawRoundedRect(QRectF(topLeft, QSizeF(width, std::max(a.height, minHeight))), 14, 14);
  const QFont head = Font(22, true);
  const auto heading = WrapLine({{title, titleColour}}, head, width - 2 * kPad, 1);
  if (!heading.empty()) DrawLine(p, topLeft + QPointF(kPad, 40), heading.front(), head);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const QRectF cell = a.cells[i].translated(topLeft);
    const Fitted& f = a.fitted[i];
    const QFont font = f.font(rule);
    qreal baseline = cell.top() + std::round(f.size * 1.16);
    // Arrange fits one line per entry, so its rows are all in the front element.
    for (const Line& row : f.entries.front()) {
      DrawLine(p, {cell.left(), baseline}, row, font);
      baseline += f.rowHeight;
    }
    Label label = entries[i].label;
    label.rect = cell;
    labels.push_back(std::move(label));
  }
}

}  // namespace iruvr::keymap
