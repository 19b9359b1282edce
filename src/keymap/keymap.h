// SPDX-License-Identifier: MIT
// Keymap pictures of a preset: the device drawn in the program's palette, every bound control labelled with
// its commands in Chinese.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "keymap/binds_reader.h"
#include "keymap/canvas.h"

namespace iruvr::keymap {

enum class Kind { keyboardMouse, gamepad, x56 };
inline constexpr Kind kKinds[] = {Kind::keyboardMouse, Kind::gamepad, Kind::x56};
std::optional<Kind> KindFromName(const QString& name);  // "keyboard-mouse", "gamepad", "x56"

struct Keymap {
  QImage image;
  std::vector<Label> labels;
};

// Whether the picture of `kind` shows this input's device.
bool IsDrawn(Kind kind, const Input& input);

Keymap DrawKeymap(Kind kind, const BindsFile& binds, const QString& title, const QString& subtitle);

// A player's own file: the pictures of the devices it binds, then a sheet of the bindings on any other device.
Keymap DrawPlayerKeymap(const BindsFile& binds, const QString& title, const QString& subtitle);
// The bindings as lines "keys  command", grouped by the part of the game.
Keymap DrawBindingSheet(const std::vector<const Binding*>& bindings, const QString& title, const QString& subtitle);

// The devices, each in its own file.
Keymap DrawKeyboardMouse(const BindsFile& binds, const QString& title, const QString& subtitle);
Keymap DrawGamepad(const BindsFile& binds, const QString& title, const QString& subtitle);
Keymap DrawX56(const BindsFile& binds, const QString& title, const QString& subtitle);

// The name printed on the key or button, as the pictures print it.
QString KeyboardKeyName(const Input& input);
QString GamepadButtonName(const Input& input);

// The bindings with modifiers, as a panel of "modifier + key  command" entries in `columns` columns.
using NameOf = QString (*)(const Input&);
std::vector<const Binding*> Combos(const BindsFile& binds, Kind kind);
qreal CombosHeight(std::size_t count, int columns);
void DrawCombos(QPainter& p, const std::vector<const Binding*>& combos, NameOf name, const QRectF& area, int columns,
                std::vector<Label>& labels);

}  // namespace iruvr::keymap
