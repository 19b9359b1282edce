// SPDX-License-Identifier: MIT
#include "presets/install.h"

#include "detect/game_locator.h"
#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "presets/backup_name.h"
#include "presets/backups.h"

namespace iruvr {
namespace {

bool ReadFileBytes(const std::wstring& path, std::string& out) {
  unsigned long ignored = 0;
  return ReadWholeFile(path, kMaxReplacedBytes, out, ignored) == WholeRead::done;
}

}  // namespace

int InstallBindsPreset(const BindsPreset& preset, const std::wstring& gameDir, std::wstring& message) {
  const std::wstring schemes = ControlSchemesDir(gameDir);
  if (schemes.empty()) {
    message = L"未定位到游戏目录或 ControlSchemes 不存在";
    return kNoControlSchemes;
  }
  const std::wstring file = Wide(preset.file);
  const std::wstring source = ShippedFile(preset);
  if (!FileExists(source)) {
    message = L"缺少预设源文件：" + source;
    return kSourceMissing;
  }
  const std::wstring target = PathJoin(schemes, file);
  std::string sourceBytes;
  unsigned long sourceError = 0;
  // An unreadable source compares as empty content, and is never written: its error is the write's.
  const bool sourceRead = ReadWholeFile(source, kMaxReplacedBytes, sourceBytes, sourceError) == WholeRead::done;

  const bool existed = FileExists(target);
  if (existed) {
    std::string targetBytes;
    const bool targetRead = ReadFileBytes(target, targetBytes);
    if (targetRead && targetBytes == sourceBytes) {
      message = Wide(preset.name) + L" 已是最新，无需重复安装";
      return kAlreadyCurrent;
    }
    // The backup holds the very bytes just compared, a whole file whatever another run does meanwhile; a target
    // that cannot be read cannot be backed up.
    const os::LocalTime now = os::Now();
    std::wstring backup = FreeBackupPath(target, now);
    // An empty file holds nothing to keep, and an empty backup would be none.
    const bool held = targetRead && (targetBytes.empty() || NewestBackupHolds(preset, gameDir, targetBytes));
    if (!targetRead || (!held && !WriteNewBackup(target, targetBytes, now, backup))) {
      message = L"备份旧文件失败：" + (backup.empty() ? target + kBackupMarker + BackupStamp(now) : backup);
      return kCopyFailed;
    }
  }

  unsigned long error = sourceError;
  if (!sourceRead || !WriteWholeFile(target, sourceBytes, error)) {
    message = L"写入失败（错误码 " + std::to_wstring(error) + L"）：" + target;
    return kCopyFailed;
  }
  if (existed) {
    message = Wide(preset.name) + L" 已更新，旧文件备份为 " + file + kBackupMarker + L"*";
    return kUpdated;
  }
  message = Wide(preset.name) + L" 已安装到游戏 ControlSchemes";
  return kInstalled;
}

bool IsBindsPresetInstalled(const BindsPreset& preset, const std::wstring& gameDir) {
  const std::wstring schemes = ControlSchemesDir(gameDir);
  if (schemes.empty()) return false;
  const std::wstring file = Wide(preset.file);
  std::string sourceBytes, targetBytes;
  if (!ReadFileBytes(ShippedFile(preset), sourceBytes)) return false;
  if (!ReadFileBytes(PathJoin(schemes, file), targetBytes)) return false;
  return sourceBytes == targetBytes;
}

void RemoveStrayTemporaries(const std::wstring& gameDir) {
  const std::wstring schemes = ControlSchemesDir(gameDir);
  if (schemes.empty()) return;
  const int removed = RemoveDeadTemporaries(schemes);
  if (removed > 0) LogInfo("已清理中断的安装留下的临时文件 " + std::to_string(removed) + " 个：" + Utf8(schemes));
  const int empty = RemoveEmptyBackups(gameDir);
  if (empty > 0) LogInfo("已清理中断的备份留下的空文件 " + std::to_string(empty) + " 个：" + Utf8(schemes));
}

int CountInstalledBinds(const std::wstring& gameDir) {
  int count = 0;
  for (const BindsPreset& p : BindsPresets()) count += IsBindsPresetInstalled(p, gameDir) ? 1 : 0;
  return count;
}

}  // namespace iruvr
