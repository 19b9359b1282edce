// SPDX-License-Identifier: MIT
#include "ui/overview_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <utility>

#include "core/event_log.h"
#include "platform/paths.h"
#include "ui/art.h"
#include "ui/kit.h"
#include "ui/palette.h"

namespace iruvr::ui {
namespace {

using palette::kError;
using palette::kIdle;
using palette::kInfo;
using palette::kOk;
using palette::kWarn;

struct Tile {
  QFrame* card = nullptr;
  Dot* dot = nullptr;
  QLabel* status = nullptr;
  QLabel* detail = nullptr;
};

Tile MakeTile(const QString& title) {
  Tile tile;
  tile.card = MakeCard("card");
  tile.card->setMinimumHeight(126);
  auto* box = new QVBoxLayout(tile.card);
  box->setContentsMargins(18, 14, 18, 14);
  box->setSpacing(6);
  box->addWidget(MakeLabel(title, "label"));
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  tile.dot = new Dot(kIdle, 9);
  tile.status = MakeLabel(QString(), "statusTitle");
  row->addWidget(tile.dot, 0, Qt::AlignVCenter);
  row->addWidget(tile.status, 1, Qt::AlignVCenter);
  box->addLayout(row);
  tile.detail = MakeLabel(QString(), "muted");
  tile.detail->setWordWrap(true);
  box->addWidget(tile.detail);
  box->addStretch();
  return tile;
}

QFrame* MakeStep(const QString& number, const QString& title, const QString& text, const QString& badgeText,
                 const char* tone, QLabel** badge) {
  QFrame* card = MakeCard("card");
  card->setMinimumHeight(116);
  auto* box = new QVBoxLayout(card);
  box->setContentsMargins(20, 14, 16, 14);
  box->setSpacing(6);
  auto* head = new QHBoxLayout;
  head->addWidget(MakeLabel(number, "stepNo"));
  head->addStretch();
  QLabel* tag = MakeBadge(badgeText, tone);
  head->addWidget(tag);
  box->addLayout(head);
  box->addWidget(MakeLabel(title, "h2"));
  QLabel* body = MakeLabel(text, "descSm");
  body->setWordWrap(true);
  box->addWidget(body);
  box->addStretch();
  if (badge) *badge = tag;
  return card;
}

QFrame* MakeBottomCard(const QString& title, QVBoxLayout** box) {
  QFrame* card = MakeCard("card");
  card->setMinimumHeight(176);
  *box = new QVBoxLayout(card);
  (*box)->setContentsMargins(18, 14, 18, 14);
  (*box)->setSpacing(8);
  (*box)->addWidget(MakeLabel(title, "h3"));
  return card;
}

}  // namespace

const char* LogRole(LogLevel level) {
  if (level == LogLevel::error) return "logError";
  if (level == LogLevel::warning) return "logWarn";
  return "logInfo";
}

OverviewPage::OverviewPage(ToastFn toast, QWidget* parent) : QWidget(parent), toast_(std::move(toast)) {
  build();
}

OverviewPage::~OverviewPage() = default;

void OverviewPage::build() {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(28, 24, 28, 24);
  page->setSpacing(14);

  // Hero card.
  QFrame* hero = MakeCard("card");
  hero->setMinimumHeight(176);
  auto* heroRow = new QHBoxLayout(hero);
  heroRow->setContentsMargins(28, 20, 18, 20);
  heroRow->setSpacing(10);
  auto* text = new QVBoxLayout;
  text->setSpacing(6);
  text->addWidget(MakeLabel(QStringLiteral("ELITE DANGEROUS · VOICE + VR COCKPIT"), "kicker"));
  text->addWidget(MakeLabel(QStringLiteral("欢迎回来，指挥官"), "h1"));
  QLabel* pitch = MakeLabel(
      QStringLiteral(
          "把 IRU 的语音大脑装进 VR 座舱：一句话下指令、全息快捷键、虚拟 HOTAS 与事件播报，都在同一个程序里完成。"),
      "desc");
  pitch->setWordWrap(true);
  pitch->setMaximumWidth(640);
  text->addWidget(pitch);
  text->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  QPushButton* launch = MakeButton(QStringLiteral("启动座舱"), "primary", 150, 40);
  QPushButton* voice = MakeButton(QStringLiteral("连接 IRU 语音"), "ghost", 172, 40);
  buttons->addWidget(launch);
  buttons->addWidget(voice);
  buttons->addStretch();
  text->addLayout(buttons);
  heroRow->addLayout(text, 1);
  heroRow->addWidget(new OrbitArt, 0, Qt::AlignVCenter);
  page->addWidget(hero);
  connect(launch, &QPushButton::clicked, this, [this] {
    if (toast_) toast_(QStringLiteral("启动流程将在 M2 接入：预检 → 绑定 → 叠加层"), ToastTone::info);
  });
  connect(voice, &QPushButton::clicked, this, [this] {
    if (toast_) toast_(QStringLiteral("IRU 本地服务将在 M2 通过命名管道接入"), ToastTone::info);
  });

  // Status tiles.
  auto* tiles = new QGridLayout;
  tiles->setHorizontalSpacing(14);
  tiles->setVerticalSpacing(0);
  const Tile game = MakeTile(QStringLiteral("游戏进程"));
  const Tile vJoy = MakeTile(QStringLiteral("虚拟摇杆 · vJoy"));
  const Tile vr = MakeTile(QStringLiteral("VR 叠加层"));
  const Tile iru = MakeTile(QStringLiteral("IRU 语音"));
  const Tile* order[] = {&game, &vJoy, &vr, &iru};
  for (int column = 0; column < 4; ++column) {
    tiles->addWidget(order[column]->card, 0, column);
    tiles->setColumnStretch(column, 1);
  }
  gameDot_ = game.dot;
  gameStatus_ = game.status;
  gameDetail_ = game.detail;
  vJoyDot_ = vJoy.dot;
  vJoyStatus_ = vJoy.status;
  vJoyDetail_ = vJoy.detail;
  vrDot_ = vr.dot;
  vrStatus_ = vr.status;
  vrDetail_ = vr.detail;
  voiceDot_ = iru.dot;
  voiceStatus_ = iru.status;
  voiceDetail_ = iru.detail;
  page->addLayout(tiles);

  // Getting started.
  auto* header = new QHBoxLayout;
  header->addWidget(MakeLabel(QStringLiteral("开始使用"), "h2"));
  header->addStretch();
  header->addWidget(MakeLabel(QStringLiteral("三步完成"), "faint"));
  page->addLayout(header);

  auto* steps = new QGridLayout;
  steps->setHorizontalSpacing(14);
  steps->setVerticalSpacing(0);
  steps->addWidget(MakeStep(QStringLiteral("STEP 01"), QStringLiteral("环境自检"),
                            QStringLiteral("检查游戏进程、vJoy 设备与 SteamVR 是否就绪，缺什么补什么。"),
                            QStringLiteral("待处理"), "warn", &stepOneBadge_),
                   0, 0);
  steps->addWidget(
      MakeStep(QStringLiteral("STEP 02"), QStringLiteral("安装官方按键"),
               QStringLiteral("一键写入 5 套官方预设（键鼠 / 手柄 / X56 / 小熊座 / VR），不动自定义绑定。"),
               QStringLiteral("可安装"), "info", &stepTwoBadge_),
      0, 1);
  steps->addWidget(
      MakeStep(QStringLiteral("STEP 03"), QStringLiteral("启动并进入 VR"),
               QStringLiteral("拉起叠加层、语音会话与虚拟摇杆，直接进入座舱。"), QStringLiteral("M2"), "info", nullptr),
      0, 2);
  for (int column = 0; column < 3; ++column) steps->setColumnStretch(column, 1);
  page->addLayout(steps);

  // Recent events beside the about card.
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(14);
  QVBoxLayout* logBox = nullptr;
  QFrame* logCard = MakeBottomCard(QStringLiteral("最近动态"), &logBox);
  logBox->addWidget(MakeHLine());
  logHost_ = new QWidget;
  logLayout_ = new QVBoxLayout(logHost_);
  logLayout_->setContentsMargins(0, 0, 0, 0);
  logLayout_->setSpacing(4);
  logBox->addWidget(logHost_);
  logBox->addStretch();
  bottom->addWidget(logCard, 62);

  QVBoxLayout* aboutBox = nullptr;
  QFrame* aboutCard = MakeBottomCard(QStringLiteral("关于 IRU-VR"), &aboutBox);
  aboutBox->addWidget(MakeLabel(QStringLiteral("IRU 语音助手 × VR 座舱的中文一体化工具"), "muted"));
  aboutBox->addWidget(
      MakeLabel(QStringLiteral("作者：Tolvik · 版本 ") + VersionTag() + QStringLiteral(" 原型"), "muted"));
  auto* tags = new QHBoxLayout;
  tags->setSpacing(8);
  for (const char* tag : {"C++20", "Qt 6", "OpenVR", "vJoy"})
    tags->addWidget(MakeBadge(QString::fromLatin1(tag), "tag"));
  tags->addStretch();
  aboutBox->addLayout(tags);
  aboutBox->addStretch();
  aboutBox->addWidget(MakeLabel(QStringLiteral("全新 C++ 实现，不含任何 QELT 二进制文件"), "faint"));
  bottom->addWidget(aboutCard, 38);
  page->addLayout(bottom);

  page->addStretch();
}

void OverviewPage::refresh(const ProbeSnapshot& snapshot) {
  if (snapshot.gameRunning) {
    gameDot_->setColor(kOk);
    gameStatus_->setText(QStringLiteral("运行中"));
    gameDetail_->setText(QStringLiteral("EliteDangerous · PID %1").arg(QString::number(snapshot.gamePid)));
  } else {
    gameDot_->setColor(kIdle);
    gameStatus_->setText(QStringLiteral("未运行"));
    gameDetail_->setText(QStringLiteral("等待 EliteDangerous64.exe 启动"));
  }

  const VJoyLevel level = snapshot.vjoy.level;
  vJoyDot_->setColor(level == VJoyLevel::ready         ? kOk
                     : level == VJoyLevel::attention   ? kWarn
                     : level >= VJoyLevel::unavailable ? kError
                                                       : kIdle);
  // The first sample may not have filled the texts yet.
  const QString summary = FromWide(snapshot.vjoy.summary);
  const QString detail = FromWide(snapshot.vjoy.detail);
  vJoyStatus_->setText(summary.isEmpty() ? QStringLiteral("检测中…") : summary);
  vJoyDetail_->setText(detail.isEmpty() ? QStringLiteral("正在探测 vJoy 设备") : detail);

  if (snapshot.steamVrRunning) {
    vrDot_->setColor(kInfo);
    vrStatus_->setText(QStringLiteral("SteamVR 在线"));
    vrDetail_->setText(QStringLiteral("叠加层会话将在 M2 接入"));
  } else {
    vrDot_->setColor(kIdle);
    vrStatus_->setText(QStringLiteral("未连接"));
    vrDetail_->setText(QStringLiteral("未检测到 vrserver.exe"));
  }

  if (snapshot.iruHomeExists) {
    voiceDot_->setColor(kOk);
    voiceStatus_->setText(QStringLiteral("数据目录就绪"));
    voiceDetail_->setText(QStringLiteral("IRU 3.0.3 数据已定位，服务待接入"));
  } else {
    voiceDot_->setColor(kWarn);
    voiceStatus_->setText(QStringLiteral("未找到数据"));
    voiceDetail_->setText(QStringLiteral("请放到程序目录 IRU 或设置 IRU_VR_IRU_HOME"));
  }

  // Step 1 needs both the driver and the headset; a running game alone does not make it ready.
  const bool ready = level == VJoyLevel::ready && snapshot.steamVrRunning;
  stepOneBadge_->setText(ready ? QStringLiteral("已就绪") : QStringLiteral("待处理"));
  SetTone(stepOneBadge_, ready ? "ok" : "warn");

  const int installed = snapshot.bindsInstalled;
  const int total = snapshot.bindsTotal;
  const QString count = QString::number(installed) + QLatin1Char('/') + QString::number(total);
  if (total >= 1 && installed >= total) {
    stepTwoBadge_->setText(QStringLiteral("已安装 ") + count);
    SetTone(stepTwoBadge_, "ok");
  } else if (installed > 0) {
    stepTwoBadge_->setText(QStringLiteral("已装 ") + count);
    SetTone(stepTwoBadge_, "info");
  } else {
    stepTwoBadge_->setText(snapshot.gameFound ? QStringLiteral("可安装") : QStringLiteral("待定位目录"));
    SetTone(stepTwoBadge_, "warn");
  }

  rebuildLog();
}

void OverviewPage::rebuildLog() {
  const std::vector<LogLine> lines = LogRecent(5);
  QString signature;
  for (const LogLine& line : lines) {
    signature += U8(line.time) + QLatin1Char('|') + QString::number(static_cast<int>(line.level)) + QLatin1Char('|') +
                 U8(line.text) + QLatin1Char('\n');
  }
  // Refreshed once a second: unchanged entries must not cost new widgets.
  if (signature == logSignature_) return;
  logSignature_ = signature;
  ClearLayout(logLayout_);

  if (lines.empty()) {
    logLayout_->addWidget(MakeLabel(QStringLiteral("暂无记录"), "faint"));
    return;
  }
  for (const LogLine& line : lines) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    logLayout_->addLayout(row);
    QLabel* time = MakeLabel(U8(line.time), "logTime");
    time->setFixedWidth(50);
    row->addWidget(time, 0, Qt::AlignTop);
    const QString text = U8(line.text);
    QLabel* message = MakeLabel(text, LogRole(line.level));
    // Ignored horizontally: a long message is cut at the card's edge instead of widening the page.
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message->setToolTip(text);
    row->addWidget(message, 1, Qt::AlignTop);
  }
}

}  // namespace iruvr::ui
