// SPDX-License-Identifier: MIT
// Page 2: the game folder, the official presets with one install button each, and the keymap viewer.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "detect/probes.h"
#include "ui/toast.h"

class QLabel;
class QPushButton;

namespace iruvr {
class App;
}

namespace iruvr::ui {

class Dot;

// Asks the user for a folder; an empty answer means cancelled.
using FolderChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& startDir)>;

// The system's folder chooser, folders only.
QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& startDir);

class BindingsPage : public QWidget {
 public:
  BindingsPage(App* app, ToastFn toast, QWidget* parent = nullptr);
  ~BindingsPage() override;

  void refresh(const ProbeSnapshot& snapshot);
  void selectKeymap(int tab);
  // Shows the current keymap at its original size in a modal dialog that is destroyed when closed.
  void openZoom();

  void syncGameState();
  void onDetect();
  void onPickDir();
  void onInstall(int index);

  // Lets a test answer the folder chooser.
  void setFolderChooser(FolderChooser chooser);

 private:
  struct PresetRow {
    QLabel* status = nullptr;
    QPushButton* install = nullptr;
  };

  void build();
  QWidget* buildHeaderCard();
  QWidget* buildGameCard();
  QWidget* buildPresetCard();
  QWidget* buildKeymapCard();
  QWidget* buildPresetRow(int index);
  void toast(const QString& text, ToastTone tone) const;

  App* app_ = nullptr;
  ToastFn toast_;
  FolderChooser chooseFolder_ = ChooseFolderWithDialog;
  Dot* gameDot_ = nullptr;
  QLabel* gameStatus_ = nullptr;
  QLabel* gamePath_ = nullptr;
  QLabel* gameSource_ = nullptr;
  QLabel* headerBadge_ = nullptr;
  QLabel* countBadge_ = nullptr;
  std::vector<PresetRow> rows_;
  QString stateKey_;
  std::vector<int> keymapPresets_;
  std::vector<QPushButton*> keymapTabs_;
  std::vector<QPixmap> keymapCache_;
  int currentKeymap_ = -1;
  QLabel* preview_ = nullptr;
  QLabel* previewTitle_ = nullptr;
  QLabel* previewMeta_ = nullptr;
  QLabel* previewDesc_ = nullptr;
  QPushButton* zoomButton_ = nullptr;
};

}  // namespace iruvr::ui
