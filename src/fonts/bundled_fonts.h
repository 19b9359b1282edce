// SPDX-License-Identifier: MIT
// The bundled faces, registered so that they, not same-named system faces, draw the text. QtGui only: the
// benchmark's floor program registers them the same way.
#pragma once

#include <QString>

namespace iruvr {

inline constexpr const char* kFallbackFamily = "Microsoft YaHei UI";
inline constexpr const char* kRegularFaceFile = "NotoSansCJKsc-Regular.otf";
inline constexpr const char* kSystemRegularStyle = "Regular";

// Registers both bundled fonts; the first that names a family decides. Where the system has a Regular face of
// that family, the bundled copy of it is registered in its place.
QString RegisterBundledFonts(const QString& fontDir);

}  // namespace iruvr
