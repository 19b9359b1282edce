// SPDX-License-Identifier: MIT
// Installing a preset into the game's ControlSchemes folder, and whether it is installed.
// Installed means: the file of that name in ControlSchemes has exactly the bytes of the shipped file.
#pragma once

#include <string>

#include "presets/manifest.h"

namespace iruvr {

// Result codes of InstallBindsPreset; every value from kNoControlSchemes on is a failure.
enum InstallResult : int {
  kInstalled = 0,         // the target did not exist and was created
  kUpdated = 1,           // a different target was backed up and overwritten
  kAlreadyCurrent = 2,    // the target already has identical bytes; nothing written
  kNoControlSchemes = 3,  // no ControlSchemes folder can be derived from the game folder
  kSourceMissing = 4,     // the shipped preset file is missing
  kCopyFailed = 5,        // the backup or the write failed
};

// Returns an InstallResult; `message` is always replaced with the outcome's text for the user.
int InstallBindsPreset(const BindsPreset& preset, const std::wstring& gameDir, std::wstring& message);
bool IsBindsPresetInstalled(const BindsPreset& preset, const std::wstring& gameDir);
// Loads the preset list first if nothing has yet.
int CountInstalledBinds(const std::wstring& gameDir);
// Before a round of installs: removes what killed runs left in ControlSchemes (the temporaries of platform/whole_file.h
// and the empty backup names of earlier versions, backups.h) and logs it.
void RemoveStrayTemporaries(const std::wstring& gameDir);

}  // namespace iruvr
