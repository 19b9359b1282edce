// SPDX-License-Identifier: MIT
// Chinese labels of the game's commands, and the part of the game each belongs to.
#pragma once

#include <QString>
#include <optional>

namespace iruvr::keymap {

enum class Context { ship, srv, foot, ui, misc };

struct CommandInfo {
  QString label;
  Context context;
};

std::optional<CommandInfo> FindCommand(const QString& name);

}  // namespace iruvr::keymap
