// SPDX-License-Identifier: MIT
#include "platform/text.h"

#include <cwctype>

namespace iruvr {

// Reads fixed runs of decimal digits and compares names regardless of case, without shared state.
std::optional<std::uint64_t> ParseDigits(const std::wstring& s, std::size_t at, std::size_t count) {
  // Nineteen nines still fit in 64 bits, so the sum cannot overflow. `at` is tested first because
  // `s.size() - at` would wrap.
  if (count == 0 || count > 19 || at > s.size() || s.size() - at < count) return std::nullopt;
  std::uint64_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (s[i] < L'0' || s[i] > L'9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(s[i] - L'0');
  }
  return value;
}

bool SameAnyCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towupper(static_cast<std::wint_t>(a[i])) != std::towupper(static_cast<std::wint_t>(b[i]))) return false;
  return true;
}

}  // namespace iruvr
