// SPDX-License-Identifier: MIT
#include "player_preview.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "core/app.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "ui/backups_card.h"
#include "ui/bindings_page.h"
#include "ui/compare_dialog.h"
#include "ui/kit.h"
#include "ui/main_window.h"

namespace iruvr::preview {
namespace {

// Creates the parent folder first, so callers can pass paths in folders that don't exist yet. A
// failed open or a short write is only reported on stderr; the run goes on without that file.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// An unreadable file comes back as an empty array, so Write then makes an empty file and Edit
// finds nothing to replace.
QByteArray Shipped(const char* file) {
  QFile in(FromWide(PathJoin(BindsSourceDir(), Wide(file))));
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Replaces the first `from` after `after`.
void Edit(QByteArray& text, const char* after, const char* from, const char* to) {
  // A missing `after` gives -1, which makes the second search start at the last byte; the longer
  // patterns used here then match nothing and the text stays as it was.
  const qsizetype at = text.indexOf(from, text.indexOf(after));
  if (at >= 0) text.replace(at, qstrlen(from), to);
}

void Save(const QImage& image, const QString& path) {
  if (!image.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

// Needs a live QApplication. The steps depend on their order: fixture files, then environment,
// then the App, then the page and its dialogs, which share one page and are closed after each
// grab.
void RenderPlayerSide(const QString& out, const QString& home) {
  const QString game = home + QStringLiteral("/SteamLibrary/steamapps/common/Elite Dangerous");
  const QString schemes = game + QStringLiteral("/Products/elite-dangerous-odyssey-64/ControlSchemes");
  const QString bindings = home + QStringLiteral("/玩家 绑定/Bindings");
  for (const BindsPreset& p : BindsPresets()) Write(schemes + '/' + U8(p.file), Shipped(p.file.c_str()));
  Write(schemes + QStringLiteral("/iru-vr-gamepad.binds.iru-backup-20261219-083217"), "<!-- the pilot's edit -->");
  Write(schemes + QStringLiteral("/iru-vr-gamepad.binds.iru-backup-20261219-093001"), Shipped("iru-vr-gamepad.binds"));
  Write(schemes + QStringLiteral("/KeyboardMouseOnly.binds"),
        "<Root PresetName=\"KeyboardMouseOnly\"><KeyboardLayout>en-US</KeyboardLayout></Root>");
  // Starts as the shipped preset, so it differs from that only by the edits below. Each edit is
  // anchored at an element name because the same key text may occur earlier under another control.
  QByteArray mine = Shipped("iru-vr-keyboard-mouse.binds");
  Edit(mine, "<Root", "PresetName=\"IRU-VR 键鼠\"", "PresetName=\"Custom\"");
  Edit(mine, "<YawLeftButton>", "Key=\"Key_A\"", "Key=\"Key_Q\"");
  Edit(mine, "<YawRightButton>", "Device=\"Keyboard\" Key=\"Key_D\"", "Device=\"{NoDevice}\" Key=\"\"");
  // The pattern takes in the self-closing `/>`, so the replacement has to bring its own
  // `</Primary>` after the nested Modifier.
  Edit(mine, "<UseBoostJuice>", "Key=\"Key_Tab\" />",
       "Key=\"Key_Tab\"><Modifier Device=\"Keyboard\" Key=\"Key_LeftShift\" /></Primary>");
  Edit(mine, "<PrimaryFire>", "<Secondary Device=\"{NoDevice}\" Key=\"\" />",
       "<Secondary Device=\"044FB10A\" Key=\"Joy_1\" />");
  Write(bindings + QStringLiteral("/Custom.4.0.binds"), mine);
  // Custom matches the PresetName edited in above; Gone has no file among those written here.
  Write(bindings + QStringLiteral("/StartPreset.4.start"), "IRU-VR 手柄\r\nCustom\r\nKeyboardMouseOnly\r\nGone");
  // Both variables are set before the App exists, so Init already runs with the fixture's folders
  // in the environment.
  os::SetEnvVar(L"IRU_VR_GAME_DIR", ToWide(game));
  os::SetEnvVar(L"IRU_VR_BINDINGS_DIR", ToWide(bindings));

  App controller;
  controller.Init();
  // Declared after the controller and so destroyed before it: the page, a child of root, holds a
  // pointer to that controller.
  QWidget root;
  root.setObjectName(QStringLiteral("root"));
  auto* layout = new QVBoxLayout(&root);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* page = new ui::BindingsPage(&controller, [](const QString&, ui::ToastTone) {});
  layout->addWidget(ui::MainWindow::wrapScroll(page));
  root.resize(1152, 2050);
  page->refresh(controller.snapshot);
  root.show();
  page->selectKeymap(page->mineTab());
  // Delivers the pending show and layout events before the grab; the later calls do the same for
  // each dialog.
  QApplication::processEvents();
  Save(root.grab().toImage(), out + QStringLiteral("/bindings-player.png"));
  Save(page->keymapImage(page->mineTab()).toImage(), out + QStringLiteral("/bindings-mine-keymap.png"));

  // Returned by value, so the ship part outlives the local watch.
  const SlotUse ship = [&] {
    GameUseWatch watch;
    watch.reload(controller.gameDir);
    return watch.use().parts[static_cast<std::size_t>(Slot::ship)];
  }();
  QDialog* compare = ui::OpenCompareDialog(page, ship);
  QApplication::processEvents();
  Save(compare->grab().toImage(), out + QStringLiteral("/compare-dialog.png"));
  compare->close();
  QDialog* backups = page->backupsCard()->openDialog(1);
  QApplication::processEvents();
  if (backups) Save(backups->grab().toImage(), out + QStringLiteral("/backups-dialog.png"));
  if (backups) backups->close();

  page->selectKeymap(0);
  page->openZoom();
  QApplication::processEvents();
  // The zoom dialog is looked up among the page's children, and hidden dialogs still parented
  // there are skipped.
  for (QDialog* zoom : page->findChildren<QDialog*>()) {
    if (!zoom->isVisible()) continue;
    Save(zoom->grab().toImage(), out + QStringLiteral("/zoom-dialog.png"));
    zoom->close();
  }
  // The question waits in its own loop: grabbed and answered from a timer inside it.
  QTimer::singleShot(0, page, [page, out] {
    for (QDialog* confirm : page->findChildren<QDialog*>()) {
      if (!confirm->isVisible()) continue;
      Save(confirm->grab().toImage(), out + QStringLiteral("/confirm-dialog.png"));
      // Ends the dialog's loop, which lets ConfirmWithDialog return; without it the call would
      // wait for a user.
      confirm->reject();
    }
  });
  ui::ConfirmWithDialog(
      page, QStringLiteral("恢复备份"),
      QStringLiteral("用 2026-11-30 21:05:09 的备份替换当前的 iru-vr-keyboard-mouse.binds？当前文件会先备份。"));
}

}  // namespace iruvr::preview
