// SPDX-License-Identifier: MIT
// Probe snapshots and vJoy findings the page tests refresh their pages with.
#pragma once

#include <string>

#include "detect/probes.h"
#include "detect/vjoy_finding.h"

namespace iruvr::test {

// A snapshot whose IRU home is `path`, found or not.
inline ProbeSnapshot IruHomeSnapshot(bool exists, const std::wstring& path) {
  ProbeSnapshot s;
  s.iruHomeExists = exists;
  s.iruHome = path;
  return s;
}

// vJoy devices 1 and 2 as the registry holds them, against the shipped virtual HOTAS's need (device 1 the stick:
// buttons to 29, X, Y and Rz; device 2 the throttle: buttons to 105, X, Z, Rx, Ry and a hat).
inline VJoyFinding HotasFinding(JoystickControls one, JoystickControls two) {
  VJoyConfig config;
  config.systemHasVJoy = true;
  config.devices[0] = {VJoySource::registry, one, {}};
  config.devices[1] = {VJoySource::registry, two, {}};
  return CheckVJoy(config, {{VJoyDeviceNeed{29, 0x23, 0}, VJoyDeviceNeed{105, 0x1D, 1}}});
}

}  // namespace iruvr::test
