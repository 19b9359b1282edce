// SPDX-License-Identifier: MIT
// The questions a page asks the user, each a hook a test can answer, with the real dialog as its default.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace iruvr::ui {

// Asks the user for a folder; an empty answer means cancelled.
using FolderChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& startDir)>;
// The system's folder chooser, folders only.
QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& startDir);

// Asks where to save a file; an empty answer means cancelled.
using FileSaver = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested)>;
QString ChooseSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested);

// Asks one yes-or-no question.
using Confirmer = std::function<bool(QWidget* parent, const QString& title, const QString& question)>;
bool ConfirmWithDialog(QWidget* parent, const QString& title, const QString& question);

// Opens a folder in the system's file manager (Explorer on Windows).
using FolderOpener = std::function<bool(const QString& folder)>;
bool OpenFolderInFileManager(const QString& folder);

}  // namespace iruvr::ui
