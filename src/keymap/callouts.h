// SPDX-License-Identifier: MIT
// Callout columns for the controller, HOTAS and mouse pictures: each control gets a box beside the drawing with a
// leader to where it sits on the device.
#pragma once

#include <QPointF>
#include <QString>
#include <utility>
#include <vector>

#include "keymap/fit.h"
#include "keymap/keymap.h"

namespace iruvr::keymap {

struct Part {
  Part(const char* keys, const char* prefix);
  Part(QString keys, QString prefix) : keys(std::move(keys)), prefix(std::move(prefix)) {}
  QString keys;    // the game's names for this control, '|' between them; an axis takes its Pos_/Neg_ too
  QString prefix;  // printed before each command of this key; may be empty
};

struct Control {
  Control(const char* title, std::vector<Part> parts, QPointF anchor);
  QString title;
  std::vector<Part> parts;
  QPointF anchor;
};

// A callout's lines, fitted to its box: wrapped on two rows, shrunk to a floor, then cut.
inline constexpr FitRule kCalloutRule{18, 13, 2};
struct Callout {
  QString title;
  Fitted body;
  qreal height = 0;
};
Callout MakeCallout(const QString& title, const std::vector<Line>& lines, qreal width);
// The box with its title and lines, and a leader from `anchor` to the box's nearer side.
void DrawCallout(QPainter& p, const QRectF& box, const Callout& callout, const QPointF& anchor);

// Lays the boxes of `controls` out top-down from `top` in a column at `left`, `width` wide; returns the bottom.
// `boundOnly` leaves out the controls with nothing bound.
qreal DrawColumn(QPainter& p, const BindsFile& binds, const DeviceRef& device, const std::vector<Control>& controls,
                 const QPointF& topLeft, qreal width, bool boundOnly, std::vector<Label>& labels);
qreal ColumnHeight(const BindsFile& binds, const DeviceRef& device, const std::vector<Control>& controls, qreal width,
                   bool boundOnly);

}  // namespace iruvr::keymap
