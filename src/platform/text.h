// SPDX-License-Identifier: MIT
// The two small text rules the program's names are read with: decimal digits, and equality in any case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace iruvr {

// The number that the `count` characters of `s` from `at` spell: at least one, at most 19, digits only.
std::optional<std::uint64_t> ParseDigits(const std::wstring& s, std::size_t at, std::size_t count);
// Equal but for case, as Windows compares file and process names.
bool SameAnyCase(const std::wstring& a, const std::wstring& b);

}  // namespace iruvr
