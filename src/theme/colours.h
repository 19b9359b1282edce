// SPDX-License-Identifier: MIT
// The theme's colours, each written once: the style sheets name them as %TOKEN%, painting reads the values.
// Without Qt, so that any layer can read a colour.
#pragma once

#include <cstdint>
#include <string_view>

namespace iruvr::theme {

struct Colour {
  std::string_view token;  // the sheet spells it %TOKEN%
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;  // below 255 the sheet writes rgba()
};

// `base` under another token, see-through: the tones' backgrounds.
constexpr Colour Translucent(std::string_view token, const Colour& base, std::uint8_t alpha) {
  return {token, base.r, base.g, base.b, alpha};
}

namespace colour {

// Surfaces, darkest first.
inline constexpr Colour kRoot{"ROOT", 0x07, 0x0B, 0x14};
inline constexpr Colour kTopBar{"TOP_BAR", 0x08, 0x0D, 0x18};
inline constexpr Colour kPanel{"PANEL", 0x0A, 0x11, 0x20};  // sidebar, keymap frame, zoom dialog
inline constexpr Colour kCardSoft{"CARD_SOFT", 0x0D, 0x14, 0x24};
inline constexpr Colour kCard{"CARD", 0x0F, 0x17, 0x29};
inline constexpr Colour kHover{"HOVER", 0x11, 0x1B, 0x30};
inline constexpr Colour kRaised{"RAISED", 0x14, 0x1F, 0x37};  // hovered buttons, toast, tooltip
inline constexpr Colour kNavCurrent{"NAV_CURRENT", 0x17, 0x24, 0x3E};
inline constexpr Colour kTagFill{"TAG_FILL", 0x18, 0x25, 0x3E};

// Lines and borders.
inline constexpr Colour kLine{"LINE", 0x15, 0x20, 0x34};
inline constexpr Colour kBorder{"BORDER", 0x1C, 0x29, 0x42};
inline constexpr Colour kBorderHover{"BORDER_HOVER", 0x2A, 0x3C, 0x5C};
inline constexpr Colour kToastOkBorder{"TOAST_OK_BORDER", 0x2C, 0x6A, 0x55};
inline constexpr Colour kToastWarnBorder{"TOAST_WARN_BORDER", 0x6E, 0x5A, 0x2C};
inline constexpr Colour kToastErrorBorder{"TOAST_ERROR_BORDER", 0x6E, 0x30, 0x30};

// Text.
inline constexpr Colour kText{"TEXT", 0xE9, 0xEF, 0xF9};
inline constexpr Colour kTextMono{"TEXT_MONO", 0xC9, 0xD6, 0xEA};
inline constexpr Colour kTextMuted{"TEXT_MUTED", 0x93, 0xA5, 0xC0};
inline constexpr Colour kTextFaint{"TEXT_FAINT", 0x5F, 0x73, 0x91};
inline constexpr Colour kOnAccent{"ON_ACCENT", 0x14, 0x0F, 0x08};

// The accent and its button states.
inline constexpr Colour kAccent{"ACCENT", 0xFF, 0xB4, 0x54};
inline constexpr Colour kAccentLight{"ACCENT_LIGHT", 0xFF, 0xC9, 0x7C};
inline constexpr Colour kAccentDark{"ACCENT_DARK", 0xC4, 0x84, 0x34};

// The tones, and their backgrounds behind chips and badges.
inline constexpr Colour kIdle{"IDLE", 0x6E, 0x80, 0x9C};
inline constexpr Colour kOk{"OK", 0x3D, 0xDC, 0x97};
inline constexpr Colour kWarn{"WARN", 0xFF, 0xC8, 0x57};
inline constexpr Colour kError{"ERROR", 0xFF, 0x6B, 0x6B};
inline constexpr Colour kInfo{"INFO", 0x5A, 0xA9, 0xFF};
inline constexpr Colour kIdleFill = Translucent("IDLE_FILL", kIdle, 42);
inline constexpr Colour kOkFill = Translucent("OK_FILL", kOk, 34);
inline constexpr Colour kWarnFill = Translucent("WARN_FILL", kWarn, 34);
inline constexpr Colour kErrorFill = Translucent("ERROR_FILL", kError, 34);
inline constexpr Colour kInfoFill = Translucent("INFO_FILL", kInfo, 34);

// The keymap pictures' own: a bound key's and a leader's lit border, and the text of what is not bound.
inline constexpr Colour kKeymapLit{"KEYMAP_LIT", 0x2C, 0x3F, 0x63};
inline constexpr Colour kKeymapFaint{"KEYMAP_FAINT", 0x5A, 0x6B, 0x86};

}  // namespace colour

// Every colour above, for filling the sheets' tokens.
inline constexpr Colour kColours[] = {
    // clang-format off
    colour::kRoot, colour::kTopBar, colour::kPanel, colour::kCardSoft, colour::kCard, colour::kHover,
    colour::kRaised, colour::kNavCurrent, colour::kTagFill,
    colour::kLine, colour::kBorder, colour::kBorderHover,
    colour::kToastOkBorder, colour::kToastWarnBorder, colour::kToastErrorBorder,
    colour::kText, colour::kTextMono, colour::kTextMuted, colour::kTextFaint, colour::kOnAccent,
    colour::kAccent, colour::kAccentLight, colour::kAccentDark,
    colour::kIdle, colour::kOk, colour::kWarn, colour::kError, colour::kInfo,
    colour::kIdleFill, colour::kOkFill, colour::kWarnFill, colour::kErrorFill, colour::kInfoFill,
    colour::kKeymapLit, colour::kKeymapFaint,
    // clang-format on
};

}  // namespace iruvr::theme
