// SPDX-License-Identifier: MIT
#include "presets/backup_name.h"

#include <cstdio>

#include "platform/text.h"
#include "platform/whole_file.h"

namespace iruvr {
namespace {

// Makes, finds and reads back backup names. BackupPath turns a target, a time and a number into
// one candidate; FreeBackupPath and WriteNewBackup walk the candidates from 1 until one is free or
// an empty string ends the walk. ParseBackupName takes the same format apart, so a change to one
// needs the other changed too.
constexpr int kMaxCounter = 9999;

bool Taken(const std::wstring& path) {
  return os::Attributes(path) != os::Attr::missing;
}

bool Digits(const std::wstring& s, std::size_t at, std::size_t count, unsigned& value) {
  const std::optional<std::uint64_t> n = ParseDigits(s, at, count);
  if (n) value = static_cast<unsigned>(*n);  // four digits at most
  return n.has_value();
}

}  // namespace

std::wstring BackupStamp(const os::LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04u%02u%02u-%02u%02u%02u", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

std::wstring BackupPath(const std::wstring& target, const os::LocalTime& t, int n) {
  if (n < 1 || n > kMaxCounter) return {};
  const std::wstring base = target + kBackupMarker + BackupStamp(t);
  return n == 1 ? base : base + L"-" + std::to_wstring(n);
}

std::wstring FreeBackupPath(const std::wstring& target, const os::LocalTime& t) {
  for (int n = 1;; ++n) {
    std::wstring candidate = BackupPath(target, t, n);
    if (candidate.empty() || !Taken(candidate)) return candidate;
  }
}

std::optional<BackupName> ParseBackupName(const std::wstring& fileName, const std::wstring& name) {
  const std::wstring prefix = fileName + kBackupMarker;
  // The 15 is the stamp's length, 8 + 1 + 6, so the fixed offsets below stay inside `name`.
  if (fileName.empty() || name.size() < prefix.size() + 15 || name.compare(0, prefix.size(), prefix) != 0)
    return std::nullopt;
  const std::size_t at = prefix.size();
  BackupName out;
  os::LocalTime& t = out.time;
  unsigned counter = 1;
  if (!Digits(name, at, 4, t.year) || !Digits(name, at + 4, 2, t.month) || !Digits(name, at + 6, 2, t.day) ||
      name[at + 8] != L'-' || !Digits(name, at + 9, 2, t.hour) || !Digits(name, at + 11, 2, t.minute) ||
      !Digits(name, at + 13, 2, t.second))
    return std::nullopt;
  const std::size_t rest = at + 15;
  // "-12" leaves two digits and gives 12. A bare "-" is refused before the character after it is
  // read, and "-1" is refused because the plain name already means 1.
  if (rest < name.size()) {
    // "-N": what BackupPath gives, 2 to 9999 without a leading zero.
    if (name[rest] != L'-' || name.size() - rest - 1 > 4 || name.size() - rest - 1 == 0 || name[rest + 1] == L'0' ||
        !Digits(name, rest + 1, name.size() - rest - 1, counter) || counter < 2)
      return std::nullopt;
  }
  // Second 60 passes, as a leap second has it.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
    return std::nullopt;
  out.counter = static_cast<int>(counter);
  return out;
}

std::string BackupTimeText(const os::LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

bool WriteNewBackup(const std::wstring& target, const std::string& bytes, const os::LocalTime& t, std::wstring& name) {
  unsigned long error = 0;
  std::wstring temp;
  // The bytes are on disk before a name is claimed, so a backup's name never shows a half-written
  // file.
  if (!WriteTemporary(target, bytes, temp, error)) {
    name = FreeBackupPath(target, t);
    return false;
  }
  for (int n = 1; !(name = BackupPath(target, t, n)).empty(); ++n) {
    if (os::Attributes(name) != os::Attr::missing) continue;  // a look is cheaper than a refused move
    const os::NewName result = os::MoveToNewName(temp, name, error);
    if (result == os::NewName::done) return true;
    // A name taken since the look falls through to the next number; a failed move would not be
    // helped by another name.
    if (result == os::NewName::failed) break;
  }
  // Reached after a failed move or when the names ran out; `name` then holds the refused candidate
  // or is empty.
  os::RemoveFile(temp);
  return false;
}

}  // namespace iruvr
