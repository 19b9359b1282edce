// SPDX-License-Identifier: MIT
#include "ui/backups_card.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include "presets/manifest.h"
#include "ui/kit.h"

namespace iruvr::ui {

// The switch comes at 1024: 1023 gives "1023 B", 1024 gives "1.0 KB" and 24678 gives "24.1 KB".
// There is no larger unit, so 5 MiB reads "5120.0 KB".
QString SizeText(std::uintmax_t bytes) {
  if (bytes < 1024) return QStringLiteral("%1 B").arg(bytes);
  return QStringLiteral("%1 KB").arg(static_cast<double>(bytes) / 1024.0, 0, 'f', 1);
}

// Builds the lasting parts once: head, empty note and the layout for the rows. Everything that
// depends on data is left to show(), which can be called again at any time afterwards.
BackupsCard::BackupsCard(Actions actions, QWidget* parent) : QFrame(parent), actions_(std::move(actions)) {
  QVBoxLayout* box = MakeCardColumn(this, 8);
  setAccessibleName(QStringLiteral("备份与回滚"));
  badge_ = MakeBadge(QString(), "tag");
  QHBoxLayout* head = MakeCardHead(QStringLiteral("备份与回滚"), badge_);
  folder_ = MakeButton(QStringLiteral("打开 ControlSchemes 文件夹"), "ghost", 0, 34);
  connect(folder_, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function would throw, so an action that was not supplied makes the
    // button do nothing.
    if (actions_.openFolder) actions_.openFolder();
  });
  head->addWidget(folder_);
  box->addLayout(head);

  empty_ = MakeLabel(QStringLiteral("还没有任何备份：安装预设时，同名的旧文件会先完整备份，之后可在这里一键恢复。"),
                     "muted");
  empty_->setWordWrap(true);
  box->addWidget(empty_);
  rows_ = new QVBoxLayout;
  rows_->setSpacing(0);
  box->addLayout(rows_);
  // Starts in the empty state: note visible, badge hidden, folder button disabled. This
  // two-argument show hides QWidget::show() for callers that hold a BackupsCard.
  show({}, false);
}

// Replaces the stored list and rebuilds the rows from it. The copy in all_ is what openDialog
// searches later, so a dialog can list no more than the last call passed in.
void BackupsCard::show(const std::vector<PresetBackups>& all, bool folderKnown) {
  all_.clear();
  for (const PresetBackups& p : all)
    if (!p.backups.empty()) all_.push_back(p);
  // The old rows have to go first, or each call would append another set below them.
  ClearLayout(rows_);
  std::size_t total = 0;
  const auto& presets = BindsPresets();
  for (const PresetBackups& p : all_) {
    total += p.backups.size();
    rows_->addWidget(MakeHLine());
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(2, 8, 2, 8);
    line->setSpacing(12);
    // The index is used unchecked, so a PresetBackups with backups must carry a real index; the
    // default -1 would land far outside the table.
    const BindsPreset& preset = presets[static_cast<std::size_t>(p.preset)];
    line->addWidget(MakeLabel(U8(preset.name), "itemTitle"), 0, Qt::AlignVCenter);
    line->addWidget(MakeBadge(QStringLiteral("%1 个备份").arg(p.backups.size()), "info"), 0, Qt::AlignVCenter);
    line->addStretch(1);
    // front() needs a non-empty list, which the filter above guarantees. It is labelled as the
    // latest backup, so the lists must come newest first.
    line->addWidget(MakeLabel(QStringLiteral("最新 ") + U8(BackupTimeText(p.backups.front().when.time)), "descSm"), 0,
                    Qt::AlignVCenter);
    QPushButton* view =
        Named(MakeButton(QStringLiteral("查看"), "quiet", 64, 30), QStringLiteral("查看备份：") + U8(preset.name));
    // The lambda keeps the number, not p: p refers into all_, which the next show() clears.
    const int index = p.preset;
    connect(view, &QPushButton::clicked, this, [this, index] { openDialog(index); });
    line->addWidget(view, 0, Qt::AlignVCenter);
    rows_->addWidget(row);
  }
  empty_->setVisible(all_.empty());
  badge_->setText(QStringLiteral("共 %1 个").arg(total));
  badge_->setVisible(total > 0);
  folder_->setEnabled(folderKnown);
}

// Searches the stored list before touching the preset table, so an index without backups returns
// null and is not used for a lookup. Should a preset occur twice, the last entry wins.
QDialog* BackupsCard::openDialog(int preset) {
  const PresetBackups* found = nullptr;
  for (const PresetBackups& p : all_)
    if (p.preset == preset) found = &p;
  if (!found) return nullptr;
  const BindsPreset& info = BindsPresets()[static_cast<std::size_t>(preset)];

  QDialog* dialog = MakeDialog(this, QStringLiteral("备份 · ") + U8(info.name), QSize(860, 520));
  auto* box = new QVBoxLayout(dialog);
  box->setContentsMargins(24, 20, 24, 20);
  box->setSpacing(10);
  box->addWidget(MakeLabel(U8(info.name) + QStringLiteral(" 的备份"), "h3"));
  box->addWidget(MakeLabel(
      QStringLiteral("最新的在前。恢复前，当前文件若与所有备份都不同，会先备份一份，恢复本身也可撤销。"), "descSm"));

  auto* sheet = new QWidget;
  auto* rows = new QVBoxLayout(sheet);
  rows->setContentsMargins(0, 0, 12, 0);
  rows->setSpacing(0);
  for (const BackupEntry& b : found->backups) {
    rows->addWidget(MakeHLine());
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(2, 8, 2, 8);
    line->setSpacing(12);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(MakeLabel(U8(BackupTimeText(b.when.time)), "value"));
    text->addWidget(MakeLabel(FromWide(b.name), "faint"));
    line->addLayout(text, 1);
    line->addWidget(MakeLabel(SizeText(b.size), "descSm"), 0, Qt::AlignVCenter);
    if (b.sameAsCurrent) line->addWidget(MakeBadge(QStringLiteral("= 当前"), "ok"), 0, Qt::AlignVCenter);
    if (b.sameAsShipped) line->addWidget(MakeBadge(QStringLiteral("= 官方预设"), "info"), 0, Qt::AlignVCenter);
    if (!b.readable) line->addWidget(MakeBadge(QStringLiteral("无法读取"), "error"), 0, Qt::AlignVCenter);
    QPushButton* restore =
        Named(MakeButton(QStringLiteral("恢复"), "ghost", 80, 32), QStringLiteral("恢复：") + FromWide(b.name));
    // Restoring needs a readable backup that differs from the current file; otherwise the button
    // stays visible but disabled.
    restore->setEnabled(b.readable && !b.sameAsCurrent);
    // The handler owns a copy because found points into all_, and a restore can lead to show()
    // rebuilding that list while the handler is still running.
    const BackupEntry entry = b;
    // The dialog is the connection's context, so the handler goes away with it. It closes whatever
    // came of the restore, since its list and badges may no longer match the files.
    connect(restore, &QPushButton::clicked, dialog, [this, preset, entry, dialog] {
      if (actions_.restore) actions_.restore(preset, entry);
      dialog->close();
    });
    line->addWidget(restore, 0, Qt::AlignVCenter);
    rows->addWidget(row);
  }
  // Takes up the spare height, so a short list stays at the top.
  rows->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(sheet);
  box->addWidget(scroll, 1);
  QPushButton* close = MakeButton(QStringLiteral("关闭"), "ghost", 96, 36);
  connect(close, &QPushButton::clicked, dialog, &QDialog::close);
  box->addWidget(close, 0, Qt::AlignRight);
  // show() returns at once, so the caller receives a dialog that is still open.
  dialog->show();
  return dialog;
}

}  // namespace iruvr::ui
