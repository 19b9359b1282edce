// SPDX-License-Identifier: MIT
// The bindings page's behaviour: the game-folder state on the page, re-detect, choose folder, install.
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <utility>

#include "core/app.h"
#include "detect/game_locator.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "presets/install.h"
#include "presets/manifest.h"
#include "theme/palette.h"
#include "ui/art.h"
#include "ui/bindings_page.h"
#include "ui/kit.h"

namespace iruvr::ui {
namespace {

// Codes 0 and 1 wrote the preset, 2 found it current, 3 and above failed.
ToastTone ToneOfInstall(int code) {
  // Relies on the order of the codes: failures start at kNoControlSchemes, so a new code for a
  // success has to be numbered below it.
  if (code >= kNoControlSchemes) return ToastTone::error;
  return code == kAlreadyCurrent ? ToastTone::info : ToastTone::ok;
}

}  // namespace

// Returns an empty string when the user cancels, which onPickDir takes as no choice made.
QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& startDir) {
  return QFileDialog::getExistingDirectory(parent, caption, startDir, QFileDialog::ShowDirsOnly);
}

// Replaces the way a folder is asked for. With an empty chooser onPickDir returns without doing
// anything.
void BindingsPage::setFolderChooser(FolderChooser chooser) {
  chooseFolder_ = std::move(chooser);
}

void BindingsPage::toast(const QString& text, ToastTone tone) const {
  if (toast_) toast_(text, tone);
}

// Brings the labels and badges in line with app_ on each call, and redoes the preset rows only
// when stateKey_ shows a change.
void BindingsPage::syncGameState() {
  if (!app_) return;
  const bool located = !app_->gameDir.empty();
  gameDot_->setColor(located ? palette::kOk : palette::kWarn);
  gameStatus_->setText(located ? QStringLiteral("已定位") : QStringLiteral("未定位"));
  gamePath_->setText(
      located ? FromWide(app_->gameDir)
              : QStringLiteral("未找到 Elite Dangerous：可点「选择目录…」手动指定游戏根目录（含 Products 文件夹）。"));
  SetRole(gamePath_, located ? "mono" : "valueWarn");
  gameSource_->setText(located && !app_->gameSource.empty() ? FromWide(app_->gameSource) : QStringLiteral("自动检测"));

  const auto& presets = BindsPresets();
  // Falls back to the size of the preset table while app_ holds no total of its own.
  const int total = app_->presetsTotal >= 1 ? app_->presetsTotal : static_cast<int>(presets.size());
  const int installed = app_->presetsInstalled;
  countBadge_->setText(QStringLiteral("%1 / %2 已安装").arg(installed).arg(total));
  // total >= 1 keeps an empty table from counting as complete, since 0 >= 0 would hold. With 5
  // presets, 5 installed gives the ready state, 0 the middle branch, and 2 the text "已装 2/5".
  if (total >= 1 && installed >= total) {
    SetTone(countBadge_, "ok");
    headerBadge_->setText(QStringLiteral("全部就绪"));
    SetTone(headerBadge_, "ok");
  } else if (installed <= 0) {
    SetTone(countBadge_, "idle");
    headerBadge_->setText(located ? QStringLiteral("可安装") : QStringLiteral("待定位目录"));
    SetTone(headerBadge_, "warn");
  } else {
    SetTone(countBadge_, "info");
    headerBadge_->setText(QStringLiteral("已装 %1/%2").arg(installed).arg(total));
    SetTone(headerBadge_, "info");
  }

  // The rows read two files per preset: only redo them when the folder or the counts moved.
  const QString key = FromWide(app_->gameDir) + QLatin1Char('|') + QString::number(installed) + QLatin1Char('|') +
                      QString::number(total) + QLatin1Char('|') + (located ? QLatin1Char('1') : QLatin1Char('0'));
  // The key joins folder, counts and located flag, for example "D:\ED|2|5|1". Returning here also
  // skips the keymap selection at the end.
  if (key == stateKey_) return;
  stateKey_ = key;
  // Bounded by both lists, so rows and presets may differ in number without reading past either.
  for (std::size_t i = 0; i < rows_.size() && i < presets.size(); ++i) {
    const bool done = located && IsBindsPresetInstalled(presets[i], app_->gameDir);
    rows_[i].status->setText(done ? QStringLiteral("已安装") : QStringLiteral("未安装"));
    SetTone(rows_[i].status, done ? "ok" : "idle");
    rows_[i].install->setText(done ? QStringLiteral("重新安装") : QStringLiteral("安装"));
  }
  // -1 stands for no keymap chosen yet, so a tab the player has already picked is left alone.
  if (currentKeymap_ == -1 && !keymapTabs_.empty()) selectKeymap(0);
}

// Order matters: RefreshGame updates app_, and the two steps after it read from it. Clearing the
// key forces the rows to be read again even if folder and counts are the same, as after
// reinstalling over an edited file. app_ is not checked here; callers do that.
void BindingsPage::afterGameChange() {
  app_->RefreshGame();
  stateKey_.clear();
  syncGameState();
  reloadPlayerSide();
}

void BindingsPage::onDetect() {
  if (!app_) return;
  // The refresh runs first, so the test below sees the new result and not the folder known before
  // the click.
  afterGameChange();
  if (app_->gameDir.empty()) {
    LogWarn("重新检测游戏目录：未找到");
    toast(QStringLiteral("仍未找到精英危险目录，请点「选择目录…」手动指定"), ToastTone::warn);
  } else {
    LogInfo("重新检测游戏目录：" + Utf8(app_->gameDir) + "（" + Utf8(app_->gameSource) + "）");
    toast(QStringLiteral("已定位游戏目录：") + FromWide(app_->gameSource), ToastTone::ok);
  }
}

void BindingsPage::onPickDir() {
  if (!app_ || !chooseFolder_) return;
  const QString chosen = chooseFolder_(this, QStringLiteral("选择精英危险根目录"), FromWide(app_->gameDir));
  if (chosen.isEmpty()) return;
  // Kept as the chooser spells it: the override is what the user picked.
  const std::wstring path = ToWide(chosen);
  // Checked before anything is stored, so a wrong choice leaves the previous override in place.
  if (!LooksLikeGameDir(path)) {
    toast(QStringLiteral("该目录下没有 Products\\elite-dangerous-odyssey-64，请选择游戏根目录"), ToastTone::error);
    LogWarn("手动指定目录无效：" + Utf8(path));
    return;
  }
  // The setting is written and saved before afterGameChange, so the refresh runs with the new
  // override already set.
  app_->settings.gameDirOverride = Utf8(path);
  app_->Save();
  afterGameChange();
  LogInfo("手动指定游戏目录：" + Utf8(path));
  toast(QStringLiteral("已指定游戏目录"), ToastTone::ok);
}

void BindingsPage::onInstall(int index) {
  if (!app_) return;
  const auto& presets = BindsPresets();
  // Checked as int before the conversion to size_t, where a negative index would turn into a huge
  // one.
  if (index < 0 || index >= static_cast<int>(presets.size())) return;
  const BindsPreset& preset = presets[static_cast<std::size_t>(index)];
  if (app_->gameDir.empty()) {
    toast(QStringLiteral("尚未定位游戏目录，请先点「选择目录…」指定精英危险根目录"), ToastTone::error);
    LogWarn("安装按键预设失败：未定位游戏目录（" + preset.file + "）");
    return;
  }
  // Runs once a folder is known and ahead of the install, which then starts on a folder already
  // tidied.
  RemoveStrayTemporaries(app_->gameDir);
  std::wstring message;
  // message is filled by the install and used twice: in the log line and in the toast.
  const int code = InstallBindsPreset(preset, app_->gameDir, message);
  // Failures too: the line records what was attempted and what came of it.
  LogInfo("安装官方按键预设：" + preset.file + " → " + Utf8(message));
  // Runs after a failure too, so the page shows what is on disk and not what the click was meant
  // to do.
  afterGameChange();
  toast(FromWide(message), ToneOfInstall(code));
}

}  // namespace iruvr::ui
