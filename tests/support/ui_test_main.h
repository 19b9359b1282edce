// SPDX-License-Identifier: MIT
// main() of a QtTest widget test: a sandboxed environment, the offscreen platform, and the program's own
// start-up (style, bundled fonts, application font and style sheet) so widgets look as they do for users.
#pragma once

#include <QApplication>
#include <QtTest>

#include "sandbox.h"

namespace iruvr::test {

// Enters the sandbox and sets the offscreen platform; before the application object exists.
void PrepareUiTest();
// The program's start-up on the application object; returns the font family in use.
QString ApplyProgramLook(QApplication& app);

}  // namespace iruvr::test

#define IRUVR_UI_TEST_MAIN(TestClass)               \
  int main(int argc, char** argv) {                 \
    iruvr::test::PrepareUiTest();                   \
    QApplication app(argc, argv);                   \
    iruvr::test::ApplyProgramLook(app);             \
    TestClass test;                                 \
    const int rc = QTest::qExec(&test, argc, argv); \
    iruvr::test::LeaveSandbox();                    \
    return rc;                                      \
  }
