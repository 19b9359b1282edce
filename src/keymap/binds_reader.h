// SPDX-License-Identifier: MIT
// Reads a .binds file into the bindings it holds: every shape the game reads (docs/binds-files.md).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace iruvr::keymap {

struct Input {
  QString device;        // "Keyboard", "GamePad", "SaitekX56Joystick", "vJoy", "4098BC27", …
  int deviceIndex = -1;  // the game's DeviceIndex (vJoy's two devices, two sticks of one model); -1 when absent
  QString key;
  bool operator==(const Input&) const = default;
};

struct Binding {
  QString command;
  Input input;
  std::vector<Input> modifiers;
  bool axis = false;
  bool inverted = false;  // an axis' <Inverted Value="1"/>
  bool hold = false;
  bool toggle = false;  // ToggleOn
};

struct BindsFile {
  QString presetName;  // any of these three may be missing from a file the game reads
  QString majorVersion, minorVersion;
  QString keyboardLayout;
  QStringList commands;           // every command element, in file order
  std::vector<Binding> bindings;  // the bound ones only
  using values_type = std::vector<std::pair<QString, QString>>;
  values_type values;  // settings such as MouseXMode
  int unreadable = 0;  // slots skipped because they name nothing a device can press
  QString error;       // empty when the file was read; else a sentence for the player
  QString detail;      // the parser's own words for the small print, "第 465 行：…"; may be empty
  enum class Fault { none, unreadable, tooLarge, empty, doctype, malformed };
  Fault fault = Fault::none;  // what kind of error
};

// The game's own files are tens of kilobytes; a larger file is refused before it is read.
inline constexpr qint64 kMaxBindsBytes = 4 * 1024 * 1024;

// A file with a document type is refused: its entities are never expanded.
BindsFile ParseBinds(const QByteArray& bytes);
BindsFile ReadBinds(const QString& path);

}  // namespace iruvr::keymap
