// SPDX-License-Identifier: MIT
// The text side of the game search: slash rules and the three patterns over the launchers' files.
#include <algorithm>
#include <regex>
#include <string_view>

#include "detect/game_layout.h"
#include "detect/game_locator.h"
#include "detect/locator_internal.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace iruvr {
namespace {

// Compiled on first use and kept for the life of the process: detections repeat once per user request.
const std::regex& LibraryEntryPattern() {
  static const std::regex pattern(R"re("path"\s+"([^"]+)")re", std::regex::ECMAScript);
  return pattern;
}

const std::regex& InstalldirPattern() {
  static const std::regex pattern(R"re("installdir"\s+"([^"]+)")re", std::regex::ECMAScript);
  return pattern;
}

const std::regex& InstallLocationPattern() {
  static const std::regex pattern(R"re("InstallLocation"\s*:\s*"([^"]+)")re", std::regex::ECMAScript);
  return pattern;
}

// Longest match looked at. The standard library's matcher recurses once per character: about 5000 characters
// exhaust the 1 MB main-thread stack on Windows. No real folder path comes near this length.
constexpr std::size_t kMatchWindow = 2048;

// Every match of `pattern`, in text order, each search resuming where the previous match ended. A match can only
// start at the pattern's literal key, so the matcher runs anchored at each occurrence of the key instead of at
// every offset of the text.
template <typename Take>
void ForEachMatch(const std::string& text, std::string_view key, const std::regex& pattern, Take take) {
  std::size_t pos = 0;
  while ((pos = text.find(key, pos)) != std::string::npos) {
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto last = text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), pos + kMatchWindow));
    std::smatch m;
    if (!std::regex_search(first, last, m, pattern, std::regex_constants::match_continuous)) {
      ++pos;
      continue;
    }
    if (!take(m[1].str())) return;
    pos += static_cast<std::size_t>(m.length(0));
  }
}

std::string FirstCapture(const std::string& text, std::string_view key, const std::regex& pattern) {
  std::string capture;
  ForEachMatch(text, key, pattern, [&](std::string value) {
    capture = std::move(value);
    return false;
  });
  return capture;
}

}  // namespace

std::wstring NormalizeSlashes(std::wstring path) {
  const wchar_t sep = os::Separator();
  const wchar_t other = sep == L'\\' ? L'/' : L'\\';
  // A drive root keeps its separator on Windows ("C:\"), the root "/" on Linux.
  const std::size_t keep = sep == L'\\' ? 3 : 1;
  for (wchar_t& c : path)
    if (c == other) c = sep;
  while (path.size() > keep && path.back() == sep) path.pop_back();
  return path;
}

std::vector<std::wstring> LibraryPathsFromVdf(const std::string& vdf) {
  std::vector<std::wstring> out;
  ForEachMatch(vdf, R"("path")", LibraryEntryPattern(), [&](const std::string& value) {
    std::wstring path = NormalizeSlashes(Wide(detail::CollapseBackslashPairs(value)));
    if (!path.empty()) out.push_back(std::move(path));
    return true;
  });
  return out;
}

std::wstring InstalldirFromAcf(const std::string& acf) {
  return Wide(FirstCapture(acf, R"("installdir")", InstalldirPattern()));
}

std::wstring InstallLocationFromItem(const std::string& item) {
  // The marker keeps the pattern off the manifests of every other game.
  if (item.find("Elite") == std::string::npos && item.find(game::kSteamAppIdText) == std::string::npos) return {};
  const std::string value = FirstCapture(item, R"("InstallLocation")", InstallLocationPattern());
  return NormalizeSlashes(Wide(detail::CollapseBackslashPairs(value)));
}

namespace detail {

std::string CollapseBackslashPairs(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
  }
  return out;
}

std::string ReadLauncherFile(const std::wstring& path) {
  constexpr std::size_t kMaxLauncherFileBytes = 16 * 1024 * 1024;
  return ReadWholeFileOrEmpty(path, kMaxLauncherFileBytes);
}

std::wstring EnvInBuffer(const std::wstring& name, std::size_t capacity) {
  std::optional<std::wstring> value = os::EnvVar(name);
  // A value that does not fit with its terminator leaves the buffer empty.
  if (!value || value->size() >= capacity) return {};
  return *value;
}

}  // namespace detail
}  // namespace iruvr
