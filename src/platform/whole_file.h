// SPDX-License-Identifier: MIT
// Files the program writes (its settings; the presets and backups in the game's folders) are whole or absent,
// even on a full disk or with two runs at once: the bytes go to a temporary file beside the final name and are
// flushed to the disk, and only then does that file take the final name, in one step. The temporary name is one
// the game does not load (it loads every .binds file) and no one takes for a backup.
#pragma once

#include <string>

#include "platform/os.h"

namespace iruvr {

enum class WholeRead { done, failed, tooLarge };
// The one way the program reads a file: whole into `out` (untouched unless done), or refused when it is larger
// than `cap` bytes. Only one byte past the cap is read, so a huge file costs nothing and one that grew since it
// was measured is refused too. A folder is no file on either system. `error` is set when it failed.
WholeRead ReadWholeFile(const std::wstring& path, std::size_t cap, std::string& out, unsigned long& error);
// The same for a caller that only needs the bytes: empty when missing, unreadable or too large.
std::string ReadWholeFileOrEmpty(const std::wstring& path, std::size_t cap);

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
