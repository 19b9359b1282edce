// SPDX-License-Identifier: MIT
// Probe snapshots the page tests refresh their pages with.
#pragma once

#include <string>

#include "detect/probes.h"

namespace iruvr::test {

// A snapshot whose IRU home is `path`, found or not.
inline ProbeSnapshot IruHomeSnapshot(bool exists, const std::wstring& path) {
  ProbeSnapshot s;
  s.iruHomeExists = exists;
  s.iruHome = path;
  return s;
}

}  // namespace iruvr::test
