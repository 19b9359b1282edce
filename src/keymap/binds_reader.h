// SPDX-License-Identifier: MIT
// Reads a .binds file into the bindings it holds.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace iruvr::keymap {

struct Input {
  QString device;        // "Keyboard", "GamePad", "SaitekX56Joystick", "vJoy", "4098BC27", …
  int deviceIndex = -1;  // vJoy's DeviceIndex
  QString key;
  bool operator==(const Input&) const = default;
};

struct Binding {
  QString command;
  Input input;
  std::vector<Input> modifiers;
  bool axis = false;
  bool inverted = false;  // the axis' <Inverted Value="1"/>
};

struct BindsFile {
  QString presetName;
  QString majorVersion, minorVersion;
  QString keyboardLayout;
  QStringList commands;           // every command element, in file order
  std::vector<Binding> bindings;  // the bound ones only
  using values_type = std::vector<std::pair<QString, QString>>;
  values_type values;  // settings such as MouseXMode
  QString error;       // empty when the file is well-formed and shaped as the game writes it
  enum class Fault { none, unreadable, tooLarge, empty, doctype, malformed };
  Fault fault = Fault::none;  // what kind of error, for a player's message
};

// The game's own files are tens of kilobytes; a larger file is refused before it is read.
inline constexpr qint64 kMaxBindsBytes = 4 * 1024 * 1024;

// A file with a document type is refused: its entities are never expanded.
BindsFile ParseBinds(const QByteArray& bytes);
BindsFile ReadBinds(const QString& path);

}  // namespace iruvr::keymap
