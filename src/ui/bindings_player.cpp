// SPDX-License-Identifier: MIT
// The bindings page's player side: the "游戏当前使用" card, the player's own keymap with its export, and the
// backups with restoring one. Nothing here writes to the player's Bindings folder.
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

#include "core/app.h"
#include "detect/game_locator.h"
#include "keymap/binds_reader.h"
#include "keymap/keymap.h"
#include "keymap/preview.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "theme/theme.h"
#include "ui/bindings_page.h"
#include "ui/kit.h"

namespace iruvr::ui {
namespace {

// Feeds the bindings page with what the player's game uses now. Showing the page runs
// reloadPlayerSide, which reads the game folder's side into gameUse_ first and then lets
// syncPlayerSide and refreshBackups fill the cards from it. selectMine draws the player's own
// keymap from the ship part and keeps the picture until the file changes; the export saves
// whichever keymap is selected. A restore asks first, then runs afterGameChange and reports the
// outcome in a toast.
ToastTone ToneOfRestore(int code) {
  // Relies on the order of the restore codes: kRestoreNoGame and everything above it are failures,
  // so a new failure code has to be placed there to show as an error.
  if (code >= kRestoreNoGame) return ToastTone::error;
  return code == kRestoreNoChange ? ToastTone::info : ToastTone::ok;
}

// The ship part's file: the one the player flies with.
const SlotUse& ShipPart(const GameUse& use) {
  return use.parts[static_cast<std::size_t>(Slot::ship)];
}

// One of our presets is found by name and answered with its shipped file; other kinds give their
// own path. An unknown preset name yields an empty path, which selectMine treats as no file.
std::wstring FileOfPart(const SlotUse& part) {
  if (part.kind != PresetKind::ours) return part.path;
  const BindsPreset* preset = PresetByName(part.name.toStdString());
  return preset ? ShippedFile(*preset) : std::wstring();
}

}  // namespace

QString ChooseSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, caption, suggested, QStringLiteral("PNG 图片 (*.png)"));
}

bool ConfirmWithDialog(QWidget* parent, const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
  // The dialog sheet gives the window its dark background and text; the buttons speak the page's language.
  box.setStyleSheet(theme::ZoomStyleSheet());
  QPushButton* yes = MakeButton(QStringLiteral("确定"), "primary", 88, 34);
  QPushButton* no = MakeButton(QStringLiteral("取消"), "ghost", 88, 34);
  box.addButton(yes, QMessageBox::AcceptRole);
  box.addButton(no, QMessageBox::RejectRole);
  box.setDefaultButton(no);
  box.exec();
  // Escape or closing the window reports the reject button as clicked, so only a real press on yes
  // confirms.
  return box.clickedButton() == yes;
}

bool OpenFolderInFileManager(const QString& folder) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void BindingsPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  reloadPlayerSide();
}

void BindingsPage::reloadPlayerSide() {
  if (!app_) return;
  gameUseDir_ = app_->gameDir;
  gameUse_.reload(app_->gameDir);
  gameUseRead_ = true;
  syncPlayerSide();
  refreshBackups();
}

// The keymap is redrawn only while the player's own tab is selected; otherwise selectMine would
// replace the preset the user is looking at.
void BindingsPage::syncPlayerSide() {
  gameUseCard_->show(gameUse_.use(), app_ ? app_->presetsInstalled : 0);
  if (currentKeymap_ == mineTab()) selectMine();
}

void BindingsPage::refreshBackups() {
  std::vector<PresetBackups> all;
  const auto& presets = BindsPresets();
  const bool located = app_ && !app_->gameDir.empty();
  // Without a game folder the loop never starts and the card gets an empty list. Each entry
  // carries its preset's index, the numbering onRestore uses too, and presets without backups are
  // still listed.
  for (std::size_t i = 0; located && i < presets.size(); ++i)
    all.push_back({static_cast<int>(i), ListBackups(presets[i], app_->gameDir)});
  backupsCard_->show(all, located && !ControlSchemesDir(app_->gameDir).empty());
}

void BindingsPage::selectMine() {
  const SlotUse& ship = ShipPart(gameUse_.use());
  // A part with a problem counts as having no file, so the old picture is dropped below and the
  // problem's text can be shown instead.
  const std::wstring file = ship.problem.isEmpty() ? FileOfPart(ship) : std::wstring();
  QPixmap& image = mineImage_;
  // Drawn on demand, and again only when the file or its stamp moved.
  const FileStamp stamp = file.empty() ? FileStamp{} : StampOf(file);
  if (file != mineDrawn_ || !(stamp == mineStamp_)) {
    image = QPixmap();
    // File and stamp are remembered before reading, so a file that can't be read leaves an empty
    // picture and isn't tried again until it changes. A write during the read moves the stamp and
    // causes a redraw next time.
    mineDrawn_ = file;
    mineStamp_ = stamp;
    if (!file.empty()) {
      const keymap::BindsFile binds = keymap::ReadBinds(FromWide(file));
      if (binds.error.isEmpty())
        image = QPixmap::fromImage(
            keymap::DrawPlayerKeymap(binds, QStringLiteral("我的绑定 键位图"),
                                     ship.name + QStringLiteral("  ·  ") + GameUseCard::KindText(ship.kind))
                .image);
    }
  }
  // The broadest cause wins: no bindings folder, then the ship part's own problem, then no file.
  const QString missing = gameUse_.use().folder.dir.empty()
                              ? QStringLiteral("未找到玩家绑定目录：无法读取你在游戏中使用的绑定")
                          : !ship.problem.isEmpty() ? QStringLiteral("飞控绑定文件无法读取：") + ship.problem
                                                    : QStringLiteral("未找到飞控使用的绑定文件");
  showPreview(keymap::PreviewOf(image), missing);
  previewTitle_->setText(QStringLiteral("我的绑定"));
  previewMeta_->setText(ship.name.isEmpty() ? QStringLiteral("飞控：—")
                                            : QStringLiteral("飞控：") + ship.name + QStringLiteral("  ·  ") +
                                                  GameUseCard::KindText(ship.kind));
  previewDesc_->setText(file.empty() ? QString() : FromWide(file));
}

void BindingsPage::onExportKeymap() {
  const QPixmap image = keymapImage(currentKeymap_);
  if (image.isNull() || !saveFile_) return;
  // A negative entry marks the player's own keymap, which has no preset name to suggest.
  const int p = keymapPresets_[static_cast<std::size_t>(currentKeymap_)];
  const QString suggested = p < 0
                                ? QStringLiteral("我的绑定.png")
                                : U8(BindsPresets()[static_cast<std::size_t>(p)].name) + QStringLiteral(" 键位图.png");
  QString path = saveFile_(this, QStringLiteral("导出键位图"), suggested);
  if (path.isEmpty()) return;
  // The check ignores case: "map" becomes "map.png", while "map.PNG" stays as typed.
  if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
  if (image.save(path, "PNG")) {
    LogInfo("导出键位图：" + Utf8(ToWide(path)));
    toast(QStringLiteral("键位图已导出：") + path, ToastTone::ok);
  } else {
    LogWarn("导出键位图失败：" + Utf8(ToWide(path)));
    toast(QStringLiteral("导出失败，无法写入：") + path, ToastTone::error);
  }
}

void BindingsPage::onRestore(int index, const BackupEntry& backup) {
  if (!app_ || index < 0 || index >= static_cast<int>(BindsPresets().size())) return;
  const BindsPreset& preset = BindsPresets()[static_cast<std::size_t>(index)];
  const QString question = QStringLiteral("用 %1 的备份替换当前的 %2？当前文件会先备份。")
                               .arg(U8(BackupTimeText(backup.when.time)), U8(preset.file));
  // Only a no from the hook stops the restore; an empty confirm_ goes ahead without asking.
  if (confirm_ && !confirm_(this, QStringLiteral("恢复备份"), question)) return;
  std::wstring message;
  const int code = RestoreBackup(preset, app_->gameDir, backup.name, message);
  LogInfo("恢复按键预设备份：" + Utf8(backup.name) + " → " + Utf8(message));
  // The page is brought up to date before the toast, so the cards already show the result when the
  // message appears. This runs after a failed restore too.
  afterGameChange();
  toast(FromWide(message), ToneOfRestore(code));
}

void BindingsPage::onOpenSchemes() {
  if (!app_ || !openFolder_) return;
  const std::wstring schemes = ControlSchemesDir(app_->gameDir);
  if (schemes.empty()) return;
  // The folder may not exist yet, and a file manager can't open a missing one.
  EnsureDir(schemes);
  if (!openFolder_(FromWide(schemes))) toast(QStringLiteral("无法打开文件夹：") + FromWide(schemes), ToastTone::error);
}

}  // namespace iruvr::ui
