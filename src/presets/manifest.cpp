// SPDX-License-Identifier: MIT
#include "presets/manifest.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "presets/safe_path.h"

namespace iruvr {
namespace {

using nlohmann::json;

BindsPreset ReadEntry(const json& e) {
  BindsPreset p;
  p.id = e.value("id", std::string());
  p.file = e.value("file", std::string());
  p.presetName = e.value("presetName", std::string());
  p.name = e.value("name", std::string());
  p.device = e.value("device", std::string());
  p.tag = e.value("tag", std::string());
  p.desc = e.value("desc", std::string());
  p.keymap = e.value("keymap", std::string());
  p.source = e.value("source", std::string());
  p.requiresVjoy = e.value("requiresVjoy", false);
  return p;
}

// The file is joined onto resources/binds and ControlSchemes, the keymap onto resources/keymaps: a path that
// leaves them would let a manifest read or overwrite any file the user can reach.
const std::string* UnsafePath(const BindsPreset& p) {
  if (!IsContainedSubPath(p.file)) return &p.file;
  if (!p.keymap.empty() && !IsContainedSubPath(p.keymap)) return &p.keymap;
  return nullptr;
}

}  // namespace

std::wstring BindsSourceDir() {
  return PathJoin(ResourceDir(), L"binds");
}
std::wstring KeymapDir() {
  return PathJoin(ResourceDir(), L"keymaps");
}

std::vector<BindsPreset> ParseManifest(std::istream& in, std::vector<std::string>& warnings) {
  std::vector<BindsPreset> list;
  try {
    json root;
    in >> root;  // the stream operator stops after the first value
    const json entries = root.value("presets", json::array());
    for (const json& e : entries) {
      BindsPreset p = ReadEntry(e);
      if (p.file.empty() || p.name.empty()) continue;
      if (const std::string* bad = UnsafePath(p)) {
        warnings.push_back("按键预设清单条目路径不安全，已跳过：" + *bad);
        continue;
      }
      list.push_back(std::move(p));
    }
  } catch (const std::exception& ex) {
    warnings.push_back(std::string("按键预设清单解析失败：") + ex.what());
  }
  return list;
}

// The shipped list is a few kilobytes.
constexpr std::size_t kMaxManifestBytes = 1024 * 1024;

std::vector<BindsPreset> LoadManifest() {
  const std::wstring path = PathJoin(BindsSourceDir(), L"binds.json");
  std::string text;
  unsigned long ignored = 0;
  if (ReadWholeFile(path, kMaxManifestBytes, text, ignored) != WholeRead::done) {
    LogWarn("未找到按键预设清单：" + Utf8(path));
    return {};
  }
  std::istringstream in(text);
  std::vector<std::string> warnings;
  auto list = ParseManifest(in, warnings);
  for (const auto& w : warnings) LogWarn(w);
  return list;
}

const std::vector<BindsPreset>& BindsPresets() {
  static const std::vector<BindsPreset> list = LoadManifest();
  return list;
}

std::wstring ShippedFile(const BindsPreset& preset) {
  return PathJoin(BindsSourceDir(), Wide(preset.file));
}

std::wstring KeymapFile(const BindsPreset& preset) {
  return preset.keymap.empty() ? std::wstring() : PathJoin(KeymapDir(), Wide(preset.keymap));
}

const BindsPreset* PresetByName(const std::string& presetName) {
  for (const BindsPreset& p : BindsPresets())
    if (p.presetName == presetName) return &p;
  return nullptr;
}

const BindsPreset* PresetAt(int index) {
  const auto& presets = BindsPresets();
  return index >= 0 && index < static_cast<int>(presets.size()) ? &presets[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace iruvr
