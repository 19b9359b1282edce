// SPDX-License-Identifier: MIT
#include "presets/whole_file.h"

#include "platform/paths.h"
#include "presets/backup_name.h"

namespace iruvr {
namespace {

constexpr int kMaxTemporaryNames = 100;
unsigned g_temporaryCount = 0;

// In the final name's folder, so that the last step is a rename within one folder. The process id keeps two
// runs apart; the count, one run's files and a stale file of a run long gone.
bool WriteTemporary(const std::wstring& beside, const std::string& bytes, std::wstring& temp, unsigned long& error) {
  const std::wstring folder = os::FromFsPath(os::FsPath(beside).parent_path());
  const std::wstring prefix = L".iru-vr-" + std::to_wstring(os::ProcessId()) + L"-";
  for (int tries = 0; tries < kMaxTemporaryNames; ++tries) {
    temp = PathJoin(folder, prefix + std::to_wstring(++g_temporaryCount) + L".tmp");
    const os::NewName result = os::WriteNewFile(temp, bytes, error);
    if (result != os::NewName::taken) return result == os::NewName::done;
  }
  return false;
}

}  // namespace

bool WriteWholeFile(const std::wstring& target, const std::string& bytes, unsigned long& error) {
  std::wstring temp;
  if (!WriteTemporary(target, bytes, temp, error)) return false;
  if (os::MoveOver(temp, target, error)) return true;
  os::RemoveFile(temp);
  return false;
}

bool WriteNewBackup(const std::wstring& target, const std::string& bytes, const os::LocalTime& t, std::wstring& name) {
  unsigned long error = 0;
  std::wstring temp;
  if (!WriteTemporary(target, bytes, temp, error)) {
    name = FreeBackupPath(target, t);
    return false;
  }
  for (int n = 1; !(name = BackupPath(target, t, n)).empty(); ++n) {
    if (os::Attributes(name) != os::Attr::missing) continue;  // a look is cheaper than a refused move
    const os::NewName result = os::MoveToNewName(temp, name, error);
    if (result == os::NewName::done) return true;
    if (result == os::NewName::failed) break;
  }
  os::RemoveFile(temp);
  return false;
}

}  // namespace iruvr
