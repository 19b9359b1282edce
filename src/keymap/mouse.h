// SPDX-License-Identifier: MIT
// The mouse of the keyboard page: a five-button mouse with a callout for each bound control beside it.
#pragma once

#include <QPointF>
#include <vector>

#include "keymap/keymap.h"

namespace iruvr::keymap {

bool BindsMouse(const BindsFile& binds);
// The room the mouse and its callouts take below `at`, the mouse's top-left corner.
qreal MouseHeight(const BindsFile& binds);
void DrawMouse(QPainter& p, const QPointF& at, const BindsFile& binds, std::vector<Label>& labels);

}  // namespace iruvr::keymap
