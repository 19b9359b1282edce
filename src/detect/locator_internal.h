// SPDX-License-Identifier: MIT
// Pieces of the game search shared by its source files.
#pragma once

#include <string>
#include <vector>

namespace iruvr::detail {

// A launcher's file (Steam's libraryfolders.vdf and app manifest, an Epic manifest) whole; empty when it cannot
// be read or is larger than any launcher writes.
std::string ReadLauncherFile(const std::wstring& path);

// Each pair of backslashes becomes one; a single backslash stays.
std::string CollapseBackslashPairs(const std::string& text);

// An environment variable as a fixed buffer of `capacity` characters would hold it: empty when unset, empty or
// too long.
std::wstring EnvInBuffer(const std::wstring& name, std::size_t capacity);

}  // namespace iruvr::detail
