// SPDX-License-Identifier: MIT
// The entry points of vJoyInterface.dll the program asks for. Declared only, never defined here: the types of
// the run-time pointers are taken from them. None needs the device acquired.
#pragma once

namespace iruvr::vjoy {

int vJoyEnabled();                  // non-zero when the driver is enabled
short GetvJoyVersion();             // a 16-bit version number
int GetVJDStatus(unsigned device);  // 0 owned by us, 1 free, 2 owned by another feeder, 3 missing, 4 unknown

// How the driver has a device configured; negative when it cannot tell.
int GetVJDButtonNumber(unsigned device);
int GetVJDDiscPovNumber(unsigned device);
int GetVJDContPovNumber(unsigned device);
int GetVJDAxisExist(unsigned device, unsigned usage);  // usage 0x30 (X) … 0x37 (Slider1); non-zero: configured
// Non-zero when the library and the driver are one version; both versions written either way.
int DriverMatch(unsigned short* library, unsigned short* driver);

using EnabledFn = decltype(&vJoyEnabled);
using VersionFn = decltype(&GetvJoyVersion);
using StatusFn = decltype(&GetVJDStatus);
using ButtonsFn = decltype(&GetVJDButtonNumber);
using PovsFn = decltype(&GetVJDDiscPovNumber);
using AxisFn = decltype(&GetVJDAxisExist);
using MatchFn = decltype(&DriverMatch);

inline constexpr const char* kEnabledName = "vJoyEnabled";
inline constexpr const char* kVersionName = "GetvJoyVersion";
inline constexpr const char* kStatusName = "GetVJDStatus";
inline constexpr const char* kButtonsName = "GetVJDButtonNumber";
inline constexpr const char* kDiscPovsName = "GetVJDDiscPovNumber";
inline constexpr const char* kContPovsName = "GetVJDContPovNumber";
inline constexpr const char* kAxisName = "GetVJDAxisExist";
inline constexpr const char* kMatchName = "DriverMatch";

}  // namespace iruvr::vjoy
