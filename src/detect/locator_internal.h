// SPDX-License-Identifier: MIT
// Pieces of the game search shared by its source files.
#pragma once

#include <string>
#include <vector>

namespace iruvr::detail {

// The whole file without translation; empty when it cannot be opened.
std::string ReadTextFile(const std::wstring& path);

// Each pair of backslashes becomes one; a single backslash stays.
std::string CollapseBackslashPairs(const std::string& text);

// An environment variable as a fixed buffer of `capacity` characters would hold it: empty when unset, empty or
// too long.
std::wstring EnvInBuffer(const std::wstring& name, std::size_t capacity);

}  // namespace iruvr::detail
