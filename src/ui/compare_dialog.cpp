// SPDX-License-Identifier: MIT
#include "ui/compare_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/kit.h"

namespace iruvr::ui {

// Builds a scrolling three-column table of the commands in which the player's file differs from
// the closest preset, then shows the dialog and returns at once. The texts are copied into labels,
// so the part need not outlive the call.
QDialog* OpenCompareDialog(QWidget* parent, const SlotUse& part) {
  QDialog* dialog =
      MakeDialog(parent, QStringLiteral("对比：") + part.name + QStringLiteral(" · ") + part.closest, QSize(880, 620));

  auto* box = new QVBoxLayout(dialog);
  box->setContentsMargins(24, 20, 24, 20);
  box->setSpacing(10);
  // Both names go into one arg call, so a "%2" inside the first name is not taken for a
  // placeholder.
  box->addWidget(MakeLabel(QStringLiteral("%1 与 %2 的差异").arg(part.name, part.closest), "h3"));
  box->addWidget(MakeLabel(
      QStringLiteral("共 %1 项命令的绑定不同；左列为 IRU-VR 预设，右列为你的文件。").arg(part.differences.size()),
      "descSm"));

  auto* sheet = new QWidget;
  auto* grid = new QGridLayout(sheet);
  grid->setContentsMargins(0, 6, 12, 6);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(8);
  const char* heads[] = {"命令", "IRU-VR 预设", "我的绑定"};
  for (int c = 0; c < 3; ++c) grid->addWidget(MakeLabel(U8(heads[c]), "label"), 0, c);
  // Row 0 holds the headings.
  int row = 1;
  for (const keymap::CommandDifference& d : part.differences) {
    QLabel* command = MakeLabel(d.label, "value");
    command->setToolTip(d.command);
    grid->addWidget(command, row, 0);
    grid->addWidget(MakeLabel(d.preset, "mono"), row, 1);
    grid->addWidget(MakeLabel(d.player, "valueWarn"), row, 2);
    ++row;
  }
  grid->setColumnStretch(2, 1);
  // The first unused row takes the spare height: five differences fill rows 1 to 5 and row 6
  // stretches, keeping a short list at the top.
  grid->setRowStretch(row, 1);

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(sheet);
  box->addWidget(scroll, 1);

  QPushButton* close = MakeButton(QStringLiteral("关闭"), "ghost", 96, 36);
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
  box->addWidget(close, 0, Qt::AlignRight);
  dialog->show();
  return dialog;
}

}  // namespace iruvr::ui
