// SPDX-License-Identifier: MIT
// The application style sheets: the one place borders and text sizes are decided; their colours come from
// theme_colours.h.
#pragma once

#include <QString>

#include "theme/colours.h"

namespace iruvr::theme {

// How a sheet writes `colour`: "#RRGGBB", or "rgba(r, g, b, a)" when it is see-through.
QString Css(const Colour& colour);

// The main sheet with every colour token filled and every "%FAMILY%" replaced by `family`.
QString StyleSheet(const QString& family);

}  // namespace iruvr::theme
