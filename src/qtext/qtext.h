// SPDX-License-Identifier: MIT
// The one UTF-8 boundary between the program's strings (UTF-8 std::string, std::wstring paths and registry
// values) and Qt's QString. QtCore only, so that every Qt layer crosses it the same way.
#pragma once

#include <QString>
#include <string>

namespace iruvr {

// UTF-8 up to the first NUL: the program's strings and its own tables' texts. Null gives an empty string.
QString U8(const std::string& text);
QString U8(const char* text);
// And back, for the log and the program's own tables.
std::string ToU8(const QString& text);
// A wide string (a path, a registry or environment value), and back.
QString FromWide(const std::wstring& text);
std::wstring ToWide(const QString& text);

}  // namespace iruvr
