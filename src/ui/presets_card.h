// SPDX-License-Identifier: MIT
// The bindings page's "官方预设" card: one row per official preset with its installed state, a keymap button
// where it has a picture, and its install button.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace iruvr::ui {

class PresetsCard : public QFrame {
 public:
  struct Actions {
    std::function<void(int preset)> install;
    std::function<void(int preset)> showKeymap;
  };
  explicit PresetsCard(Actions actions, QWidget* parent = nullptr);

  // The count badge, and the rows' states for `gameDir` (empty: not located). The rows read two files per
  // preset, so they are redone only when the folder or the counts moved; true when they were.
  bool show(const std::wstring& gameDir, int installed, int total);
  // The next show() redoes the rows even if nothing it is given moved (the files may have).
  void forget() { stateKey_.clear(); }

 private:
  struct Row {
    QLabel* status = nullptr;
    QPushButton* install = nullptr;
  };
  QWidget* buildRow(int index);

  Actions actions_;
  QLabel* count_ = nullptr;
  std::vector<Row> rows_;
  QString stateKey_;
};

}  // namespace iruvr::ui
