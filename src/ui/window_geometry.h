// SPDX-License-Identifier: MIT
// Where the main window opens: the saved size within the minimum and the work area, at the saved place only
// when a screen holds it whole, else centred.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

#include "platform/settings.h"

namespace iruvr::ui {

struct InitialPlace {
  QRect rect;
  // True: `rect` is the client area saved at the last close (place it with setGeometry). False: `rect`'s
  // top-left is the frame's, centring the window (place it with move).
  bool saved = false;
};

// `available` is the primary screen's work area; `screens` the work areas of every screen.
InitialPlace InitialWindowGeometry(const AppSettings& settings, const QRect& available, const QList<QRect>& screens);

// Puts a top-level window at `place` in the terms it was made in.
void PlaceWindow(QWidget& window, const InitialPlace& place);

}  // namespace iruvr::ui
