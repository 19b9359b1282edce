// SPDX-License-Identifier: MIT
// What bindings ask of vJoy devices 1 and 2: the highest button, the axes and the hats they name. Filled from the
// .binds files by game_use; compared with the devices' configuration here.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "detect/vjoy_config.h"

namespace iruvr {

struct VJoyDeviceNeed {
  int buttons = 0;        // Joy_<n>: the highest n
  std::uint8_t axes = 0;  // bit i as in kJoystickAxes: Joy_XAxis … Joy_RZAxis, Joy_UAxis, Joy_VAxis
  int povs = 0;           // Joy_POV<n>Up …: the highest n
  bool any() const { return buttons > 0 || axes != 0 || povs > 0; }
  bool operator==(const VJoyDeviceNeed&) const = default;
};

struct VJoyNeed {
  std::array<VJoyDeviceNeed, kVJoyBoundDevices> devices;
  bool any() const { return devices[0].any() || devices[1].any(); }
  bool operator==(const VJoyNeed&) const = default;
};

// Both needs at once: the larger of each count, every axis of either.
inline void AddNeed(VJoyNeed& into, const VJoyNeed& more) {
  for (std::size_t i = 0; i < into.devices.size(); ++i) {
    VJoyDeviceNeed& a = into.devices[i];
    const VJoyDeviceNeed& b = more.devices[i];
    a.buttons = std::max(a.buttons, b.buttons);
    a.axes = static_cast<std::uint8_t>(a.axes | b.axes);
    a.povs = std::max(a.povs, b.povs);
  }
}

}  // namespace iruvr
