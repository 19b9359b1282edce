// SPDX-License-Identifier: MIT
// Process and IRU-home probes, and the snapshot that gathers them with vJoy's state.
#include "detect/probes.h"

#include <cwctype>

#include "platform/os.h"
#include "platform/paths.h"

namespace iruvr {
namespace {

bool SameNameAnyCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towupper(static_cast<std::wint_t>(a[i])) != std::towupper(static_cast<std::wint_t>(b[i]))) return false;
  return true;
}

}  // namespace

ProcessMatch FindProcess(const std::vector<std::wstring>& names) {
  ProcessMatch match;
  os::ForEachProcess([&](std::uint32_t pid, const std::wstring& exe) {
    for (const std::wstring& name : names) {
      if (SameNameAnyCase(exe, name)) {
        match = {true, pid};
        return false;
      }
    }
    return true;
  });
  return match;
}

bool IsProcessRunning(const std::wstring& name) {
  return FindProcess({name}).found;
}
bool SteamVrPresent() {
  return IsProcessRunning(L"vrserver.exe");
}

ProbeSnapshot ProbeAll(const std::wstring& iruHome) {
  ProbeSnapshot snap;
  const ProcessMatch game = FindProcess({L"EliteDangerous64.exe", L"EliteDangerous32.exe"});
  snap.gameRunning = game.found;
  snap.gamePid = game.pid;
  snap.steamVrRunning = FindProcess({L"vrserver.exe"}).found;
  snap.iruHomeExists = !iruHome.empty() && DirExists(iruHome);
  snap.iruHome = iruHome;
  snap.vjoy = ProbeVJoy();
  return snap;
}

}  // namespace iruvr
