// SPDX-License-Identifier: MIT
// Stands in for vJoyInterface.dll. Answers what the test wrote into the file IRUVR_FAKE_VJOY names, read again at
// every call: "enabled version status1 status2", optionally followed by each device's configuration
// "buttons discretePovs continuousPovs axisMask" for devices 1 and 2 and "library driver match" for DriverMatch.
// Notes its load, every call and its unload in that file's ".calls" companion. Built once per set of exports;
// FAKE_HAS_* leave entry points out.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "detect/vjoy_api.h"

namespace {

std::string AnswersPath() {
  const char* path = std::getenv("IRUVR_FAKE_VJOY");
  return path ? path : "";
}

void Note(const std::string& what) {
  const std::string answers = AnswersPath();
  if (answers.empty()) return;
  if (std::FILE* f = std::fopen((answers + ".calls").c_str(), "ab")) {
    std::fputs((what + "\n").c_str(), f);
    std::fclose(f);
  }
}

struct Device {
  int buttons = -1, discrete = -1, continuous = -1, axes = 0;  // negative: the library's "cannot tell"
};

struct Answers {
  int enabled = 0, version = 0, status1 = -1, status2 = -1;
  Device devices[2];
  int library = 0, driver = 0, match = 1;
};

[[maybe_unused]] Answers Read() {
  Answers a;
  if (std::FILE* f = std::fopen(AnswersPath().c_str(), "rb")) {
    Device* d = a.devices;
    if (std::fscanf(f, "%i %i %i %i %i %i %i %i %i %i %i %i %i %i %i", &a.enabled, &a.version, &a.status1, &a.status2,
                    &d[0].buttons, &d[0].discrete, &d[0].continuous, &d[0].axes, &d[1].buttons, &d[1].discrete,
                    &d[1].continuous, &d[1].axes, &a.library, &a.driver, &a.match) < 4)
      a = Answers{};
    std::fclose(f);
  }
  return a;
}

[[maybe_unused]] Device AnswersFor(unsigned device) {
  const Answers a = Read();
  return device == 1 || device == 2 ? a.devices[device - 1] : Device{};
}

struct LoadNote {
  LoadNote() { Note("load"); }
  ~LoadNote() { Note("unload"); }
} g_loadNote;

}  // namespace

extern "C" {

#if FAKE_HAS_ENABLED
IRUVR_FAKE_EXPORT int vJoyEnabled() {
  Note("vJoyEnabled");
  return Read().enabled;
}
static_assert(std::is_same_v<decltype(&vJoyEnabled), iruvr::vjoy::EnabledFn>);
#endif

#if FAKE_HAS_VERSION
IRUVR_FAKE_EXPORT short GetvJoyVersion() {
  Note("GetvJoyVersion");
  return static_cast<short>(Read().version);
}
static_assert(std::is_same_v<decltype(&GetvJoyVersion), iruvr::vjoy::VersionFn>);
#endif

#if FAKE_HAS_STATUS
IRUVR_FAKE_EXPORT int GetVJDStatus(unsigned device) {
  Note("GetVJDStatus " + std::to_string(device));
  const Answers a = Read();
  return device == 1 ? a.status1 : device == 2 ? a.status2 : 4;
}
static_assert(std::is_same_v<decltype(&GetVJDStatus), iruvr::vjoy::StatusFn>);
#endif

#if FAKE_HAS_DEVICES
IRUVR_FAKE_EXPORT int GetVJDButtonNumber(unsigned device) {
  Note("GetVJDButtonNumber " + std::to_string(device));
  return AnswersFor(device).buttons;
}
static_assert(std::is_same_v<decltype(&GetVJDButtonNumber), iruvr::vjoy::ButtonsFn>);

IRUVR_FAKE_EXPORT int GetVJDDiscPovNumber(unsigned device) {
  Note("GetVJDDiscPovNumber " + std::to_string(device));
  return AnswersFor(device).discrete;
}
static_assert(std::is_same_v<decltype(&GetVJDDiscPovNumber), iruvr::vjoy::PovsFn>);

IRUVR_FAKE_EXPORT int GetVJDContPovNumber(unsigned device) {
  Note("GetVJDContPovNumber " + std::to_string(device));
  return AnswersFor(device).continuous;
}
static_assert(std::is_same_v<decltype(&GetVJDContPovNumber), iruvr::vjoy::PovsFn>);

IRUVR_FAKE_EXPORT int GetVJDAxisExist(unsigned device, unsigned usage) {
  Note("GetVJDAxisExist " + std::to_string(device) + " " + std::to_string(usage));
  const unsigned bit = usage - 0x30;
  return bit < 8 && (AnswersFor(device).axes >> bit & 1) ? 1 : 0;
}
static_assert(std::is_same_v<decltype(&GetVJDAxisExist), iruvr::vjoy::AxisFn>);

IRUVR_FAKE_EXPORT int DriverMatch(unsigned short* library, unsigned short* driver) {
  Note("DriverMatch");
  const Answers a = Read();
  *library = static_cast<unsigned short>(a.library);
  *driver = static_cast<unsigned short>(a.driver);
  return a.match;
}
static_assert(std::is_same_v<decltype(&DriverMatch), iruvr::vjoy::MatchFn>);
#endif

}  // extern "C"
