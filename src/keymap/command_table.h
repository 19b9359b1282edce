// SPDX-License-Identifier: MIT
// The rows behind FindCommand: every command the game writes into a .binds file, older versions' included.
#pragma once

#include <span>

#include "keymap/commands.h"

namespace iruvr::keymap {

struct CommandRow {
  const char* name;   // the element name the game writes
  const char* label;  // UTF-8, short enough for a key cap
  Context context;
  Group group;
};

std::span<const CommandRow> CommandRows();

}  // namespace iruvr::keymap
