// SPDX-License-Identifier: MIT
// The game's Status.json as it writes it, for the live-state tests and benchmarks.
#pragma once

#include <cstdint>
#include <string>

namespace iruvr::test {

// "2026-12-19T08:15:02Z" for `time` seconds since 1970-01-01 UTC.
std::string UtcText(std::int64_t time);
// One Status.json of a pilot in flight at `time`, in the game's own layout (one line, CRLF).
std::string StatusJson(std::int64_t time, std::uint32_t flags, std::uint32_t flags2 = 0, int guiFocus = 0);
// The same without Flags2, as game versions before Odyssey write it.
std::string StatusJsonWithoutFlags2(std::int64_t time, std::uint32_t flags, int guiFocus = 0);

}  // namespace iruvr::test
