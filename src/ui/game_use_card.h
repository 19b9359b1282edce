// SPDX-License-Identifier: MIT
// The bindings page's "游戏当前使用" card: where the player's bindings are, and which preset each of the four
// parts of the game uses, with what a player's own file changed.
#pragma once

#include <QFrame>
#include <array>
#include <functional>
#include <optional>

#include "game_use/game_use.h"

class QLabel;
class QPushButton;

namespace iruvr::ui {

class GameUseCard : public QFrame {
 public:
  // `compare` opens the dialog of one part's differences.
  explicit GameUseCard(std::function<void(const SlotUse&)> compare, QWidget* parent = nullptr);

  // `installedOurs`: how many of our presets are in ControlSchemes now.
  void show(const GameUse& use, int installedOurs);
  // Marks the row of the part the game uses now; none marks nothing.
  void markInUse(std::optional<Slot> part);

  // Words and tones of a preset's kind, as the card shows them.
  static QString KindText(PresetKind kind);
  static const char* KindTone(PresetKind kind);

 private:
  struct Row {
    QLabel* name = nullptr;
    QLabel* kind = nullptr;
    QLabel* inUse = nullptr;  // "使用中" while the game plays this part
    QLabel* detail = nullptr;
    QPushButton* compare = nullptr;
    QLabel* problem = nullptr;        // why the file is refused, or how many slots it skips
    QLabel* problemDetail = nullptr;  // the reader's own words, in small print
  };
  std::function<void(const SlotUse&)> compare_;
  QLabel* badge_ = nullptr;
  QLabel* folder_ = nullptr;
  QLabel* source_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* unused_ = nullptr;
  std::array<Row, kSlotCount> rows_;
  GameUse use_;
};

}  // namespace iruvr::ui
