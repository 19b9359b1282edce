// SPDX-License-Identifier: MIT
#include "status_file.h"

#include <chrono>
#include <cstdio>

namespace iruvr::test {
namespace {

std::string Fields(std::int64_t time, std::uint32_t flags, const std::string& flags2, int guiFocus) {
  return "{ \"timestamp\":\"" + UtcText(time) + "\", \"event\":\"Status\", \"Flags\":" + std::to_string(flags) +
         flags2 + ", \"Pips\":[4,8,0], \"FireGroup\":0, \"GuiFocus\":" + std::to_string(guiFocus) +
         ", \"Fuel\":{ \"FuelMain\":32.000000, \"FuelReservoir\":0.630000 }, \"Cargo\":0.000000, "
         "\"LegalState\":\"Clean\", \"Balance\":1234567890, \"Destination\":{ \"System\":10477373803, \"Body\":0, "
         "\"Name\":\"Sol\" } }\r\n";
}

}  // namespace

std::string UtcText(std::int64_t time) {
  using namespace std::chrono;
  const sys_seconds at{seconds(time)};
  const sys_days day = floor<days>(at);
  const year_month_day date(day);
  const hh_mm_ss clock(at - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::string StatusJson(std::int64_t time, std::uint32_t flags, std::uint32_t flags2, int guiFocus) {
  return Fields(time, flags, ", \"Flags2\":" + std::to_string(flags2), guiFocus);
}

std::string StatusJsonWithoutFlags2(std::int64_t time, std::uint32_t flags, int guiFocus) {
  return Fields(time, flags, "", guiFocus);
}

}  // namespace iruvr::test
