// SPDX-License-Identifier: MIT
#include "live/journal_folder.h"

#include "detect/game_layout.h"
#include "detect/game_locator.h"
#include "detect/proton_prefix.h"
#include "platform/os.h"
#include "platform/paths.h"

namespace iruvr {
namespace {

std::wstring JournalUnder(const std::wstring& savedGames) {
  return PathJoin(savedGames, SubPath({game::kMakerFolder, game::kGameFolder}));
}

}  // namespace

std::wstring ProtonJournalDir(const std::wstring& library) {
  return JournalUnder(PathJoin(ProtonUserDir(library), L"Saved Games"));
}

JournalFolder LocateJournalFolder(const std::wstring& gameDir) {
  if (const auto named = os::EnvVar(L"IRU_VR_JOURNAL_DIR"); named && !named->empty())
    return {NormalizeSlashes(*named), L"环境变量"};
  const std::wstring savedGames = os::GameSavedGamesFolder();
  const std::wstring windows = savedGames.empty() ? std::wstring() : JournalUnder(savedGames);
  if (!windows.empty() && DirExists(windows)) return {windows, L"系统目录"};
  for (const std::wstring& library : PrefixLibraries(gameDir)) {
    const std::wstring dir = ProtonJournalDir(library);
    if (DirExists(dir)) return {NormalizeSlashes(dir), L"Proton 前缀"};
  }
  if (!windows.empty()) return {windows, L"系统目录"};
  if (const std::wstring own = SteamLibraryOf(gameDir); !own.empty())
    return {NormalizeSlashes(ProtonJournalDir(own)), L"Proton 前缀"};
  return {};
}

}  // namespace iruvr
