// SPDX-License-Identifier: MIT
// Building blocks of every page: widgets already tagged with the style sheet's vocabulary (object names and the
// `role`, `tone` and `variant` properties), so that a page never sets a colour or a font itself.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QString>
#include <string>

namespace iruvr::ui {

// `const char*` texts are Latin-1; null or empty gives an empty string.
QFrame* MakeCard(const char* objectName);
QLabel* MakeLabel(const QString& text, const char* role, QWidget* parent = nullptr);
// Fixes the width and the height only where they are greater than 0.
QPushButton* MakeButton(const QString& text, const char* variant, int fixedWidth = 0, int fixedHeight = 0,
                        QWidget* parent = nullptr);
QLabel* MakeChip(const QString& text, const char* tone, QWidget* parent = nullptr);
QLabel* MakeBadge(const QString& text, const char* tone, QWidget* parent = nullptr);
QFrame* MakeHLine();

// Restyle only when the value changes: chips, badges and status lines are set once a second.
void SetTone(QWidget* widget, const char* tone);
void SetRole(QWidget* widget, const char* role);
void Repolish(QWidget* widget);
// Empties a layout recursively; its widgets are hidden at once and deleted by the event loop.
void ClearLayout(QLayout* layout);
// UTF-8 up to the first NUL.
QString U8(const std::string& text);
// A wide string (a path, a registry or environment value) through the one UTF-8 boundary.
QString FromWide(const std::wstring& text);
// The program's version as the pages show it: "v" and project(VERSION).
QString VersionTag();

}  // namespace iruvr::ui
