// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "registry.h"
#include "run_program.h"
#include "vjoy_descriptor.h"

namespace iruvr::test {
namespace {

HKEY Root(os::RegRoot root) {
  return root == os::RegRoot::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

struct KeyCloser {
  void operator()(HKEY k) const { ::RegCloseKey(k); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

void DeleteTree(os::RegRoot root, const wchar_t* parent, const wchar_t* child, unsigned view) {
  HKEY raw = nullptr;
  if (::RegOpenKeyExW(Root(root), parent, 0, KEY_ALL_ACCESS | view, &raw) != ERROR_SUCCESS) return;
  Key key(raw);
  ::RegDeleteTreeW(key.get(), child);
}

void Scrub() {
  if (!CanWriteRegistry()) return;
  for (unsigned view : {os::kView64, os::kView32}) {
    DeleteTree(os::RegRoot::currentUser, L"Software", L"Valve", view);
    DeleteTree(os::RegRoot::currentUser, L"Software", L"IRU-VR detect tests", view);
    DeleteTree(os::RegRoot::localMachine, L"SOFTWARE", L"Valve", view);
    DeleteTree(os::RegRoot::localMachine, L"SOFTWARE", L"Epic Games", view);
    DeleteTree(os::RegRoot::localMachine, L"SOFTWARE", L"IRU-VR detect tests", view);
    DeleteTree(os::RegRoot::localMachine, L"SYSTEM\\CurrentControlSet\\services", L"vjoy", view);
  }
}

DWORD Type(RegType t) {
  switch (t) {
    case RegType::sz:
      return REG_SZ;
    case RegType::expandSz:
      return REG_EXPAND_SZ;
    case RegType::multiSz:
      return REG_MULTI_SZ;
    case RegType::dword:
      return REG_DWORD;
    case RegType::binary:
      return REG_BINARY;
  }
  return REG_NONE;
}

// Wine's reg.exe has been seen to fail one `add` in a long run of them on a fresh prefix (exit code not 0, the next
// run fine): what is tested is how the program reads the values, so a failed run is said and tried again.
bool RunReg(const std::filesystem::path& reg, const std::vector<std::string>& args) {
  for (int attempt = 1;; ++attempt) {
    const int code = RunProgram(reg, args);
    if (code == 0) return true;
    std::fprintf(stderr, "reg.exe %s %s %s exited with %d (attempt %d)\n", args[0].c_str(), args[1].c_str(),
                 args[3].c_str(), code, attempt);
    if (attempt == 3) return false;
    ::Sleep(200);
  }
}

}  // namespace

bool CanWriteRegistry() {
  return os::EnvVar(L"IRUVR_THROWAWAY_PREFIX") == std::wstring(L"1");
}

RegistryScratch::RegistryScratch() {
  Scrub();
}
RegistryScratch::~RegistryScratch() {
  Scrub();
}

bool SetRegValue(os::RegRoot root, const std::wstring& key, const std::wstring& name, RegType type,
                 const std::string& bytes, unsigned view) {
  if (!CanWriteRegistry()) return false;
  HKEY raw = nullptr;
  if (::RegCreateKeyExW(Root(root), key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &raw, nullptr) !=
      ERROR_SUCCESS)
    return false;
  Key k(raw);
  return ::RegSetValueExW(k.get(), name.c_str(), 0, Type(type), reinterpret_cast<const BYTE*>(bytes.data()),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

bool SetRegString(os::RegRoot root, const std::wstring& key, const std::wstring& name, const std::wstring& value,
                  unsigned view, RegType type) {
  const std::wstring withNul = value + L'\0';
  return SetRegValue(root, key, name, type,
                     std::string(reinterpret_cast<const char*>(withNul.data()), withNul.size() * sizeof(wchar_t)),
                     view);
}

std::wstring VJoyKey(int device) {
  return std::wstring(L"SYSTEM\\CurrentControlSet\\services\\vjoy\\Parameters\\Device") + (device < 10 ? L"0" : L"") +
         std::to_wstring(device);
}

bool RegAddVJoyDevice(int device, const std::string& descriptor, bool forkSpelling) {
  if (!CanWriteRegistry()) return false;
  wchar_t system[MAX_PATH] = {};
  if (::GetSystemDirectoryW(system, MAX_PATH) == 0) return false;
  const std::filesystem::path reg = std::filesystem::path(system) / L"reg.exe";
  const std::string key = "HKLM\\" + os::ToUtf8(VJoyKey(device));
  const std::string name = forkSpelling ? "HidReportDescriptor" : "HidReportDesctiptor";
  const std::vector<std::string> binary = {"add", key, "/v", name, "/t", "REG_BINARY", "/d", HexDigits(descriptor),
                                           "/f"};
  const std::vector<std::string> size = {
      "add", key, "/v", name + "Size", "/t", "REG_DWORD", "/d", std::to_string(descriptor.size()), "/f"};
  return RunReg(reg, binary) && RunReg(reg, size);
}

}  // namespace iruvr::test
