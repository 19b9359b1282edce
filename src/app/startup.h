// SPDX-License-Identifier: MIT
// Identity, style, fonts and the start-up line, shared by both run modes.
#pragma once

#include <QApplication>
#include <QString>

#include "app/launch_options.h"
#include "fonts/bundled_fonts.h"

namespace iruvr {

struct Startup {
  QString family;
  LaunchOptions options;
};

// Everything between creating the application object and choosing the run mode.
Startup StartUp(QApplication& app);

}  // namespace iruvr
