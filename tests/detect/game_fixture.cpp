// SPDX-License-Identifier: MIT
#include "game_fixture.h"

#include <cwctype>

#include "platform/os.h"
#include "sandbox.h"
#include "test_registry.h"

namespace iruvr::test {
namespace {

std::string DoubleBackslashes(const std::string& s) {
  std::string out;
  for (char c : s) {
    out += c;
    if (c == '\\') out += c;
  }
  return out;
}

std::string U8(const std::filesystem::path& p) {
  return os::ToUtf8(W(p));
}

}  // namespace

std::filesystem::path MakeGame(const std::filesystem::path& dir, Layout layout) {
  MakeDir(dir);
  switch (layout) {
    case Layout::odyssey:
      MakeDir(dir / "Products" / "elite-dangerous-odyssey-64");
      break;
    case Layout::horizons:
      MakeDir(dir / "Products" / "elite-dangerous-horizons-64");
      break;
    case Layout::exe:
      WriteFile(dir / "EliteDangerous64.exe", "MZ");
      break;
    case Layout::nested:
      MakeDir(dir / "elite-dangerous-odyssey-64" / "Products" / "elite-dangerous-odyssey-64");
      break;
    case Layout::none:
      WriteFile(dir / "readme.txt", "not the game");
      break;
  }
  return dir;
}

std::string LibraryFoldersVdf(const std::vector<std::filesystem::path>& libraries) {
  std::string vdf = "\"libraryfolders\"\n{\n";
  for (std::size_t i = 0; i < libraries.size(); ++i) {
    vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n";
    vdf += "\t\t\"path\"\t\t\"" + DoubleBackslashes(U8(libraries[i])) + "\"\n";
    vdf += "\t\t\"label\"\t\t\"" + std::string(i == 0 ? "" : "Games") + "\"\n";
    vdf += "\t\t\"contentid\"\t\t\"" + std::to_string(4'611'686'018'427'387'904ULL + i * 7919) + "\"\n";
    vdf += "\t\t\"totalsize\"\t\t\"" + std::string(i == 0 ? "0" : "1000202039296") + "\"\n";
    vdf += "\t\t\"update_clean_bytes_tally\"\t\t\"7245602816\"\n";
    vdf += "\t\t\"time_last_update_verified\"\t\t\"1715000000\"\n";
    vdf += "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"426477711\"\n";
    if (i == 1) vdf += "\t\t\t\"359320\"\t\t\"41239182103\"\n";
    vdf += "\t\t}\n\t}\n";
  }
  return vdf + "}\n";
}

std::string AppManifest(const std::string& installdir) {
  return "\"AppState\"\n{\n"
         "\t\"appid\"\t\t\"359320\"\n"
         "\t\"Universe\"\t\t\"1\"\n"
         "\t\"name\"\t\t\"Elite Dangerous\"\n"
         "\t\"StateFlags\"\t\t\"4\"\n"
         "\t\"installdir\"\t\t\"" +
         installdir +
         "\"\n"
         "\t\"LastUpdated\"\t\t\"1714650000\"\n"
         "\t\"SizeOnDisk\"\t\t\"41239182103\"\n"
         "\t\"buildid\"\t\t\"13822153\"\n"
         "\t\"InstalledDepots\"\n\t{\n\t\t\"359321\"\n\t\t{\n\t\t\t\"manifest\"\t\t\"7044915296383233232\"\n"
         "\t\t\t\"size\"\t\t\"41239182103\"\n\t\t}\n\t}\n"
         "\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n";
}

std::string EpicItem(const std::filesystem::path& installLocation, bool game) {
  const std::string location = DoubleBackslashes(U8(installLocation));
  const std::string name = game ? "Elite Dangerous" : "Fortnite";
  const std::string app = game ? "9c203b6ed35846e8a4a9ff1e314f6593" : "Fortnite";
  return "{\n"
         "\t\"FormatVersion\": 0,\n"
         "\t\"bIsIncompleteInstall\": false,\n"
         "\t\"LaunchExecutable\": \"" +
         std::string(game ? "EDLaunch.exe" : "FortniteLauncher.exe") +
         "\",\n"
         "\t\"ManifestLocation\": \"C:\\\\ProgramData/Epic/EpicGamesLauncher/Data/Manifests\",\n"
         "\t\"AppName\": \"" +
         app +
         "\",\n"
         "\t\"CatalogItemId\": \"4bbd6b7ee1b7491bb9b4e8f47a9fc90f\",\n"
         "\t\"DisplayName\": \"" +
         name +
         "\",\n"
         "\t\"InstallationGuid\": \"5A2B8F0C4E1D4B7A9C3E6F1A2B3C4D5E\",\n"
         "\t\"InstallLocation\": \"" +
         location +
         "\",\n"
         "\t\"InstallSize\": 37611522048,\n"
         "\t\"MainGameAppName\": \"" +
         app +
         "\",\n"
         "\t\"MandatoryAppFolderName\": \"" +
         std::string(game ? "EliteDangerous" : "FortniteGame") +
         "\",\n"
         "\t\"StagingLocation\": \"" +
         location +
         "/.egstore/bps\"\n"
         "}\n";
}

std::filesystem::path PrepareSteamFolder() {
  if (os::Separator() == L'/') return MakeDir(SandboxDir() / "home" / ".local" / "share" / "Steam");
  if (!CanWriteRegistry()) return {};
  const auto folder = MakeDir(SandboxDir() / "Steam Client");
  // Steam writes its own folder in lower case with forward slashes.
  std::wstring stored = W(folder);
  for (wchar_t& c : stored) c = c == L'\\' ? L'/' : static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
  if (!SetRegString(os::RegRoot::currentUser, L"Software\\Valve\\Steam", L"SteamPath", stored, os::kView64)) return {};
  return os::FsPath(stored);
}

std::filesystem::path PrepareEpicManifests() {
  const auto root = MakeDir(SandboxDir() / "ProgramData");
  os::SetEnvVar(L"ProgramData", W(root));
  return MakeDir(root / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests");
}

void MakeSteamLibrary(const std::filesystem::path& library, const std::string& installdir, Layout layout) {
  WriteFile(library / "steamapps" / "appmanifest_359320.acf", AppManifest(installdir));
  MakeDir(library / "steamapps" / "common");
  if (layout != Layout::none) MakeGame(library / "steamapps" / "common" / os::FsPath(os::FromUtf8(installdir)), layout);
}

}  // namespace iruvr::test
