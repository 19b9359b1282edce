// SPDX-License-Identifier: MIT
// What a player's own .binds changed against a preset: the commands whose bindings differ, written as a player
// reads keys and buttons.
#pragma once

#include <QString>
#include <vector>

#include "keymap/binds_reader.h"

namespace iruvr::keymap {

// The control with its device before it where that is not the keyboard or mouse: "A 键", "鼠标左键",
// "手柄 LB", "Thrustmaster T.16000M 按钮 5", "vJoy 2 X 轴".
QString InputText(const Input& input);
// Modifiers first, each with its side, the device named once for a run of its controls:
// "左 Alt + 右 Alt + A", "VKB Gladiator NXT 按钮 3 + 按钮 5", "Thrustmaster T.16000M X 轴（反向）".
QString BindingText(const Binding& binding);
// The same, telling apart two devices of one name the file binds ("Thrustmaster T.16000M #2 按钮 5").
QString BindingText(const BindsFile& binds, const Binding& binding);

struct CommandDifference {
  QString command;  // the game's name
  QString label;    // the Chinese label where the command table has one, else the game's name
  QString preset;   // the preset's bindings, " / " between them; "未绑定" when none
  QString player;
};

// In the order of the commands' first appearance, the preset's first.
std::vector<CommandDifference> CompareBinds(const BindsFile& preset, const BindsFile& player);

}  // namespace iruvr::keymap
