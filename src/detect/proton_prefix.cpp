// SPDX-License-Identifier: MIT
#include "detect/proton_prefix.h"

#include "detect/game_layout.h"
#include "detect/game_locator.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace iruvr {

std::wstring SteamLibraryOf(const std::wstring& gameDir) {
  const std::filesystem::path game = os::FsPath(NormalizeSlashes(gameDir));
  const std::filesystem::path common = game.parent_path();
  if (game.filename().empty() || !SameAnyCase(os::FromFsPath(common.filename()), game::kSteamCommon) ||
      !SameAnyCase(os::FromFsPath(common.parent_path().filename()), game::kSteamApps))
    return {};
  return os::FromFsPath(common.parent_path().parent_path());
}

std::vector<std::wstring> PrefixLibraries(const std::wstring& gameDir) {
  std::vector<std::wstring> libraries;
  if (std::wstring own = SteamLibraryOf(gameDir); !own.empty()) libraries.push_back(std::move(own));
  for (std::wstring& library : SteamLibraryFolders()) libraries.push_back(std::move(library));
  return libraries;
}

std::wstring ProtonUserDir(const std::wstring& library) {
  return PathJoin(library, SubPath({game::kSteamApps, L"compatdata", game::kSteamAppId, L"pfx", L"drive_c", L"users",
                                    L"steamuser"}));
}

}  // namespace iruvr
