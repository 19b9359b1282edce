// SPDX-License-Identifier: MIT
#include <QApplication>

#include "core/headless_install.h"
#include "core/startup.h"
#include "core/window_run.h"
#include "platform/os.h"
#include "ui/kit.h"

int main(int argc, char** argv) {
  bool headless = false;
  for (int i = 1; i < argc; ++i)
    for (const char* flag : {"--install-binds", "--list-backups", "--restore-backup"})
      headless = headless || std::string_view(argv[i]) == flag;
  // The headless runs open no window: without a desktop session they must not need one to start.
  if (headless && !iruvr::os::HasDisplay() && !iruvr::os::EnvVar(L"QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  const iruvr::Startup start = iruvr::StartUp(app);
  const QStringList args = QApplication::arguments();
  switch (iruvr::HeadlessRunOf(args)) {
    case iruvr::HeadlessRun::installBinds:
      return iruvr::RunHeadlessInstall();
    case iruvr::HeadlessRun::listBackups:
      return iruvr::RunListBackups();
    case iruvr::HeadlessRun::restoreBackup:
      return iruvr::RunRestoreBackup(iruvr::ui::ToWide(iruvr::RestoreBackupName(args)));
    case iruvr::HeadlessRun::none:
      break;
  }
  return iruvr::RunWindow(start.options);
}
