// SPDX-License-Identifier: MIT
// Finds the Elite Dangerous installation: the user's folder, IRU_VR_GAME_DIR, the Steam libraries, the Epic
// launcher's registry entry and its install manifests, in that order.
#pragma once

#include <string>
#include <vector>

namespace iruvr {

struct GameLocation {
  bool found = false;
  std::wstring dir;     // slash-normalised; empty when not found
  std::wstring source;  // "手动指定", "环境变量", "Steam" or "Epic"; empty when not found
};

// Searches afresh on every call; `override` is the user's folder (may be empty).
GameLocation LocateGameDir(const std::wstring& override);

// Every Steam library folder (the Steam folder first, then libraryfolders.vdf's), or none when Steam is not found.
std::vector<std::wstring> SteamLibraryFolders();

// The one shape test for a game folder (Odyssey or Horizons products, or the executable).
bool LooksLikeGameDir(const std::wstring& dir);

// Where presets go: the Odyssey product's ControlSchemes folder, whether or not it exists yet; empty when the
// folder holds no Odyssey product.
std::wstring ControlSchemesDir(const std::wstring& gameDir);

// Separators become the platform's; trailing ones go, except on a root ("C:\" on Windows, "/" on Linux).
std::wstring NormalizeSlashes(std::wstring path);

// The text steps of the search, over the raw bytes of each file.
// Every library folder named by libraryfolders.vdf, in file order, normalised, empty entries left out.
std::vector<std::wstring> LibraryPathsFromVdf(const std::string& vdf);
// The install folder name of an app manifest; empty when it names none.
std::wstring InstalldirFromAcf(const std::string& acf);
// The install folder of an Epic manifest that belongs to the game, normalised; empty when the file carries no
// marker of the game or names no folder.
std::wstring InstallLocationFromItem(const std::string& item);

}  // namespace iruvr
