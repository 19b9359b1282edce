// SPDX-License-Identifier: MIT
// Where the backup of a replaced preset goes.
#pragma once

#include <string>

#include "platform/os.h"

namespace iruvr {

// "YYYYMMDD-hhmmss" of the given local time.
std::wstring BackupStamp(const os::LocalTime& t);

// The names a backup of `target` may take, in order: n = 1 gives target + ".iru-backup-" + stamp, n = 2, 3, …
// give stamp + "-2", "-3", …; empty past the last.
std::wstring BackupPath(const std::wstring& target, const os::LocalTime& t, int n);

// The first of those names that no file or folder holds, so that no backup ever replaces another. Empty when
// every name is taken.
std::wstring FreeBackupPath(const std::wstring& target, const os::LocalTime& t);

}  // namespace iruvr
