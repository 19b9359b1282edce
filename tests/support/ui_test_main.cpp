// SPDX-License-Identifier: MIT
#include "ui_test_main.h"

#include "app/startup.h"
#include "platform/os.h"
#include "sandbox.h"

namespace iruvr::test {

void PrepareUiTest() {
  EnterSandbox();
  os::SetEnvVar(L"QT_QPA_PLATFORM", L"offscreen");
}

QString ApplyProgramLook(QApplication& app) {
  return StartUp(app).family;
}

}  // namespace iruvr::test
