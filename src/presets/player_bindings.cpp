// SPDX-License-Identifier: MIT
#include "presets/player_bindings.h"

#include <system_error>
#include <vector>

#include "detect/game_layout.h"
#include "detect/game_locator.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace iruvr {
namespace {

constexpr std::size_t kMaxNameBytes = 200;

std::wstring BindingsUnder(const std::wstring& localData) {
  return PathJoin(localData, SubPath({game::kMakerFolder, game::kGameFolder, L"Options", L"Bindings"}));
}

// A name the game could have written: no control bytes, no path separators, valid UTF-8, not too long.
bool UsableName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return Utf8(Wide(name)) == name;  // malformed bytes come back as U+FFFD
}

// The digits of `s` as a number; nothing else allowed.
bool Version(const std::wstring& s, unsigned long& out) {
  const std::optional<std::uint64_t> n = s.size() <= 9 ? ParseDigits(s, 0, s.size()) : std::nullopt;
  if (n) out = static_cast<unsigned long>(*n);
  return n.has_value();
}

}  // namespace

std::wstring ProtonBindingsDir(const std::wstring& library) {
  return BindingsUnder(PathJoin(ProtonUserDir(library), SubPath({L"AppData", L"Local"})));
}

PlayerBindingsFolder LocatePlayerBindings(const std::wstring& gameDir) {
  if (const auto named = os::EnvVar(L"IRU_VR_BINDINGS_DIR"); named && !named->empty())
    return DirExists(*named) ? PlayerBindingsFolder{NormalizeSlashes(*named), L"环境变量"} : PlayerBindingsFolder{};
  if (const std::wstring local = os::GameLocalDataFolder(); !local.empty()) {
    const std::wstring dir = BindingsUnder(local);
    if (DirExists(dir)) return {dir, L"系统目录"};
  }
  for (const std::wstring& library : PrefixLibraries(gameDir)) {
    const std::wstring dir = ProtonBindingsDir(library);
    if (DirExists(dir)) return {NormalizeSlashes(dir), L"Proton 前缀"};
  }
  return {};
}

StartPresets ParseStartPresets(const std::string& bytes, bool fourLines) {
  StartPresets out;
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  const std::size_t want = fourLines ? kSlotCount : 1;
  if (lines.size() != want)
    out.problem = "StartPreset 应有 " + std::to_string(want) + " 行，实有 " + std::to_string(lines.size()) + " 行";
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const std::size_t line = fourLines ? i : 0;
    if (line >= lines.size()) continue;
    if (UsableName(lines[line])) {
      out.names[i] = lines[line];
    } else if (out.problem.empty()) {
      out.problem = lines[line].empty() ? "StartPreset 第 " + std::to_string(line + 1) + " 行为空"
                                        : "StartPreset 第 " + std::to_string(line + 1) + " 行含无法识别的字节";
    }
  }
  return out;
}

StartPresets ReadStartPresets(const std::wstring& folder) {
  for (const bool four : {true, false}) {
    const std::wstring file = PathJoin(folder, four ? game::kStartPreset4 : game::kStartPreset);
    if (os::Attributes(file) != os::Attr::file) continue;
    StartPresets out;
    std::string bytes;
    unsigned long error = 0;
    const WholeRead read = ReadWholeFile(file, kMaxStartPresetBytes, bytes, error);
    if (read == WholeRead::tooLarge) {
      out.problem = "StartPreset 文件过大，已忽略";
    } else if (read == WholeRead::failed) {
      out.problem = "StartPreset 无法读取（错误码 " + std::to_string(error) + "）";
    } else {
      out = ParseStartPresets(bytes, four);
    }
    out.file = file;
    return out;
  }
  StartPresets none;
  none.problem = "玩家绑定目录中没有 StartPreset";
  return none;
}

std::wstring FindPlayerFile(const std::wstring& folder, const std::string& name) {
  if (!UsableName(name)) return {};
  const std::wstring wanted = Wide(name);
  std::wstring best;
  unsigned long bestMajor = 0, bestMinor = 0;
  os::ForEachFile(folder, L"*.binds", [&](const std::wstring& file) {
    // <name>.<major>.<minor>.binds, the name itself may hold dots.
    if (file.size() <= 6 || !SameAnyCase(file.substr(file.size() - 6), L".binds")) return true;
    const std::wstring stem = file.substr(0, file.size() - 6);
    const std::size_t minorDot = stem.rfind(L'.');
    if (minorDot == std::wstring::npos || minorDot == 0) return true;
    const std::size_t majorDot = stem.rfind(L'.', minorDot - 1);
    if (majorDot == std::wstring::npos) return true;
    unsigned long major = 0, minor = 0;
    if (stem.substr(0, majorDot) != wanted || !Version(stem.substr(majorDot + 1, minorDot - majorDot - 1), major) ||
        !Version(stem.substr(minorDot + 1), minor))
      return true;
    if (best.empty() || major > bestMajor || (major == bestMajor && minor > bestMinor)) {
      best = PathJoin(folder, file);
      bestMajor = major;
      bestMinor = minor;
    }
    return true;
  });
  return best;
}

}  // namespace iruvr
