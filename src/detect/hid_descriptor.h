// SPDX-License-Identifier: MIT
// The controls a joystick's HID report descriptor declares, read item by item (prefix, size, tag) rather than at
// fixed offsets, so that the layouts of vJoy's later forks read as well as its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace iruvr {

// vJoy's eight axis slots in its order; bit i of an axis mask is Generic Desktop usage 0x30 + i. The game's
// names for them are Joy_XAxis … Joy_RZAxis, Joy_UAxis and Joy_VAxis.
inline constexpr int kJoystickAxes = 8;
inline constexpr const wchar_t* kAxisNames[kJoystickAxes] = {L"X", L"Y", L"Z", L"Rx", L"Ry", L"Rz", L"Slider", L"Dial"};

enum class PovKind : std::int32_t { none = 0, discrete = 1, continuous = 2 };

struct JoystickControls {
  int buttons = 0;        // the highest button number; the game names button n Joy_<n>
  std::uint8_t axes = 0;  // see kJoystickAxes
  PovKind povKind = PovKind::none;
  int povs = 0;
  bool operator==(const JoystickControls&) const = default;
};

enum class HidFault {
  none,
  empty,
  cut,          // an item runs past the end
  unknownItem,  // a reserved type or a tag HID does not define
  unbalanced,   // an End Collection or a Pop with nothing to close, or more Pushes than any device nests
  unclosed,     // the bytes end inside a collection: shorter than its own header
  notJoystick,  // no application collection of a joystick, game pad or multi-axis controller
};

struct HidReading {
  HidFault fault = HidFault::none;
  std::size_t at = 0;  // the offset of the item at fault
  int reportId = 0;    // the first Report ID; vJoy gives each device its own number
  JoystickControls controls;
  int discretePovs = 0;  // both kinds counted; controls holds the one the driver uses
  int continuousPovs = 0;
};

// Any bytes; a fault leaves the controls read up to it, which the caller should not trust.
HidReading ReadHidDescriptor(std::string_view bytes);

}  // namespace iruvr
