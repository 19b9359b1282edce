// SPDX-License-Identifier: MIT
// The preset manifest (resources/binds/binds.json) and the process-wide list of official presets.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace iruvr {

// One accepted manifest entry. Texts are UTF-8, exactly as the manifest holds them.
struct BindsPreset {
  std::string id;
  std::string file;        // never empty in the list
  std::string presetName;  // the name the game's own preset menu shows
  std::string name;        // never empty in the list
  std::string device;
  std::string tag;
  std::string desc;
  std::string keymap;
  std::string source;
  bool requiresVjoy = false;

  bool operator==(const BindsPreset&) const = default;
};

std::wstring BindsSourceDir();  // ResourceDir() + "binds"
std::wstring KeymapDir();       // ResourceDir() + "keymaps"

// Reads one manifest document from `in` without logging: every line the load would log as a warning is
// appended to `warnings` instead. Only the first JSON value counts; text after it is ignored.
std::vector<BindsPreset> ParseManifest(std::istream& in, std::vector<std::string>& warnings);

// Reads BindsSourceDir()/binds.json and logs its warnings. Called once per process by BindsPresets().
std::vector<BindsPreset> LoadManifest();

// The official presets in manifest order, loaded on first use and never reloaded.
const std::vector<BindsPreset>& BindsPresets();

// The preset's file as shipped beside the program, and its keymap picture (empty when it has none).
std::wstring ShippedFile(const BindsPreset& preset);
std::wstring KeymapFile(const BindsPreset& preset);
// The preset whose Root PresetName (UTF-8) is `presetName`; null for any other name.
const BindsPreset* PresetByName(const std::string& presetName);
// The preset at `index` in manifest order; null outside them.
const BindsPreset* PresetAt(int index);

}  // namespace iruvr
