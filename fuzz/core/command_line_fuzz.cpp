// SPDX-License-Identifier: MIT
// Arguments separated by NUL bytes: parsing never crashes and every result stays in its range.
#include <cstdint>
#include <cstdlib>

#include <QStringList>

#include "app/launch_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList args = {QStringLiteral("iru-vr")};
  args += QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QChar(u'\0'));
  const iruvr::LaunchOptions o = iruvr::ParseLaunchOptions(args);
  if (o.page < -1 || o.page > 5) std::abort();
  if (o.shot != !o.shotPath.isNull() && o.shot) std::abort();
  // A restore names what followed the flag, never more.
  if (iruvr::HeadlessRunOf(args) == iruvr::HeadlessRun::restoreBackup && !iruvr::RestoreBackupName(args).isNull() &&
      !args.contains(iruvr::RestoreBackupName(args)))
    std::abort();
  return 0;
}
