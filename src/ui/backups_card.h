// SPDX-License-Identifier: MIT
// The bindings page's "备份与回滚" card: the backups beside each preset, a dialog of one preset's backups with a
// restore button on each, and the ControlSchemes folder opened in the system's file manager.
#pragma once

#include <QFrame>
#include <functional>
#include <vector>

#include "presets/backups.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace iruvr::ui {

struct PresetBackups {
  int preset = -1;  // index into BindsPresets()
  std::vector<BackupEntry> backups;
};

class BackupsCard : public QFrame {
 public:
  struct Actions {
    std::function<void(int preset, const BackupEntry& backup)> restore;
    std::function<void()> openFolder;
  };
  explicit BackupsCard(Actions actions, QWidget* parent = nullptr);

  // Presets without backups are left out; `folderKnown` enables the folder button.
  void show(const std::vector<PresetBackups>& all, bool folderKnown);
  // The dialog of one preset's backups; null when that preset has none.
  QDialog* openDialog(int preset);

 private:
  Actions actions_;
  QVBoxLayout* rows_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* badge_ = nullptr;
  QPushButton* folder_ = nullptr;
  std::vector<PresetBackups> all_;
};

// "24.1 KB", "512 B".
QString SizeText(std::uintmax_t bytes);

}  // namespace iruvr::ui
