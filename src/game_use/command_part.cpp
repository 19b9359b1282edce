// SPDX-License-Identifier: MIT
#include "game_use/command_part.h"

#include "keymap/commands.h"

namespace iruvr {

Slot CommandPart(const QString& command) {
  const auto info = keymap::FindCommand(command);
  if (!info) return Slot::general;
  switch (info->context) {
    case keymap::Context::ship:
      return Slot::ship;
    case keymap::Context::srv:
      return Slot::srv;
    case keymap::Context::foot:
      return Slot::onFoot;
    case keymap::Context::ui:
    case keymap::Context::misc:
      break;
  }
  return Slot::general;
}

}  // namespace iruvr
