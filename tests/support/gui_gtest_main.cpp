// SPDX-License-Identifier: MIT
// GoogleTest programs that draw with fonts and images: a GUI application of their own, inside the sandbox.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "sandbox.h"

int main(int argc, char** argv) {
  iruvr::test::EnterSandbox();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  iruvr::test::LeaveSandbox();
  return rc;
}
