// SPDX-License-Identifier: MIT
// A panel of entries in columns under a title: the combinations below a picture and the sheets' boxes. Each entry
// stays inside its cell: the combinations' are fitted (two rows, shrunk, then cut), a sheet's wrap on as many rows
// as they need.
#pragma once

#include <QColor>
#include <QRectF>
#include <vector>

#include "keymap/fit.h"

namespace iruvr::keymap {

inline constexpr FitRule kComboRule{19, 14, 2};
inline constexpr FitRule kSheetRule{19, 19, 0};

struct PanelEntry {
  Line line;
  Label label;  // its rect is filled in when the panel is drawn
};

qreal PanelHeight(const std::vector<PanelEntry>& entries, qreal width, int columns, const FitRule& rule);
// The panel is `width` wide and PanelHeight tall, or `minHeight` beside a taller drawing; each entry's label gets
// its cell.
void DrawPanel(QPainter& p, const QPointF& topLeft, qreal width, const QString& title, const QColor& titleColour,
               const std::vector<PanelEntry>& entries, int columns, const FitRule& rule, std::vector<Label>& labels,
               qreal minHeight = 0);

}  // namespace iruvr::keymap
