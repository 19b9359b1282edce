// SPDX-License-Identifier: MIT
// The game's journal folder, where it writes Status.json beside its journals.
#pragma once

#include <string>

namespace iruvr {

struct JournalFolder {
  std::wstring dir;     // empty when there is no place to look
  std::wstring source;  // "环境变量", "系统目录" or "Proton 前缀"
};

// IRU_VR_JOURNAL_DIR as it names it; else the first that exists of the Windows Saved Games folder's and the
// Proton prefixes' below the Steam library holding `gameDir`, then below the other Steam libraries. When none
// exists yet (the game makes it at its first start), the one the game would make: Saved Games' on Windows, the
// prefix of the game's own library on Linux.
JournalFolder LocateJournalFolder(const std::wstring& gameDir);
// `<library>/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/Saved Games/Frontier Developments/Elite
// Dangerous`.
std::wstring ProtonJournalDir(const std::wstring& library);

}  // namespace iruvr
