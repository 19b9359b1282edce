// SPDX-License-Identifier: MIT
#include "ui/game_folder_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "theme/palette.h"
#include "ui/art.h"
#include "ui/kit.h"

namespace iruvr::ui {

// Shows whether the game folder is known, where it is and how it was found, with buttons to detect
// it again or pick it by hand. The card keeps no folder itself: a click calls the page's action,
// and the new state comes back through show.
GameFolderCard::GameFolderCard(Actions actions, QWidget* parent) : QFrame(parent), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("card"));
  setFrameShape(QFrame::NoFrame);
  setMinimumHeight(96);
  setAccessibleName(QStringLiteral("游戏安装目录"));
  auto* box = MakeBox<QHBoxLayout>(this, QMargins(20, 14, 18, 14), 14);

  auto* left = new QVBoxLayout;
  left->setSpacing(6);
  left->addWidget(MakeLabel(QStringLiteral("游戏安装目录"), "label"));
  auto* status = new QHBoxLayout;
  status->setSpacing(8);
  dot_ = new Dot(palette::kIdle, 9);
  // Stands until the first call of show.
  status_ = MakeLabel(QStringLiteral("检测中…"), "itemTitle");
  source_ = MakeBadge(QStringLiteral("自动检测"), "tag");
  status->addWidget(dot_, 0, Qt::AlignVCenter);
  status->addWidget(status_, 0, Qt::AlignVCenter);
  status->addWidget(source_, 0, Qt::AlignVCenter);
  status->addStretch(1);
  left->addLayout(status);
  path_ = MakeSelectableLine(QString(), "mono");
  left->addWidget(path_);
  // The text side takes all spare width; the buttons keep theirs.
  box->addLayout(left, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  QPushButton* detect = MakeButton(QStringLiteral("重新检测"), "ghost", 104, 36);
  QPushButton* pick = MakeButton(QStringLiteral("选择目录…"), "ghost", 112, 36);
  connect(detect, &QPushButton::clicked, this, [this] {
    // Tested at the click, so a card built without this action has a button that does nothing.
    if (actions_.detect) actions_.detect();
  });
  connect(pick, &QPushButton::clicked, this, [this] {
    if (actions_.pick) actions_.pick();
  });
  buttons->addWidget(detect);
  buttons->addWidget(pick);
  box->addLayout(buttons, 0);
}

// An empty dir means not located: the dot and the path line turn to the warning look, and the path
// gives way to a hint.
void GameFolderCard::show(const std::wstring& dir, const std::wstring& source) {
  const bool located = !dir.empty();
  dot_->setColor(located ? palette::kOk : palette::kWarn);
  status_->setText(located ? QStringLiteral("已定位") : QStringLiteral("未定位"));
  path_->setText(
      located ? FromWide(dir)
              : QStringLiteral("未找到 Elite Dangerous：可点「选择目录…」手动指定游戏根目录（含 Products 文件夹）。"));
  // The role is set on every call, so the warning look goes away once a folder is found.
  SetRole(path_, located ? "mono" : "valueWarn");
  // A source counts only together with a folder; without either, the badge falls back to its
  // initial text.
  source_->setText(located && !source.empty() ? FromWide(source) : QStringLiteral("自动检测"));
}

}  // namespace iruvr::ui
