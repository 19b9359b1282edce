// SPDX-License-Identifier: MIT
// What the bindings page's test programs share: game folders in the sandbox, the page against the real
// controller with its dialogs answered, and ways to read the page.
#pragma once

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "game_folder.h"
#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "sandbox.h"
#include "ui/bindings_page.h"
#include "widget_finders.h"

namespace bindings_fixture {

namespace fs = std::filesystem;
using iruvr::App;
using iruvr::BindsPresets;
using iruvr::ui::BindingsPage;
using iruvr::ui::ToastTone;
using namespace iruvr::test;

// A game folder with the Odyssey product (and its ControlSchemes folder unless told otherwise); Chinese and
// spaces in the name, as players' folders have.
inline fs::path NewGame(bool withControlSchemes = true) {
  static int games = 0;
  // u8 literals: a narrow one would be read in the ANSI code page on Windows.
  const fs::path root = SandboxDir() / (fs::path(u8"精英 危险 ") += std::to_string(++games));
  return MakeGame(root, Layout::odyssey, withControlSchemes).root;
}

inline fs::path Shipped(const iruvr::BindsPreset& preset) {
  return iruvr::os::FsPath(iruvr::BindsSourceDir()) / preset.file;
}

inline void InstallByHand(const fs::path& game, int index) {
  const auto& preset = BindsPresets()[static_cast<std::size_t>(index)];
  fs::copy_file(Shipped(preset), SchemesOf(game) / preset.file, fs::copy_options::overwrite_existing);
}

// The way the system's chooser answers: forward slashes on every platform.
inline QString ChooserAnswer(const fs::path& dir) {
  return QDir::fromNativeSeparators(QString::fromStdWString(W(dir)));
}

inline void SetGameEnv(const fs::path& dir) {
  iruvr::os::SetEnvVar(L"IRU_VR_GAME_DIR", W(dir));
}

struct Toast {
  QString text;
  ToastTone tone = ToastTone::info;
};

struct ChooserCall {
  QWidget* parent = nullptr;
  QString caption;
  QString startDir;
};

// Lines logged while it lives, from the ring (text and level).
class LogWatch {
 public:
  LogWatch() {
    iruvr::SetLogEcho([this](const std::string&) { ++count_; });
  }
  ~LogWatch() { iruvr::SetLogEcho({}); }
  std::vector<iruvr::LogLine> lines() const {
    return count_ ? iruvr::LogRecent(count_) : std::vector<iruvr::LogLine>{};
  }

 private:
  std::size_t count_ = 0;
};

// The controller initialised as the window does, and the page built and synced once as the window shows it.
struct Harness {
  explicit Harness(bool sync = true) {
    app.Init();
    page = std::make_unique<BindingsPage>(&app, [this](const QString& text, ToastTone tone) {
      toasts.push_back({text, tone});
    });
    page->setFolderChooser([this](QWidget* parent, const QString& caption, const QString& startDir) {
      calls.push_back({parent, caption, startDir});
      return answer;
    });
    page->setFileSaver([this](QWidget*, const QString&, const QString& suggested) {
      suggestedSave = suggested;
      return saveAnswer;
    });
    page->setConfirmer([this](QWidget*, const QString&, const QString& question) {
      questions.push_back(question);
      return confirmAnswer;
    });
    page->setFolderOpener([this](const QString& folder) {
      opened.push_back(folder);
      return true;
    });
    if (sync) page->refresh(app.snapshot);
  }
  App app;
  std::unique_ptr<BindingsPage> page;
  std::vector<Toast> toasts;
  std::vector<ChooserCall> calls;
  QString answer;
  QString saveAnswer, suggestedSave;
  std::vector<QString> questions;
  bool confirmAnswer = true;
  std::vector<QString> opened;
};

// ---- reading the page ---------------------------------------------------------------------------------------

inline QString Prop(const QWidget* widget, const char* name) {
  return widget->property(name).toString();
}

// The keymap's tabs, not the player's part buttons under them.
inline QList<QPushButton*> Tabs(const QWidget* page) {
  QList<QPushButton*> tabs;
  for (QPushButton* button : page->findChildren<QPushButton*>())
    if (Prop(button, "variant") == QLatin1String("tab") &&
        button->accessibleName().startsWith(QStringLiteral("键位图：")))
      tabs.push_back(button);
  return tabs;
}

// Indices of the checked tabs.
inline QList<int> CheckedTabs(const QWidget* page) {
  QList<int> checked;
  const auto tabs = Tabs(page);
  for (int i = 0; i < tabs.size(); ++i)
    if (tabs[i]->isChecked()) checked.push_back(i);
  return checked;
}

inline QLabel* Preview(const QWidget* page) {
  return page->findChild<QLabel*>(QStringLiteral("kmPreview"));
}

}  // namespace bindings_fixture
