// SPDX-License-Identifier: MIT
// The dialog that lists what a player's own file changed against the closest of our presets.
#pragma once

#include <QDialog>

#include "game_use/game_use.h"

namespace iruvr::ui {

// Modal, destroyed when closed; shown without a nested event loop.
QDialog* OpenCompareDialog(QWidget* parent, const SlotUse& part);

}  // namespace iruvr::ui
