// SPDX-License-Identifier: MIT
// The search steps, tried in order; the first folder that passes the shape test wins.
#include "detect/game_locator.h"

#include "detect/game_layout.h"
#include "detect/locator_internal.h"
#include "platform/os.h"
#include "platform/paths.h"

namespace iruvr {
namespace {

constexpr unsigned kViews[] = {os::kView64, os::kView32};
constexpr std::size_t kGameDirBuffer = 520;
constexpr std::size_t kProgramDataBuffer = 260;

struct RegValue {
  os::RegRoot root;
  const wchar_t* key;
  const wchar_t* name;
};

constexpr RegValue kSteamValues[] = {
    {os::RegRoot::currentUser, L"Software\\Valve\\Steam", L"SteamPath"},
    {os::RegRoot::localMachine, L"SOFTWARE\\Valve\\Steam", L"InstallPath"},
    {os::RegRoot::localMachine, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath"},
};

constexpr RegValue kEpicValues[] = {
    {os::RegRoot::localMachine, L"SOFTWARE\\Epic Games\\Launcher\\InstalledApps\\EliteDangerous", L"InstallLocation"},
    {os::RegRoot::localMachine, L"SOFTWARE\\WOW6432Node\\Epic Games\\Launcher\\InstalledApps\\EliteDangerous",
     L"InstallLocation"},
};

// The first non-empty value of the list in one registry view.
template <std::size_t N>
std::wstring FirstValue(const RegValue (&values)[N], unsigned view) {
  for (const RegValue& v : values) {
    std::wstring text = os::ReadRegString(v.root, v.key, v.name, view);
    if (!text.empty()) return text;
  }
  return {};
}

bool HasSteamApps(const std::wstring& folder) {
  return DirExists(PathJoin(folder, game::kSteamApps));
}

// The registry's Steam folder, one candidate per view, else the default folders; empty when none has steamapps.
std::wstring FindSteamFolder() {
  for (unsigned view : kViews) {
    const std::wstring raw = FirstValue(kSteamValues, view);
    if (raw.empty()) continue;
    const std::wstring path = NormalizeSlashes(raw);
    if (HasSteamApps(path)) return path;
  }
  for (const std::wstring& folder : os::DefaultSteamFolders())
    if (HasSteamApps(folder)) return folder;
  return {};
}

std::vector<std::wstring> SteamLibraries(const std::wstring& steam) {
  std::vector<std::wstring> libraries = {steam};
  const std::string vdf = detail::ReadLauncherFile(PathJoin(steam, SubPath({game::kSteamApps, game::kLibraryFolders})));
  if (!vdf.empty()) {
    for (std::wstring& path : LibraryPathsFromVdf(vdf)) libraries.push_back(std::move(path));
  }
  return libraries;
}

std::wstring SteamGameIn(const std::wstring& library) {
  const std::wstring steamapps = PathJoin(library, game::kSteamApps);
  const std::wstring common = PathJoin(steamapps, L"common");
  const std::wstring name = InstalldirFromAcf(detail::ReadLauncherFile(PathJoin(steamapps, game::kAppManifest)));
  if (!name.empty()) {
    std::wstring candidate = NormalizeSlashes(PathJoin(common, name));
    if (LooksLikeGameDir(candidate)) return candidate;
  }
  std::wstring fallback = NormalizeSlashes(PathJoin(common, L"Elite Dangerous"));
  return LooksLikeGameDir(fallback) ? fallback : std::wstring();
}

std::wstring FindSteamGame() {
  const std::wstring steam = FindSteamFolder();
  if (steam.empty()) return {};
  for (const std::wstring& library : SteamLibraries(steam)) {
    std::wstring dir = SteamGameIn(library);
    if (!dir.empty()) return dir;
  }
  return {};
}

std::wstring EpicFromRegistry() {
  for (unsigned view : kViews) {
    const std::wstring raw = FirstValue(kEpicValues, view);
    if (raw.empty()) continue;
    std::wstring path = NormalizeSlashes(raw);
    if (LooksLikeGameDir(path)) return path;
  }
  return {};
}

std::wstring FindEpicGame() {
  const std::wstring programData = detail::EnvInBuffer(L"ProgramData", kProgramDataBuffer);
  if (programData.empty()) return {};
  const std::wstring manifests = PathJoin(programData, SubPath({L"Epic", L"EpicGamesLauncher", L"Data", L"Manifests"}));
  if (!DirExists(manifests)) return {};
  std::wstring found;
  os::ForEachFile(manifests, L"*.item", [&](const std::wstring& name) {
    std::wstring dir = InstallLocationFromItem(detail::ReadLauncherFile(PathJoin(manifests, name)));
    if (dir.empty() || !LooksLikeGameDir(dir)) return true;
    found = std::move(dir);
    return false;
  });
  return found;
}

GameLocation Found(std::wstring dir, const wchar_t* source) {
  return {true, std::move(dir), source};
}

}  // namespace

std::vector<std::wstring> SteamLibraryFolders() {
  const std::wstring steam = FindSteamFolder();
  return steam.empty() ? std::vector<std::wstring>() : SteamLibraries(steam);
}

bool LooksLikeGameDir(const std::wstring& dir) {
  // Nothing lies under a folder that is not there: one query instead of four for the usual missing candidate.
  if (dir.empty() || !DirExists(dir)) return false;
  return DirExists(PathJoin(dir, SubPath({game::kProducts, game::kProduct}))) ||
         DirExists(PathJoin(dir, SubPath({L"Products", L"elite-dangerous-horizons-64"}))) ||
         FileExists(PathJoin(dir, game::kExe64)) ||
         DirExists(PathJoin(dir, SubPath({game::kProduct, game::kProducts})));
}

std::wstring ControlSchemesDir(const std::wstring& gameDir) {
  if (gameDir.empty()) return {};
  for (const std::wstring& product : {PathJoin(gameDir, SubPath({game::kProducts, game::kProduct})),
                                      PathJoin(gameDir, SubPath({game::kProduct, game::kProducts, game::kProduct}))}) {
    if (DirExists(product)) return PathJoin(product, game::kControlSchemes);
  }
  return {};
}

GameLocation LocateGameDir(const std::wstring& override) {
  if (!override.empty() && LooksLikeGameDir(override)) return Found(NormalizeSlashes(override), L"手动指定");

  const std::wstring env = NormalizeSlashes(detail::EnvInBuffer(L"IRU_VR_GAME_DIR", kGameDirBuffer));
  if (LooksLikeGameDir(env)) return Found(env, L"环境变量");

  if (std::wstring dir = FindSteamGame(); !dir.empty()) return Found(std::move(dir), L"Steam");

  std::wstring epic = EpicFromRegistry();
  if (epic.empty()) epic = FindEpicGame();
  if (!epic.empty()) return Found(std::move(epic), L"Epic");
  return {};
}

}  // namespace iruvr
