// SPDX-License-Identifier: MIT
#include "ui/help_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "ui/art.h"
#include "ui/kit.h"
#include "ui/palette.h"

namespace iruvr::ui {
namespace {

struct Licence {
  const char* component;
  const char* licence;
};

constexpr Licence kLicences[] = {
    {"Qt 6（Qt Widgets）", "LGPL-3.0（动态链接）"},
    {"OpenVR SDK", "BSD-3-Clause"},
    {"vJoy SDK 与驱动", "MIT"},
    {"nlohmann/json", "MIT"},
    {"Noto Sans SC 字体", "SIL Open Font License 1.1"},
    {"IRU / QELD 资产", "Tolvik原创部分；QELT 上游为 MPL-2.0"},
};

QLabel* MakeWrapped(const QString& text, const char* role) {
  auto* label = MakeLabel(text, role);
  label->setWordWrap(true);
  return label;
}

// A long path wraps or is cut instead of widening the page, and can be selected for copying.
QLabel* MakeValueLine(const QString& text) {
  auto* line = MakeWrapped(text, "value");
  line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return line;
}

QVBoxLayout* CardBox(QFrame* card, int spacing) {
  auto* box = new QVBoxLayout(card);
  box->setContentsMargins(20, 16, 20, 16);
  box->setSpacing(spacing);
  return box;
}

QVBoxLayout* Field(const char* caption, const QString& value) {
  auto* column = new QVBoxLayout;
  column->setSpacing(3);
  column->addWidget(MakeLabel(U8(caption), "label"));
  column->addWidget(MakeLabel(value, "value"));
  return column;
}

QFrame* MakeAboutCard() {
  auto* card = MakeCard("card");
  card->setMinimumHeight(118);
  auto* box = new QVBoxLayout(card);
  box->setContentsMargins(28, 20, 24, 20);
  box->setSpacing(6);
  box->addWidget(MakeLabel(QStringLiteral("ABOUT & LICENSES"), "kicker"));
  box->addWidget(MakeLabel(U8("关于 IRU-VR"), "title"));
  box->addWidget(MakeWrapped(U8("IRU-VR 是 Tolvik 以 C++ 开发的原生模块，把 IRU 的语音与 AI 能力带进精英危险的 VR "
                                "座舱，中文界面由内而外重新设计。"),
                             "desc"));
  return card;
}

QFrame* MakeVersionCard() {
  auto* card = MakeCard("card");
  card->setMinimumHeight(158);
  auto* box = CardBox(card, 8);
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

QFrame* MakeLicenceCard() {
  auto* card = MakeCard("card");
  auto* box = CardBox(card, 9);
  box->addWidget(MakeLabel(U8("第三方组件与许可"), "h3"));
  for (const Licence& entry : kLicences) {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new Dot(palette::kAmber, 5), 0, Qt::AlignVCenter);
    auto* name = MakeLabel(U8(entry.component), "licName");
    name->setFixedWidth(190);
    row->addWidget(name, 0, Qt::AlignVCenter);
    auto* licence = MakeWrapped(U8(entry.licence), "licVal");
    licence->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(licence, 1, Qt::AlignVCenter);
    box->addLayout(row);
  }
  box->addWidget(MakeHLine());
  box->addWidget(MakeWrapped(U8("IRU-VR 为 C++ 全新实现，不包含 QELT 的任何二进制文件；Qt 6 以 LGPLv3 动态链接方式"
                                "使用，完整许可文本随发行包提供。"),
                             "faint"));
  return card;
}

}  // namespace

HelpPage::HelpPage(QWidget* parent) : QWidget(parent) {
  buildUi();
}

HelpPage::~HelpPage() = default;

void HelpPage::buildUi() {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(28, 24, 28, 24);
  page->setSpacing(14);
  page->addWidget(MakeAboutCard());

  auto* row = new QHBoxLayout;
  row->setSpacing(14);
  row->addWidget(MakeVersionCard(), 1);

  auto* data = MakeCard("card");
  data->setMinimumHeight(158);
  auto* box = CardBox(data, 6);
  box->addWidget(MakeLabel(U8("数据位置"), "h3"));
  const auto addLine = [box](const char* caption, const QString& text) {
    box->addWidget(MakeLabel(U8(caption), "label"));
    QLabel* line = MakeValueLine(text);
    box->addWidget(line);
    return line;
  };
  iruHomeLine_ = addLine("IRU 数据目录", QString());
  logFileLine_ = addLine("日志文件", FromWide(LogFilePath()));
  settingsFileLine_ = addLine("设置文件", FromWide(SettingsFilePath()));
  box->addStretch();
  row->addWidget(data, 1);
  page->addLayout(row);

  page->addWidget(MakeLicenceCard());
  page->addStretch();
}

void HelpPage::refresh(const ProbeSnapshot& snapshot) {
  if (!iruHomeLine_) return;
  iruHomeLine_->setText(snapshot.iruHomeExists ? FromWide(snapshot.iruHome) : U8("未找到（可设置 IRU_VR_IRU_HOME）"));
  SetRole(iruHomeLine_, snapshot.iruHomeExists ? "value" : "valueWarn");
}

}  // namespace iruvr::ui
