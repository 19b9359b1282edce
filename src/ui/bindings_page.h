// SPDX-License-Identifier: MIT
// Page 2: the game folder, the official presets with one install button each, and the keymap viewer.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "detect/probes.h"
#include "game_use/game_use.h"
#include "presets/backups.h"
#include "ui/backups_card.h"
#include "ui/game_use_card.h"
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

// Asks where to save a file; an empty answer means cancelled.
using FileSaver = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested)>;
QString ChooseSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested);
// Asks one yes-or-no question.
using Confirmer = std::function<bool(QWidget* parent, const QString& title, const QString& question)>;
bool ConfirmWithDialog(QWidget* parent, const QString& title, const QString& question);
// Opens a folder in the system's file manager (Explorer on Windows).
using FolderOpener = std::function<bool(const QString& folder)>;
bool OpenFolderInFileManager(const QString& folder);

class BindingsPage : public QWidget {
 public:
  BindingsPage(App* app, ToastFn toast, QWidget* parent = nullptr);
  ~BindingsPage() override;

  void refresh(const ProbeSnapshot& snapshot);
  void selectKeymap(int tab);
  // Shows the current keymap at its original size in a modal dialog that is destroyed when closed.
  void openZoom();

  void syncGameState();
  // The game folder or its files changed: locate and count again, redo the rows and the player's side.
  void afterGameChange();
  void onDetect();
  void onPickDir();
  void onInstall(int index);

  // The player's side, read when the page is shown, after an install or restore and on re-detect; the tick
  // only checks by stat whether a file moved.
  void reloadPlayerSide();
  void onRestore(int preset, const BackupEntry& backup);
  void onOpenSchemes();
  // Saves the current keymap's full picture as PNG.
  void onExportKeymap();
  // The tab of the player's own keymap, after the presets' tabs.
  int mineTab() const { return static_cast<int>(keymapTabs_.size()) - 1; }
  GameUseCard* gameUseCard() const { return gameUseCard_; }
  BackupsCard* backupsCard() const { return backupsCard_; }
  // The full picture of a tab: a preset's read from its file, the player's as last drawn.
  QPixmap keymapImage(int tab) const;

  // Let a test answer the dialogs.
  void setFolderChooser(FolderChooser chooser);
  void setFileSaver(FileSaver saver) { saveFile_ = std::move(saver); }
  void setConfirmer(Confirmer confirm) { confirm_ = std::move(confirm); }
  void setFolderOpener(FolderOpener opener) { openFolder_ = std::move(opener); }

 protected:
  void showEvent(QShowEvent* event) override;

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
  QPushButton* addKeymapTab(QLayout* tabs, const QString& text);
  void showPreview(const QPixmap& scaled, const QString& missing);
  void selectMine();
  void syncPlayerSide();
  void refreshBackups();
  void toast(const QString& text, ToastTone tone) const;

  App* app_ = nullptr;
  ToastFn toast_;
  FolderChooser chooseFolder_ = ChooseFolderWithDialog;
  FileSaver saveFile_ = ChooseSaveFileWithDialog;
  Confirmer confirm_ = ConfirmWithDialog;
  FolderOpener openFolder_ = OpenFolderInFileManager;
  GameUseWatch gameUse_;
  std::wstring gameUseDir_;
  bool gameUseRead_ = false;
  GameUseCard* gameUseCard_ = nullptr;
  BackupsCard* backupsCard_ = nullptr;
  std::wstring mineDrawn_;  // the file the player's keymap was drawn from, with its stamp
  FileStamp mineStamp_;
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
  std::vector<QPixmap> previews_;  // each preset tab's scaled picture, once shown
  QPixmap mineImage_;              // the player's keymap in full, drawn again only when its file moves
  int currentKeymap_ = -1;
  QLabel* preview_ = nullptr;
  QLabel* previewTitle_ = nullptr;
  QLabel* previewMeta_ = nullptr;
  QLabel* previewDesc_ = nullptr;
  QLabel* keymapNote_ = nullptr;
  QPushButton* zoomButton_ = nullptr;
  QPushButton* exportButton_ = nullptr;
};

}  // namespace iruvr::ui
