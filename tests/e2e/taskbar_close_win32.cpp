// SPDX-License-Identifier: MIT
// Closes a window as Windows' task bar does when the player picks "关闭窗口" on its button: WM_SYSCOMMAND
// SC_CLOSE posted to the top-level window of the title given. Exit code 0 once posted, 1 when no such window.
#include <windows.h>

#include <shellapi.h>

int main() {
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 2;
  const HWND window = ::FindWindowW(nullptr, argv[1]);
  ::LocalFree(argv);
  if (!window) return 1;
  return ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
}
