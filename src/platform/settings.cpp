// SPDX-License-Identifier: MIT
#include "platform/settings.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace iruvr {
namespace {

using nlohmann::json;

// Integers keep their low 32 bits; floats truncate toward zero, and out of range gives INT32_MIN, as the
// x86 conversion would, but without the undefined behaviour.
int ToInt32(const json& v) {
  switch (v.type()) {
    case json::value_t::number_integer:
      return static_cast<int>(static_cast<std::uint32_t>(v.get<std::int64_t>()));
    case json::value_t::number_unsigned:
      return static_cast<int>(static_cast<std::uint32_t>(v.get<std::uint64_t>()));
    case json::value_t::number_float: {
      const double d = std::trunc(v.get<double>());
      if (!(d >= -2147483648.0 && d <= 2147483647.0)) return std::numeric_limits<int>::min();
      return static_cast<int>(d);
    }
    default:
      return v.get<int>();  // booleans give 0 / 1; anything else throws the library's type error
  }
}

void ReadInt(const json& j, const char* key, int& field) {
  if (!j.is_object()) (void)j.value(key, 0);  // throws the library's own "cannot use value() with ..." error
  if (const auto it = j.find(key); it != j.end()) field = ToInt32(*it);
}

}  // namespace

bool ParseSettings(const std::string& text, AppSettings& out, std::string& error) {
  try {
    std::istringstream in(text);
    json j;
    in >> j;  // the stream form stops after the first complete value
    AppSettings s;
    ReadInt(j, "winX", s.winX);
    ReadInt(j, "winY", s.winY);
    ReadInt(j, "winW", s.winW);
    ReadInt(j, "winH", s.winH);
    s.maximized = j.value("maximized", s.maximized);
    ReadInt(j, "page", s.page);
    s.iruHomeOverride = j.value("iruHomeOverride", s.iruHomeOverride);
    s.gameDirOverride = j.value("gameDirOverride", s.gameDirOverride);
    s.kneeboardDir = j.value("kneeboardDir", s.kneeboardDir);
    ReadInt(j, "kneeboardX", s.kneeboardX);
    ReadInt(j, "kneeboardY", s.kneeboardY);
    ReadInt(j, "kneeboardW", s.kneeboardW);
    ReadInt(j, "kneeboardH", s.kneeboardH);
    if (s.winW < kMinWindowWidth) s.winW = kMinWindowWidth;
    if (s.winH < kMinWindowHeight) s.winH = kMinWindowHeight;
    if (s.page < 0 || s.page >= kPageCount) s.page = 0;
    out = s;
    return true;
  } catch (const json::exception& e) {
    error = e.what();
    return false;
  }
}

std::string SerializeSettings(const AppSettings& s) {
  const json j = {{"winX", s.winX},
                  {"winY", s.winY},
                  {"winW", s.winW},
                  {"winH", s.winH},
                  {"maximized", s.maximized},
                  {"page", s.page},
                  {"iruHomeOverride", s.iruHomeOverride},
                  {"gameDirOverride", s.gameDirOverride},
                  {"kneeboardDir", s.kneeboardDir},
                  {"kneeboardX", s.kneeboardX},
                  {"kneeboardY", s.kneeboardY},
                  {"kneeboardW", s.kneeboardW},
                  {"kneeboardH", s.kneeboardH}};
  return j.dump(2);
}

// Far above what the program writes: a file this large is not ours.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

AppSettings LoadSettings() {
  AppSettings s;
  std::string text;
  unsigned long ignored = 0;
  const WholeRead read = ReadWholeFile(SettingsFilePath(), kMaxSettingsBytes, text, ignored);
  if (read == WholeRead::failed) return s;
  std::string error = read == WholeRead::tooLarge ? "设置文件过大" : std::string();
  if (!error.empty() || !ParseSettings(text, s, error)) {
    LogWarn("读取设置失败，已使用默认值：" + error);
    return AppSettings{};
  }
  return s;
}

// Whole or not at all (whole_file.h), so a failed save leaves the old file whole; a killed save's temporary goes
// with the next.
void SaveSettings(const AppSettings& settings) {
  EnsureDir(RoamingDataDir());
  RemoveDeadTemporaries(RoamingDataDir());
  unsigned long ignored = 0;
  WriteWholeFile(SettingsFilePath(), SerializeSettings(settings), ignored);
}

}  // namespace iruvr
