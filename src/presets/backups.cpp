// SPDX-License-Identifier: MIT
#include "presets/backups.h"

#include <algorithm>

#include "detect/game_locator.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "presets/backup_name.h"

namespace iruvr {
namespace {

// Lists, cleans up and restores the backups that lie beside each preset's file under the game's
// control schemes folder. BackupNames finds them by name and size; NewestBackupHolds and
// ListBackups then read the contents and compare them byte for byte. RestoreBackup checks the
// chosen name and both files, keeps the current bytes as a new backup if none holds them, and then
// replaces the target. No listing is cached, so each call looks at the folder again.
std::wstring BaseName(const std::string& file) {
  return os::FromFsPath(os::FsPath(Wide(file)).filename());
}

// Whole and within the cap, else nothing.
std::optional<std::string> ReadCapped(const std::wstring& path) {
  std::string bytes;
  unsigned long error = 0;
  if (ReadWholeFile(path, kMaxBackupBytes, bytes, error) != WholeRead::done) return std::nullopt;
  return bytes;
}

// Compares from year down to second, then by counter: within one second "-2" is newer than the
// plain name, and "-10" newer than "-9", which a comparison of the names as text would get wrong.
bool Newer(const BackupEntry& a, const BackupEntry& b) {
  const auto key = [](const BackupEntry& e) {
    const os::LocalTime& t = e.when.time;
    return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, e.when.counter);
  };
  return key(a) > key(b);
}

// Every backup of the preset by name, newest first, nothing read yet. An empty file of a backup's name is none:
// no preset is empty, and it is what a run of an earlier version that was killed at the wrong moment left.
std::vector<BackupEntry> BackupNames(const BindsPreset& preset, const std::wstring& gameDir) {
  std::vector<BackupEntry> out;
  const std::wstring schemes = ControlSchemesDir(gameDir);
  if (schemes.empty()) return out;
  // The folder is taken from the joined path, so a preset whose `file` has a folder part is
  // searched for where it lies, by its bare name.
  const std::wstring folder = os::FromFsPath(os::FsPath(PathJoin(schemes, Wide(preset.file))).parent_path());
  const std::wstring base = BaseName(preset.file);
  // The pattern only narrows the search; ParseBackupName decides, so "-old" after a stamp is
  // passed over.
  os::ForEachFile(folder, base + kBackupMarker + L"*", [&](const std::wstring& name) {
    if (const auto when = ParseBackupName(base, name)) {
      BackupEntry e;
      e.path = PathJoin(folder, name);
      e.size = StampOf(e.path).size;
      // A file that vanished since the listing has size 0 as well and is dropped here.
      if (e.size == 0) return true;
      e.name = name;
      e.when = *when;
      out.push_back(std::move(e));
    }
    return true;
  });
  std::sort(out.begin(), out.end(), Newer);
  return out;
}

}  // namespace

bool NewestBackupHolds(const BindsPreset& preset, const std::wstring& gameDir, const std::string& bytes) {
  const std::vector<BackupEntry> backups = BackupNames(preset, gameDir);
  if (backups.empty()) return false;
  // Only the newest backup is read. If it is unreadable or over the cap, the answer is false even
  // when an older one holds the bytes.
  const auto newest = ReadCapped(backups.front().path);
  return newest && *newest == bytes;
}

std::vector<BackupEntry> ListBackups(const BindsPreset& preset, const std::wstring& gameDir) {
  std::vector<BackupEntry> out = BackupNames(preset, gameDir);
  if (out.empty()) return out;
  const std::wstring target = PathJoin(ControlSchemesDir(gameDir), Wide(preset.file));
  // Both are read once, ahead of the loop. If either is missing or over the cap, its flag stays
  // false for every entry.
  const auto current = ReadCapped(target);
  const auto shipped = ReadCapped(ShippedFile(preset));
  for (BackupEntry& e : out) {
    const auto bytes = ReadCapped(e.path);
    e.readable = bytes.has_value();
    e.sameAsCurrent = bytes && current && *bytes == *current;
    e.sameAsShipped = bytes && shipped && *bytes == *shipped;
  }
  return out;
}

int RemoveEmptyBackups(const std::wstring& gameDir) {
  const std::wstring schemes = ControlSchemesDir(gameDir);
  if (schemes.empty()) return 0;
  int removed = 0;
  for (const BindsPreset& preset : BindsPresets()) {
    const std::wstring folder = os::FromFsPath(os::FsPath(PathJoin(schemes, Wide(preset.file))).parent_path());
    const std::wstring base = BaseName(preset.file);
    // Paths are gathered first and removed after the walk, so the folder does not change while it
    // is being listed.
    std::vector<std::wstring> empty;
    os::ForEachFile(folder, base + kBackupMarker + L"*", [&](const std::wstring& name) {
      const std::wstring path = PathJoin(folder, name);
      const FileStamp stamp = StampOf(path);
      // `exists` matters because a missing file's stamp has size 0 too.
      if (ParseBackupName(base, name) && stamp.exists && stamp.size == 0) empty.push_back(path);
      return true;
    });
    for (const std::wstring& path : empty) removed += os::RemoveFile(path) ? 1 : 0;
  }
  return removed;
}

const BindsPreset* PresetOfBackup(const std::wstring& backupName) {
  // The file name is part of the prefix that must match, so a backup is matched to its own
  // preset's name and not just to the marker.
  for (const BindsPreset& p : BindsPresets())
    if (ParseBackupName(BaseName(p.file), backupName)) return &p;
  return nullptr;
}

// Checks that can refuse come before the first write, and the current file is kept before it is
// replaced. `message` is set on every return, for success as well as refusal.
int RestoreBackup(const BindsPreset& preset, const std::wstring& gameDir, const std::wstring& backupName,
                  std::wstring& message) {
  const std::wstring schemes = ControlSchemesDir(gameDir);
  if (schemes.empty()) {
    message = L"未定位到游戏目录或 ControlSchemes 不存在";
    return kRestoreNoGame;
  }
  const std::wstring target = PathJoin(schemes, Wide(preset.file));
  const std::wstring folder = os::FromFsPath(os::FsPath(target).parent_path());
  const auto when = ParseBackupName(BaseName(preset.file), backupName);
  // The name is a bare file name of the exact backup shape: it can only name a file beside the target.
  if (!when || backupName.find_first_of(L"/\\:") != std::wstring::npos) {
    message = L"不是 " + BaseName(preset.file) + L" 的备份：" + backupName;
    return kRestoreRefused;
  }
  const std::wstring backup = PathJoin(folder, backupName);
  if (os::Attributes(backup) != os::Attr::file) {
    message = L"找不到该备份文件：" + backup;
    return kRestoreRefused;
  }
  if (StampOf(backup).size == 0) {
    message = L"备份文件是空的，未恢复：" + backup;
    return kRestoreRefused;
  }
  const auto bytes = ReadCapped(backup);
  if (!bytes) {
    // ReadCapped does not say why it gave nothing, so the size is asked again to pick the message.
    message = StampOf(backup).size > kMaxBackupBytes ? L"备份文件过大（超过 4 MB），未恢复：" + backup
                                                     : L"备份文件无法读取：" + backup;
    return kRestoreRefused;
  }
  const std::wstring time = Wide(BackupTimeText(when->time));
  std::string current;
  unsigned long error = 0;
  // A missing target is no obstacle: the steps that deal with current bytes are skipped and the
  // backup is written as a new file.
  const bool existed = os::Attributes(target) == os::Attr::file;
  if (existed && ReadWholeFile(target, kMaxReplacedBytes, current, error) != WholeRead::done) {
    message = L"当前文件无法读取，未恢复（错误码 " + std::to_wstring(error) + L"）：" + target;
    return kRestoreRefused;
  }
  // Equal bytes end it here, so restoring the same backup twice neither rewrites the file nor adds
  // another backup.
  if (existed && current == *bytes) {
    message = BaseName(preset.file) + L" 已是 " + time + L" 的备份内容";
    return kRestoreNoChange;
  }
  // An empty current file is not kept, since BackupNames would not list an empty backup.
  if (existed && !current.empty()) {
    // So that the restore can itself be undone, unless a backup holds these bytes already.
    // The listing already compared every backup with the installed file.
    const std::vector<BackupEntry> backups = ListBackups(preset, gameDir);
    // A current file over kMaxBackupBytes never counts as held, because ListBackups reads it
    // through ReadCapped.
    const bool held = std::any_of(backups.begin(), backups.end(), [](const BackupEntry& e) { return e.sameAsCurrent; });
    const os::LocalTime now = os::Now();
    std::wstring kept;
    // Without a kept copy the restore stops, as going on would lose the current bytes. `kept` is
    // empty only when every name is taken, and the message then names the target.
    if (!held && !WriteNewBackup(target, current, now, kept)) {
      message = L"备份当前文件失败，未恢复：" + (kept.empty() ? target : kept);
      return kRestoreRefused;
    }
  }
  // If this fails the target is as it was, and a backup made just above stays.
  if (!WriteWholeFile(target, *bytes, error)) {
    message = L"写入失败（错误码 " + std::to_wstring(error) + L"）：" + target;
    return kRestoreRefused;
  }
  message = L"已用 " + time + L" 的备份恢复 " + BaseName(preset.file);
  return kRestored;
}

}  // namespace iruvr
