// SPDX-License-Identifier: MIT
// Where the game's Windows user folders lie when it runs through Proton: in its prefix below a Steam library.
// The player's Bindings and the journal are both looked for there.
#pragma once

#include <string>
#include <vector>

namespace iruvr {

// The library of a game folder `<library>/steamapps/common/<installdir>`; empty for any other folder.
std::wstring SteamLibraryOf(const std::wstring& gameDir);
// The libraries to look in for the game's prefix: the one holding `gameDir` first, then every Steam library.
std::vector<std::wstring> PrefixLibraries(const std::wstring& gameDir);
// `<library>/steamapps/compatdata/359320/pfx/drive_c/users/steamuser`: the Windows user folder of the prefix.
std::wstring ProtonUserDir(const std::wstring& library);

}  // namespace iruvr
