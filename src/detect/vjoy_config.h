// SPDX-License-Identifier: MIT
// How vJoy devices 1 and 2 are configured: from the registry, where the configuration tool writes it before
// anything else may work, and from the driver's own answers where it runs, which take precedence.
#pragma once

#include <array>
#include <cstdint>

#include "detect/hid_descriptor.h"
#include "detect/probes.h"
#include "detect/vjoy_registry.h"

namespace iruvr {

// The two devices the game's bindings name (DeviceIndex 0 and 1).
inline constexpr int kVJoyBoundDevices = 2;

enum class VJoySource : std::int32_t { none = 0, registry = 1, driver = 2 };

struct VJoyDevice {
  VJoySource source = VJoySource::none;  // none: configured nowhere this program can see
  JoystickControls controls;
  VJoyRegistryDevice registry;  // what the registry holds, also where the driver answered
};

struct VJoyVersions {
  bool asked = false;  // the driver runs and the library has DriverMatch
  bool match = true;
  std::uint16_t library = 0, driver = 0;  // 0x0219 for 2.1.9
};

struct VJoyConfig {
  bool systemHasVJoy = false;  // Linux has no vJoy: nothing else here is filled
  std::array<VJoyDevice, kVJoyBoundDevices> devices;
  VJoyVersions versions;
};

// What the library answered for the two devices, while the driver runs.
struct VJoyDriverDevice {
  bool answered = false;
  JoystickControls controls;
};
struct VJoyDriverAnswers {
  std::array<VJoyDriverDevice, kVJoyBoundDevices> devices;
  VJoyVersions versions;
};

// Asks only a driver the probe found enabled, and only about devices it found present, at most six calls each
// and one for the versions.
VJoyDriverAnswers AskVJoyDriver(const VJoyProbe& probe);

VJoyConfig MergeVJoyConfig(const std::array<VJoyRegistryDevice, kVJoyBoundDevices>& registry,
                           const VJoyDriverAnswers& driver);

// The registry and the driver, read afresh: at start and when the probe's answer changes, never on a tick.
VJoyConfig ReadVJoyConfig(const VJoyProbe& probe);

}  // namespace iruvr
