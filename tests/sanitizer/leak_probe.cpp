// SPDX-License-Identifier: MIT
// Leaks on purpose: with the suppressions in force, LeakSanitizer must still report a leak of our own code.
#include <cstdio>

namespace {
int* volatile g_lost = nullptr;
}

int main() {
  g_lost = new int[64]();
  std::printf("%d\n", g_lost[0]);
  g_lost = nullptr;
  return 0;
}
