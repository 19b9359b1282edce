// SPDX-License-Identifier: MIT
// The backups installs leave beside a preset in ControlSchemes, and putting one back. A restore goes through the
// same whole-or-absent path as an install, and backs the current file up first unless a backup holds it already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/os.h"
#include "presets/backup_name.h"
#include "presets/manifest.h"

namespace iruvr {

// A backup larger than this is listed but never compared or restored: no preset of the game is near it.
inline constexpr std::uintmax_t kMaxBackupBytes = 4 * 1024 * 1024;
// A file about to be replaced is read whole to compare it and back it up: only a size no real bindings file comes
// near is refused.
inline constexpr std::size_t kMaxReplacedBytes = 64 * 1024 * 1024;

struct BackupEntry {
  std::wstring path, name;
  BackupName when;
  std::uintmax_t size = 0;
  bool readable = false;       // read whole (and not over the size cap)
  bool sameAsCurrent = false;  // the installed file holds these bytes
  bool sameAsShipped = false;  // the shipped preset holds these bytes
};

// Newest first. Reads every backup of the preset: call it when the page is shown or something was written.
std::vector<BackupEntry> ListBackups(const BindsPreset& preset, const std::wstring& gameDir);

// Whether the newest backup of the preset holds exactly `bytes`: a run killed after its backup left the player's
// bytes whole there already.
bool NewestBackupHolds(const BindsPreset& preset, const std::wstring& gameDir, const std::string& bytes);

// Result codes of RestoreBackup; every value from kRestoreNoGame on is a failure.
enum RestoreResult : int {
  kRestored = 0,         // the target now holds the backup's bytes
  kRestoreNoChange = 1,  // the target already held them
  kRestoreNoGame = 2,    // no ControlSchemes folder
  kRestoreRefused = 3,   // not a backup of this preset, unreadable, too large, or the write failed
};

// Puts the bytes of the backup `backupName` (a bare file name in ControlSchemes) in place of the preset's file.
// `message` is always replaced with the outcome's text for the user.
int RestoreBackup(const BindsPreset& preset, const std::wstring& gameDir, const std::wstring& backupName,
                  std::wstring& message);

// Removes every empty file of a backup's name beside the presets (see BackupNames); returns how many went.
int RemoveEmptyBackups(const std::wstring& gameDir);

// The preset whose backups are named like `backupName`; null for any other name.
const BindsPreset* PresetOfBackup(const std::wstring& backupName);

}  // namespace iruvr
