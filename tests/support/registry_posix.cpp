// SPDX-License-Identifier: MIT
#include "registry.h"

namespace iruvr::test {

bool HaveRegistry() {
  return false;
}
void SetUserRegString(const std::wstring&, const std::wstring&, const std::wstring&) {}

}  // namespace iruvr::test
