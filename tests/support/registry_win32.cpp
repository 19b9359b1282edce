// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdlib>

#include "platform/os.h"
#include "registry.h"

namespace iruvr::test {

bool HaveRegistry() {
  return true;
}

void SetUserRegString(const std::wstring& subKey, const std::wstring& value, const std::wstring& data) {
  // Never touch a real user's registry: only the runner's throwaway prefix says it may be written.
  if (os::EnvVar(L"IRUVR_THROWAWAY_PREFIX") != std::wstring(L"1")) std::abort();
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  if (data.empty())
    ::RegDeleteValueW(key, value.c_str());
  else
    ::RegSetValueExW(key, value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
}

}  // namespace iruvr::test
