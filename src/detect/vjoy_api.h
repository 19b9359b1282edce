// SPDX-License-Identifier: MIT
// The three entry points of vJoyInterface.dll the probe asks for. Declared only, never defined here: the types
// of the run-time pointers are taken from them.
#pragma once

namespace iruvr::vjoy {

int vJoyEnabled();                  // non-zero when the driver is enabled
short GetvJoyVersion();             // a 16-bit version number
int GetVJDStatus(unsigned device);  // 0 owned by us, 1 free, 2 owned by another feeder, 3 missing, 4 unknown

using EnabledFn = decltype(&vJoyEnabled);
using VersionFn = decltype(&GetvJoyVersion);
using StatusFn = decltype(&GetVJDStatus);

inline constexpr const char* kEnabledName = "vJoyEnabled";
inline constexpr const char* kVersionName = "GetvJoyVersion";
inline constexpr const char* kStatusName = "GetVJDStatus";

}  // namespace iruvr::vjoy
