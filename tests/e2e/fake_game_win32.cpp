// SPDX-License-Identifier: MIT
// Stands in for the game's process in the window tests under Wine: a program of the game's executable name that
// does nothing for ten minutes, or until it is ended.
#include <windows.h>

int main() {
  ::Sleep(600000);
  return 0;
}
