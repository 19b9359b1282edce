// SPDX-License-Identifier: MIT
#include "presets/backup_name.h"

#include <cstdio>

namespace iruvr {
namespace {

constexpr int kMaxCounter = 9999;

bool Taken(const std::wstring& path) {
  return os::Attributes(path) != os::Attr::missing;
}

}  // namespace

std::wstring BackupStamp(const os::LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04u%02u%02u-%02u%02u%02u", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

std::wstring BackupPath(const std::wstring& target, const os::LocalTime& t, int n) {
  if (n < 1 || n > kMaxCounter) return {};
  const std::wstring base = target + L".iru-backup-" + BackupStamp(t);
  return n == 1 ? base : base + L"-" + std::to_wstring(n);
}

std::wstring FreeBackupPath(const std::wstring& target, const os::LocalTime& t) {
  for (int n = 1;; ++n) {
    std::wstring candidate = BackupPath(target, t, n);
    if (candidate.empty() || !Taken(candidate)) return candidate;
  }
}

}  // namespace iruvr
