// SPDX-License-Identifier: MIT
// The bindings page's game-folder card: whether the game is located, where, found how, with re-detect and
// choose-folder buttons.
#pragma once

#include <QFrame>
#include <functional>
#include <string>

class QLabel;

namespace iruvr::ui {

class Dot;

class GameFolderCard : public QFrame {
 public:
  struct Actions {
    std::function<void()> detect;
    std::function<void()> pick;
  };
  explicit GameFolderCard(Actions actions, QWidget* parent = nullptr);

  // An empty `dir` shows the folder as not found; `source` names how it was found.
  void show(const std::wstring& dir, const std::wstring& source);

 private:
  Actions actions_;
  Dot* dot_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* path_ = nullptr;
  QLabel* source_ = nullptr;
};

}  // namespace iruvr::ui
