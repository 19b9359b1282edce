// SPDX-License-Identifier: MIT
// The theme's colours that painted widgets use, as QColor views of the one table the style sheets read.
#pragma once

#include <QColor>

#include "theme/colours.h"

namespace iruvr::palette {

constexpr QColor ToQColor(const theme::Colour& colour) {
  return QColor(colour.r, colour.g, colour.b, colour.a);
}

inline constexpr QColor kAmber = ToQColor(theme::colour::kAccent);
inline constexpr QColor kLightAmber = ToQColor(theme::colour::kAccentLight);  // the primary button's hover
inline constexpr QColor kCardFill = ToQColor(theme::colour::kCard);
inline constexpr QColor kHoverBorder = ToQColor(theme::colour::kBorderHover);
inline constexpr QColor kMutedText = ToQColor(theme::colour::kTextMuted);

// The tones, for status dots.
inline constexpr QColor kOk = ToQColor(theme::colour::kOk);
inline constexpr QColor kWarn = ToQColor(theme::colour::kWarn);
inline constexpr QColor kError = ToQColor(theme::colour::kError);
inline constexpr QColor kInfo = ToQColor(theme::colour::kInfo);
inline constexpr QColor kIdle = ToQColor(theme::colour::kIdle);

}  // namespace iruvr::palette
