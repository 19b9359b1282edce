// SPDX-License-Identifier: MIT
// Page 5: what the program is, version and author, technology, data locations and third-party licences.
#pragma once

#include <QWidget>

#include "detect/probes.h"

class QLabel;

namespace iruvr::ui {

class HelpPage : public QWidget {
  Q_OBJECT

 public:
  explicit HelpPage(QWidget* parent = nullptr);
  ~HelpPage() override;

  // Only the IRU-home line follows the environment; the file paths are fixed at construction.
  void refresh(const ProbeSnapshot& snapshot);

 private:
  void buildUi();

  QLabel* iruHomeLine_ = nullptr;
  QLabel* logFileLine_ = nullptr;
  QLabel* settingsFileLine_ = nullptr;
};

}  // namespace iruvr::ui
