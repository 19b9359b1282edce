// SPDX-License-Identifier: MIT
#include "platform/whole_file.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/paths.h"
#include "platform/text.h"

namespace iruvr {
namespace {

constexpr int kMaxTemporaryNames = 100;
constexpr wchar_t kTemporaryPrefix[] = L".iru-vr-";
constexpr wchar_t kTemporarySuffix[] = L".tmp";
// Atomic: the kneeboard pages are written on a thread of their own while the window saves its settings.
std::atomic<unsigned> g_temporaryCount = 0;

// Reads the digits at `at` up to `stop`; false unless there is at least one and nothing else.
bool ReadNumber(const std::wstring& s, std::size_t at, std::size_t stop, std::uint64_t& value) {
  const std::optional<std::uint64_t> n = at < stop && stop - at <= 10 ? ParseDigits(s, at, stop - at) : std::nullopt;
  if (n) value = *n;
  return n.has_value();
}

// The process id in a name WriteTemporary makes (".iru-vr-<pid>-<n>.tmp"), exactly; nothing for any other name.
std::optional<std::uint32_t> TemporaryOwner(const std::wstring& name) {
  const std::wstring prefix = kTemporaryPrefix, suffix = kTemporarySuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  const std::size_t end = name.size() - suffix.size();
  const std::size_t dash = name.find(L'-', prefix.size());
  std::uint64_t pid = 0, count = 0;
  if (dash == std::wstring::npos || !ReadNumber(name, prefix.size(), dash, pid) ||
      !ReadNumber(name, dash + 1, end, count) || pid > 0xFFFFFFFFu)
    return std::nullopt;
  return static_cast<std::uint32_t>(pid);
}

}  // namespace

WholeRead ReadWholeFile(const std::wstring& path, std::size_t cap, std::string& out, unsigned long& error) {
  // Linux opens a folder for reading; Windows does not.
  if (os::Attributes(path) == os::Attr::dir) {
    error = 0;
    return WholeRead::failed;
  }
  std::string bytes;
  if (!os::ReadFileUpTo(path, cap == SIZE_MAX ? cap : cap + 1, bytes, error)) return WholeRead::failed;
  if (bytes.size() > cap) return WholeRead::tooLarge;
  out = std::move(bytes);
  return WholeRead::done;
}

std::string ReadWholeFileOrEmpty(const std::wstring& path, std::size_t cap) {
  std::string bytes;
  unsigned long ignored = 0;
  ReadWholeFile(path, cap, bytes, ignored);
  return bytes;
}

// In the final name's folder, so that the last step is a rename within one folder. The process id keeps two
// runs apart; the count, one run's files and a stale file of a run long gone.
bool WriteTemporary(const std::wstring& beside, const std::string& bytes, std::wstring& temp, unsigned long& error) {
  const std::wstring folder = os::FromFsPath(os::FsPath(beside).parent_path());
  const std::wstring prefix = kTemporaryPrefix + std::to_wstring(os::ProcessId()) + L"-";
  for (int tries = 0; tries < kMaxTemporaryNames; ++tries) {
    temp = PathJoin(folder, prefix + std::to_wstring(++g_temporaryCount) + kTemporarySuffix);
    const os::NewName result = os::WriteNewFile(temp, bytes, error);
    if (result != os::NewName::taken) return result == os::NewName::done;
  }
  return false;
}

bool WriteWholeFile(const std::wstring& target, const std::string& bytes, unsigned long& error) {
  std::wstring temp;
  if (!WriteTemporary(target, bytes, temp, error)) return false;
  if (os::MoveOver(temp, target, error)) return true;
  os::RemoveFile(temp);
  return false;
}

int RemoveDeadTemporaries(const std::wstring& folder) {
  std::vector<std::wstring> dead;
  os::ForEachFile(folder, std::wstring(kTemporaryPrefix) + L"*" + kTemporarySuffix, [&](const std::wstring& name) {
    const std::optional<std::uint32_t> owner = TemporaryOwner(name);
    if (owner && *owner != os::ProcessId() && !os::ProcessAlive(*owner)) dead.push_back(name);
    return true;
  });
  int removed = 0;
  for (const std::wstring& name : dead) removed += os::RemoveFile(PathJoin(folder, name)) ? 1 : 0;
  return removed;
}

}  // namespace iruvr
