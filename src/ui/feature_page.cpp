// SPDX-License-Identifier: MIT
#include "ui/feature_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "platform/paths.h"
#include "ui/kit.h"

namespace iruvr::ui {
namespace {

// Turns a FeaturePlan into a page: a header card, a two-column grid of item cards and a footer.
// Everything is built once in the constructor; afterwards refresh changes only the footer's text,
// from the function given to the constructor, and addTopCard slips a working card in below the
// header.
QString Text(const char* utf8) {
  // A null text in a plan becomes an empty string.
  return U8(utf8 ? utf8 : "");
}

QFrame* MakeItemCard(const FeatureItem& item) {
  auto* card = Named(MakeCard("card", 104), Text(item.title));
  auto* box = MakeBox<QVBoxLayout>(card, QMargins(20, 16, 16, 16), 8);

  auto* row = new QHBoxLayout;
  row->addWidget(MakeLabel(Text(item.title), "h2"));
  row->addStretch();
  // A null tag and an empty one both mean no badge.
  if (item.tag && *item.tag) row->addWidget(MakeBadge(Text(item.tag), "tag"));
  box->addLayout(row);

  box->addWidget(MakeWrappedLabel(Text(item.description), "descSm"));
  box->addStretch();
  return card;
}

}  // namespace

FeaturePage::FeaturePage(const FeaturePlan& feature, std::function<QString(const ProbeSnapshot&)> footer,
                         QWidget* parent)
    : QWidget(parent), footer_(std::move(footer)) {
  buildUi(feature);
}

FeaturePage::~FeaturePage() = default;

void FeaturePage::buildUi(const FeaturePlan& feature) {
  QVBoxLayout* page = MakePageColumn(this);
  page->addWidget(MakeHeaderCard(Text(feature.kicker), Text(feature.title),
                                 MakeBadge(Text(feature.badge), feature.badgeTone), Text(feature.description), 132));

  // Without items the grid is left out and the footer follows the header directly.
  if (feature.items && feature.itemCount > 0) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kCardGap);
    grid->setVerticalSpacing(kCardGap);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Fills row by row: item 3 lands in row 1, column 1.
    for (int k = 0; k < feature.itemCount; ++k) grid->addWidget(MakeItemCard(feature.items[k]), k / 2, k % 2);
    page->addLayout(grid);
  }

  auto* footerCard = MakeCard("cardSoft", 62);
  auto* footerBox = new QVBoxLayout(footerCard);
  footerBox->setContentsMargins(20, 14, 20, 14);
  footerLabel_ = MakeWrappedLabel(Text(feature.note), "muted");
  footerBox->addWidget(footerLabel_);
  page->addWidget(footerCard);

  page->addStretch();
}

void FeaturePage::addTopCard(QWidget* card) {
  // Index 0 is the header, so the card goes right below it. A second card added later ends up
  // above the first.
  if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->insertWidget(1, card);
}

void FeaturePage::refresh(const ProbeSnapshot& snapshot) {
  // Without a footer function the plan's note stays for good.
  if (!footer_ || !footerLabel_) return;
  // Runs once a second: an unchanged sentence must not cost a relayout.
  const QString text = footer_(snapshot);
  if (text != footerLabel_->text()) footerLabel_->setText(text);
}

// The path is filled in only when the folder exists; otherwise the text tells the user how to
// provide one.
QString VoiceFooter(const ProbeSnapshot& snapshot) {
  if (snapshot.iruHomeExists)
    return U8("已发现 IRU 数据目录：%1。M2 阶段将直接读取其中的配置、指令表与音色包。").arg(FromWide(snapshot.iruHome));
  return U8("尚未找到 IRU 数据目录：可把 IRU 便携包放到程序目录的 IRU 文件夹，或设置环境变量 IRU_VR_IRU_HOME。");
}

}  // namespace iruvr::ui
