// SPDX-License-Identifier: MIT
// The theme's colours that painted widgets use, as the style sheet spells them.
#pragma once

#include <QColor>

namespace iruvr::ui::palette {

inline constexpr QColor kAmber(0xFF, 0xB4, 0x54);       // the accent
inline constexpr QColor kLightAmber(0xFF, 0xC9, 0x7C);  // the primary button's hover
inline constexpr QColor kCardFill(0x0F, 0x17, 0x29);
inline constexpr QColor kHoverBorder(0x2A, 0x3C, 0x5C);
inline constexpr QColor kMutedText(0x93, 0xA5, 0xC0);

// The tones, for status dots.
inline constexpr QColor kOk(0x3D, 0xDC, 0x97);
inline constexpr QColor kWarn(0xFF, 0xC8, 0x57);
inline constexpr QColor kError(0xFF, 0x6B, 0x6B);
inline constexpr QColor kInfo(0x5A, 0xA9, 0xFF);
inline constexpr QColor kIdle(0x6E, 0x80, 0x9C);

}  // namespace iruvr::ui::palette
