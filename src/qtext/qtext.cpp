// SPDX-License-Identifier: MIT
#include "qtext/qtext.h"

#include "platform/paths.h"

namespace iruvr {

QString U8(const std::string& text) {
  return QString::fromUtf8(text.c_str());
}

QString U8(const char* text) {
  return text ? QString::fromUtf8(text) : QString();
}

std::string ToU8(const QString& text) {
  return text.toStdString();
}

QString FromWide(const std::wstring& text) {
  return U8(Utf8(text));
}

std::wstring ToWide(const QString& text) {
  return Wide(text.toStdString());
}

}  // namespace iruvr
