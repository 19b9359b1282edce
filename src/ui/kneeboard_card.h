// SPDX-License-Identifier: MIT
// The VR page's "头显内键位卡" card: the folder of kneeboard pages, which pages it holds and when they were last
// written, with buttons to open the folder, choose another and open the kneeboard window.
#pragma once

#include <QDateTime>
#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kneeboard/keeper.h"

class QLabel;
class QPushButton;

namespace iruvr::ui {

// "1-current.png、2-general.png、…（共 5 页）"; "尚未写入" without pages.
QString KneeboardPagesText(const std::vector<std::wstring>& pages);
// The local clock "HH:mm:ss" of `lastWritten` (seconds since 1970 UTC), with the date when it is not `now`'s
// day; "—" before anything was written.
QString KneeboardWrittenText(std::int64_t lastWritten, const QDateTime& now);

class KneeboardCard : public QFrame {
 public:
  struct Actions {
    std::function<void()> openFolder;
    std::function<void()> chooseFolder;
    std::function<void()> openWindow;
  };
  explicit KneeboardCard(Actions actions, QWidget* parent = nullptr);

  // Each tick while the page shows: texts and tones change only when what they say changed.
  void show(const kneeboard::KneeboardStatus& status, const QDateTime& now = QDateTime::currentDateTime());

 private:
  Actions actions_;
  QLabel* badge_ = nullptr;
  QLabel* folder_ = nullptr;
  QLabel* pages_ = nullptr;
  QLabel* written_ = nullptr;
  QLabel* problem_ = nullptr;
};

}  // namespace iruvr::ui
