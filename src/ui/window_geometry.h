// SPDX-License-Identifier: MIT
// Where the main window opens: the saved size within the minimum and the work area, at the saved place only
// when a screen holds it whole, else centred.
#pragma once

#include <QList>
#include <QRect>

#include "platform/settings.h"

namespace iruvr::ui {

inline constexpr int kMinWindowWidth = 1080;
inline constexpr int kMinWindowHeight = 700;

// `available` is the primary screen's work area; `screens` the work areas of every screen.
QRect InitialWindowGeometry(const AppSettings& settings, const QRect& available, const QList<QRect>& screens);

}  // namespace iruvr::ui
