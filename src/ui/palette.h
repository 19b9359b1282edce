// SPDX-License-Identifier: MIT
// The theme's colours that painted artwork uses, as the style sheet spells them.
#pragma once

#include <QColor>

namespace iruvr::ui::palette {

inline constexpr QColor kAmber(0xFF, 0xB4, 0x54);       // the accent
inline constexpr QColor kLightAmber(0xFF, 0xC9, 0x7C);  // the primary button's hover
inline constexpr QColor kCardFill(0x0F, 0x17, 0x29);
inline constexpr QColor kHoverBorder(0x2A, 0x3C, 0x5C);

}  // namespace iruvr::ui::palette
