// SPDX-License-Identifier: MIT
// The backup names of a replaced preset: "<file>.iru-backup-YYYYMMDD-hhmmss" and "-2", "-3", … after it, how
// they are made, read back and shown.
#pragma once

#include <optional>
#include <string>

#include "platform/os.h"

namespace iruvr {

inline constexpr wchar_t kBackupMarker[] = L".iru-backup-";

// "YYYYMMDD-hhmmss" of the given local time.
std::wstring BackupStamp(const os::LocalTime& t);

// The names a backup of `target` may take, in order: n = 1 gives target + ".iru-backup-" + stamp, n = 2, 3, …
// give stamp + "-2", "-3", …; empty past the last.
std::wstring BackupPath(const std::wstring& target, const os::LocalTime& t, int n);

// The first of those names that no file or folder holds, so that no backup ever replaces another. Empty when
// every name is taken.
std::wstring FreeBackupPath(const std::wstring& target, const os::LocalTime& t);

// Keeps `bytes` as a new backup of `target`, under the first backup name for `t` that is free (the names above).
// It never replaces a file: a name that another run takes meanwhile sends it on to the next. `name` is the
// name it took; on failure the one it meant to take (empty when every name is taken), and nothing stays.
bool WriteNewBackup(const std::wstring& target, const std::string& bytes, const os::LocalTime& t, std::wstring& name);

struct BackupName {
  os::LocalTime time;
  int counter = 1;  // 1 for the plain name, 2… for the "-N" a busy second gives
};
// The time and counter of `name` when it is exactly a backup name of the file `fileName` (no folder part).
std::optional<BackupName> ParseBackupName(const std::wstring& fileName, const std::wstring& name);
// "2026-12-19 08:32:17".
std::string BackupTimeText(const os::LocalTime& t);

}  // namespace iruvr
