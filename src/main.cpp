// SPDX-License-Identifier: MIT
#include <QApplication>

#include "core/headless_install.h"
#include "core/startup.h"
#include "core/window_run.h"
#include "platform/os.h"

int main(int argc, char** argv) {
  bool headless = false;
  for (int i = 1; i < argc; ++i) headless = headless || std::string_view(argv[i]) == "--install-binds";
  // The headless run opens no window: without a desktop session it must not need one to start.
  if (headless && !iruvr::os::HasDisplay() && !iruvr::os::EnvVar(L"QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  const iruvr::Startup start = iruvr::StartUp(app);
  if (iruvr::WantsHeadlessInstall(QApplication::arguments())) return iruvr::RunHeadlessInstall();
  return iruvr::RunWindow(start.options);
}
