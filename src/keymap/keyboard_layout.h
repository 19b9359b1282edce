// SPDX-License-Identifier: MIT
// The keyboards the picture draws: where each key sits, what its cap says in the file's layout and which of the
// game's key names land on it. The game names a key by the character the player's layout gives it ("Key_A" on
// AZERTY is the key a US board calls Q; "Key_ф" is that board's A), so each layout places its names itself.
#pragma once

#include <QRectF>
#include <QStringList>
#include <vector>

namespace iruvr::keymap {

struct BoardKey {
  QString cap;            // printed on the key
  QString alt;            // smaller beside it: a Cyrillic key's Latin letter, the digit of AZERTY's number row
  QStringList names;      // the game's names for it, without "Key_"
  QRectF units;           // place and size, in key widths
  bool isoEnter = false;  // the tall Enter of ISO boards; `units` is its narrower lower part with the row above
};

struct Board {
  QString layout;     // as the file names it, or "en-US" for a file without one
  bool drawn = true;  // false: the picture does not draw that layout and the US board stands in
  std::vector<BoardKey> keys;
};

// "en-US", "en-GB", "de-DE", "fr-FR" and "ru-RU" are drawn; any other is shown on the US board, and keys that
// board has not go on the sheet.
Board BoardOf(const QString& keyboardLayout);
const BoardKey* FindKey(const Board& board, const QString& name);  // a name without "Key_", in either case
// What a key no board draws is called: its character ("Hash" → "#", "ñ" → "Ñ") or the game's name.
QString KeyCharacter(const QString& name);

}  // namespace iruvr::keymap
