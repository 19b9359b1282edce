// SPDX-License-Identifier: MIT
#include "ui/dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "ui/kit.h"

namespace iruvr::ui {

// Default answers for the page's dialog hooks, built on Qt's file dialogs, a small modal question
// and the desktop's URL opener. Each blocks until the user answers, except the folder opener,
// which only hands over the request.
QString ChooseFolderWithDialog(QWidget* parent, const QString& caption, const QString& startDir) {
  return QFileDialog::getExistingDirectory(parent, caption, startDir, QFileDialog::ShowDirsOnly);
}

QString ChooseSaveFileWithDialog(QWidget* parent, const QString& caption, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, caption, suggested, QStringLiteral("PNG 图片 (*.png)"));
}

bool ConfirmWithDialog(QWidget* parent, const QString& title, const QString& question) {
  // Answered inside this call, so it is not deleted on close.
  std::unique_ptr<QDialog> dialog(MakeDialog(parent, title, QSize()));
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* box = MakeBox<QVBoxLayout>(dialog.get(), QMargins(24, 20, 24, 20), 18);
  box->addWidget(MakeWrappedLabel(question, "value"));
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  QPushButton* yes = MakeButton(QStringLiteral("确定"), "primary", 88, 34);
  QPushButton* no = MakeButton(QStringLiteral("取消"), "ghost", 88, 34);
  // Both buttons end the exec below, each with its own result code.
  QObject::connect(yes, &QPushButton::clicked, dialog.get(), &QDialog::accept);
  QObject::connect(no, &QPushButton::clicked, dialog.get(), &QDialog::reject);
  buttons->addWidget(yes);
  buttons->addWidget(no);
  box->addLayout(buttons);
  // Enter on the dialog answers no: replacing a file is never the default.
  no->setDefault(true);
  // A focused button can take Enter ahead of the default one, and yes comes first, so no needs the
  // focus as well.
  no->setFocus(Qt::OtherFocusReason);
  // Escape and closing the window count as rejected, hence as no.
  return dialog->exec() == QDialog::Accepted;
}

bool OpenFolderInFileManager(const QString& folder) {
  // fromLocalFile keeps characters such as "#" part of the path instead of URL syntax.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace iruvr::ui
