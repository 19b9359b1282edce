// SPDX-License-Identifier: MIT
// Callout columns for the controller and HOTAS pictures: each control gets a box beside the drawing with a
// leader to where it sits on the device.
#pragma once

#include <QPointF>
#include <vector>

#include "keymap/keymap.h"

namespace iruvr::keymap {

struct Part {
  const char* key;     // the game's key name
  const char* prefix;  // printed before each command of this key; may be empty
};

struct Control {
  const char* title;
  std::vector<Part> parts;
  QPointF anchor;
};

// Lays the boxes of `controls` out top-down from `top` in a column at `left`, `width` wide; returns the bottom.
qreal DrawColumn(QPainter& p, const BindsFile& binds, const QString& device, int deviceIndex,
                 const std::vector<Control>& controls, qreal left, qreal top, qreal width, std::vector<Label>& labels);
qreal ColumnHeight(const BindsFile& binds, const QString& device, int deviceIndex,
                   const std::vector<Control>& controls);

}  // namespace iruvr::keymap
