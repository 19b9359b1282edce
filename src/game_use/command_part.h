// SPDX-License-Identifier: MIT
// The part of the game whose file the game takes a command's bindings from.
#pragma once

#include <QString>

#include "presets/player_bindings.h"

namespace iruvr {

// The ship's commands (fighter orders included), the SRV's, on foot's; the interface, the misc commands and
// every command the table does not know are general.
Slot CommandPart(const QString& command);

}  // namespace iruvr
