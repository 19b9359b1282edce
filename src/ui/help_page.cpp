// SPDX-License-Identifier: MIT
#include "ui/help_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "theme/palette.h"
#include "ui/art.h"
#include "ui/kit.h"

namespace iruvr::ui {
namespace {

// Both fields point at string literals, so an entry owns nothing and needs no cleanup.
struct Licence {
  const char* component;
  const char* licence;
};

// MakeLicenceCard() draws one row per entry in this order, so a new component needs only a new
// line here.
constexpr Licence kLicences[] = {
    {"Qt 6（Qt Widgets）", "LGPL-3.0（动态链接）"},
    {"OpenVR SDK", "BSD-3-Clause"},
    {"vJoy SDK 与驱动", "MIT"},
    {"nlohmann/json", "MIT"},
    {"Noto Sans SC 字体", "SIL Open Font License 1.1"},
    {"IRU / QELD 资产", "Tolvik原创部分；QELT 上游为 MPL-2.0"},
};

// The returned layout has no parent yet; the caller must add it to another layout, which then
// takes ownership.
QVBoxLayout* Field(const char* caption, const QString& value) {
  return MakeStack({MakeLabel(U8(caption), "label"), MakeLabel(value, "value")}, 3);
}

// Unlike the other pages' header cards: no badge, and kicker, title and text evenly spaced.
QFrame* MakeAboutCard() {
  auto* card = Named(MakeCard("card", 118), U8("关于 IRU-VR"));
  auto* box = MakeBox<QVBoxLayout>(card, kHeaderCardMargins, 6);
  box->addWidget(MakeLabel(QStringLiteral("ABOUT & LICENSES"), "kicker"));
  box->addWidget(MakeLabel(U8("关于 IRU-VR"), "title"));
  box->addWidget(MakeWrappedLabel(U8("IRU-VR 是 Tolvik 以 C++ 开发的原生模块，把 IRU 的语音与 AI 能力带进精英危险的 VR "
                                     "座舱，中文界面由内而外重新设计。"),
                                  "desc"));
  return card;
}

// The minimum height of 158 matches the data card that buildUi() places beside it. Equal stretch
// factors give the version and author fields the same share of the width.
QFrame* MakeVersionCard() {
  auto* card = Named(MakeCard("card", 158), U8("版本与作者"));
  auto* box = MakeBox<QVBoxLayout>(card, kCardMargins, 8);
  box->addWidget(MakeLabel(U8("版本与作者"), "h3"));
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addLayout(Field("版本", VersionTag() + U8(" 原型构建")), 1);
  row->addLayout(Field("作者", QStringLiteral("Tolvik")), 1);
  box->addLayout(row);
  box->addWidget(MakeLabel(U8("技术栈"), "label"));
  box->addWidget(MakeLabel(U8("C++20 · Qt 6 · Win32 · OpenVR · vJoy"), "value"));
  box->addStretch();
  return card;
}

// No minimum height is set, since the card grows with the table.
QFrame* MakeLicenceCard() {
  auto* card = Named(MakeCard("card"), U8("第三方组件与许可"));
  auto* box = MakeBox<QVBoxLayout>(card, kCardMargins, 9);
  box->addWidget(MakeLabel(U8("第三方组件与许可"), "h3"));
  for (const Licence& entry : kLicences) {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new Dot(palette::kAmber, 5), 0, Qt::AlignVCenter);
    auto* name = MakeLabel(U8(entry.component), "licName");
    // A fixed name column makes the licence texts start at the same x in each row. The flow label
    // beside it takes the remaining width and wraps there.
    name->setFixedWidth(190);
    row->addWidget(name, 0, Qt::AlignVCenter);
    row->addWidget(MakeFlowLabel(U8(entry.licence), "licVal"), 1, Qt::AlignVCenter);
    box->addLayout(row);
  }
  box->addWidget(MakeHLine());
  box->addWidget(MakeWrappedLabel(U8("IRU-VR 为 C++ 全新实现，不包含 QELT 的任何二进制文件；Qt 6 以 LGPLv3 动态链接方式"
                                     "使用，完整许可文本随发行包提供。"),
                                  "faint"));
  return card;
}

}  // namespace

HelpPage::HelpPage(QWidget* parent) : QWidget(parent) {
  buildUi();
}

HelpPage::~HelpPage() = default;

// Runs once, from the constructor. It sets the line pointers that refresh() writes to later.
void HelpPage::buildUi() {
  QVBoxLayout* page = MakePageColumn(this);
  page->addWidget(MakeAboutCard());

  auto* row = new QHBoxLayout;
  row->setSpacing(kCardGap);
  row->addWidget(MakeVersionCard(), 1);

  auto* data = Named(MakeCard("card", 158), U8("数据位置"));
  auto* box = MakeBox<QVBoxLayout>(data, kCardMargins, 6);
  box->addWidget(MakeLabel(U8("数据位置"), "h3"));
  // Adds a caption with its value below and returns the value label, so that the caller can keep
  // it for later updates.
  const auto addLine = [box](const char* caption, const QString& text) {
    box->addWidget(MakeLabel(U8(caption), "label"));
    // A long path wraps or is cut instead of widening the page.
    QLabel* line = MakeSelectableLine(text, "value");
    box->addWidget(line);
    return line;
  };
  // Left blank until the first refresh(), because whether the folder exists is known only from a
  // probe snapshot.
  iruHomeLine_ = addLine("IRU 数据目录", QString());
  logFileLine_ = addLine("日志文件", FromWide(LogFilePath()));
  settingsFileLine_ = addLine("设置文件", FromWide(SettingsFilePath()));
  box->addStretch();
  row->addWidget(data, 1);
  page->addLayout(row);

  page->addWidget(MakeLicenceCard());
  page->addStretch();
}

// The text and its role change together: a path in the normal style, or the "not found" hint in
// the warning style. SetRole() skips the restyle when the role is unchanged, so repeated calls
// with the same state cost little.
void HelpPage::refresh(const ProbeSnapshot& snapshot) {
  if (!iruHomeLine_) return;
  iruHomeLine_->setText(snapshot.iruHomeExists ? FromWide(snapshot.iruHome) : U8("未找到（可设置 IRU_VR_IRU_HOME）"));
  SetRole(iruHomeLine_, snapshot.iruHomeExists ? "value" : "valueWarn");
}

}  // namespace iruvr::ui
