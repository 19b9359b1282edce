// SPDX-License-Identifier: MIT
// Where a top-level window opens: the saved size within the minimum and the work area, at the saved place only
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

// Where a top-level window opens: `saved` is its client area at the last close (a negative x or y: never placed),
// its size raised to `minimum` and cut to `available`, the primary screen's work area; `screens` are the work
// areas of every screen.
InitialPlace InitialPlaceOf(const QRect& saved, const QSize& minimum, const QRect& available,
                            const QList<QRect>& screens);
// The main window's, from its saved place.
InitialPlace InitialWindowGeometry(const AppSettings& settings, const QRect& available, const QList<QRect>& screens);
// The work areas of the primary screen and of every screen, as the two functions above take them.
QRect PrimaryWorkArea();
QList<QRect> WorkAreas();

// Puts a top-level window at `place` in the terms it was made in.
void PlaceWindow(QWidget& window, const InitialPlace& place);

}  // namespace iruvr::ui
