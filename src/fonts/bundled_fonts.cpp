// SPDX-License-Identifier: MIT
#include "fonts/bundled_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace iruvr {

QString RegisterBundledFonts(const QString& fontDir) {
  // The system's fonts are read first: a bundled face registered after them takes the place of a system face of
  // the same family and style, where registered before it would be shadowed by that face.
  (void)QFontDatabase::families();
  QString family = QString::fromLatin1(kFallbackFamily);
  for (const char* file : {"NotoSansSC-Medium.otf", "NotoSansCJKsc-Bold.otf"}) {
    const int id = QFontDatabase::addApplicationFont(fontDir + QString::fromLatin1(file));
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty() && family == QLatin1String(kFallbackFamily)) family = families.first();
  }
  // A system with faces of its own in the family (Debian's Noto CJK) draws normal text with its Regular face,
  // the nearest to the normal weight. The bundled copy of that face takes its place, so the text looks the same
  // and its glyphs come from a compact file instead of a 19 MB collection.
  if (family != QLatin1String(kFallbackFamily) &&
      QFontDatabase::styles(family).contains(QLatin1String(kSystemRegularStyle)))
    QFontDatabase::addApplicationFont(fontDir + QString::fromLatin1(kRegularFaceFile));
  return family;
}

}  // namespace iruvr
