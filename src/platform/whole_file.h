// SPDX-License-Identifier: MIT
// Files the program writes (its settings; the presets and backups in the game's folders) are whole or absent,
// even on a full disk or with two runs at once: the bytes go to a temporary file beside the final name and are
// flushed to the disk, and only then does that file take the final name, in one step. The temporary name is one
// the game does not load (it loads every .binds file) and no one takes for a backup.
#pragma once

#include <string>

#include "platform/os.h"

namespace iruvr {

// Creates or replaces `target` with `bytes`. On failure the target is as it was, nothing else stays, and
// `error` is the error number of the call that failed.
bool WriteWholeFile(const std::wstring& target, const std::string& bytes, unsigned long& error);

// Writes `bytes` to a new temporary file beside `beside` (whole and flushed, or nothing stays): the first step of
// the two above. `temp` is its path.
bool WriteTemporary(const std::wstring& beside, const std::string& bytes, std::wstring& temp, unsigned long& error);

// Removes from `folder` the temporary files of runs that no longer live (killed between writing and renaming),
// and only those: the name must be ours whole and its process gone. Returns how many went.
int RemoveDeadTemporaries(const std::wstring& folder);

}  // namespace iruvr
