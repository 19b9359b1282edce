// SPDX-License-Identifier: MIT
// Chinese labels of the game's commands, the part of the game each belongs to and the group it is listed under.
#pragma once

#include <QString>
#include <optional>

namespace iruvr::keymap {

// The part of the game a command works in: the colour of its label.
enum class Context { ship, srv, foot, ui, misc };

// What a command is for, close to the game's own control menu.
enum class Group {
  flight,
  landing,
  weapons,
  targeting,
  systems,
  navigation,
  panels,
  maps,
  camera,
  srv,
  onFoot,
  fighter,
  multicrew,
  scanners,
  misc,
};

QString GroupName(Group group);

struct CommandInfo {
  QString label;
  Context context;
  Group group;
};

std::optional<CommandInfo> FindCommand(const QString& name);

// The Chinese label, or for a command we do not know its game name split into words.
QString CommandLabel(const QString& name);

}  // namespace iruvr::keymap
