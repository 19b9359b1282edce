// SPDX-License-Identifier: MIT
// The user's persistent choices in settings.json.
#pragma once

#include <string>

namespace iruvr {

// The smallest window the program lays its pages out for: the window enforces it, and a saved size below it is
// read as this.
inline constexpr int kMinWindowWidth = 1080;
inline constexpr int kMinWindowHeight = 700;

// How many pages a saved `page` can name (0 to kPageCount - 1); the window's page table has this many rows.
inline constexpr int kPageCount = 6;

struct AppSettings {
  int winX = -1;
  int winY = -1;
  int winW = 1400;
  int winH = 880;
  bool maximized = false;
  int page = 0;
  std::string iruHomeOverride;
  std::string gameDirOverride;
  std::string kneeboardDir;  // empty: KneeboardDir()
  // The kneeboard window's client area; -1: never placed.
  int kneeboardX = -1;
  int kneeboardY = -1;
  int kneeboardW = -1;
  int kneeboardH = -1;

  bool operator==(const AppSettings&) const = default;
};

// Parses settings text; on failure returns false with the library's description in `error` and `out` untouched.
bool ParseSettings(const std::string& text, AppSettings& out, std::string& error);
std::string SerializeSettings(const AppSettings& settings);

AppSettings LoadSettings();
void SaveSettings(const AppSettings& settings);

}  // namespace iruvr
