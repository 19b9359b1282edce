// SPDX-License-Identifier: MIT
// The bindings page's widgets and its keymap viewer; the state sync and the actions are in bindings_actions.cpp.
#include "ui/bindings_page.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include "core/app.h"
#include "keymap/preview.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "ui/art.h"
#include "ui/compare_dialog.h"
#include "ui/kit.h"

namespace iruvr::ui {

BindingsPage::BindingsPage(App* app, ToastFn toast, QWidget* parent)
    : QWidget(parent), app_(app), toast_(std::move(toast)) {
  build();
}

BindingsPage::~BindingsPage() = default;

void BindingsPage::refresh(const ProbeSnapshot&) {
  syncGameState();
  if (!app_ || !gameUseRead_) return;
  if (app_->gameDir != gameUseDir_)
    reloadPlayerSide();
  else if (gameUse_.poll())
    syncPlayerSide();
}

void BindingsPage::build() {
  QVBoxLayout* page = MakePageColumn(this);
  page->addWidget(buildHeaderCard());
  page->addWidget(buildGameCard());
  page->addWidget(buildPresetCard());
  page->addWidget(buildKeymapCard());
  gameUseCard_ = new GameUseCard([this](const SlotUse& part) { OpenCompareDialog(this, part); });
  page->addWidget(gameUseCard_);
  backupsCard_ = new BackupsCard(
      {[this](int preset, const BackupEntry& b) { onRestore(preset, b); }, [this] { onOpenSchemes(); }});
  page->addWidget(backupsCard_);
  page->addStretch(1);
}

QWidget* BindingsPage::buildHeaderCard() {
  headerBadge_ = MakeBadge(QStringLiteral("待定位目录"), "warn");
  return MakeHeaderCard(QStringLiteral("OFFICIAL CONTROL PRESETS"), QStringLiteral("官方按键适配"), headerBadge_,
                        QStringLiteral("Tolvik为精英危险定制的五套官方按键预设：键鼠、手柄、X56、翼胜小熊座与 "
                                       "IRU-VR 虚拟摇杆。一键写入游戏的 ControlSchemes，不改动你现有的自定义"
                                       "绑定与 StartPreset。"),
                        130);
}

QWidget* BindingsPage::buildGameCard() {
  QFrame* card = MakeCard("card", 96);
  auto* box = MakeBox<QHBoxLayout>(card, QMargins(20, 14, 18, 14), 14);

  auto* left = new QVBoxLayout;
  left->setSpacing(6);
  left->addWidget(MakeLabel(QStringLiteral("游戏安装目录"), "label"));
  auto* status = new QHBoxLayout;
  status->setSpacing(8);
  gameDot_ = new Dot(palette::kIdle, 9);
  gameStatus_ = MakeLabel(QStringLiteral("检测中…"), "itemTitle");
  gameSource_ = MakeBadge(QStringLiteral("自动检测"), "tag");
  status->addWidget(gameDot_, 0, Qt::AlignVCenter);
  status->addWidget(gameStatus_, 0, Qt::AlignVCenter);
  status->addWidget(gameSource_, 0, Qt::AlignVCenter);
  status->addStretch(1);
  left->addLayout(status);
  gamePath_ = MakeSelectableLine(QString(), "mono");
  left->addWidget(gamePath_);
  box->addLayout(left, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  QPushButton* detect = MakeButton(QStringLiteral("重新检测"), "ghost", 104, 36);
  QPushButton* pick = MakeButton(QStringLiteral("选择目录…"), "ghost", 112, 36);
  connect(detect, &QPushButton::clicked, this, [this] { onDetect(); });
  connect(pick, &QPushButton::clicked, this, [this] { onPickDir(); });
  buttons->addWidget(detect);
  buttons->addWidget(pick);
  box->addLayout(buttons, 0);
  return card;
}

QWidget* BindingsPage::buildPresetCard() {
  QFrame* card = MakeCard("card");
  auto* box = MakeBox<QVBoxLayout>(card, QMargins(20, 16, 18, 12), 0);

  countBadge_ = MakeBadge(QStringLiteral("0 / 0 已安装"), "idle");
  box->addLayout(MakeCardHead(QStringLiteral("官方预设"), countBadge_));
  box->addSpacing(8);
  box->addWidget(MakeHLine());

  const auto& presets = BindsPresets();
  for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
    if (i > 0) box->addWidget(MakeHLine());
    box->addWidget(buildPresetRow(i));
  }

  box->addSpacing(8);
  box->addWidget(
      MakeWrappedLabel(QStringLiteral("说明：预设以新文件名写入游戏的 ControlSchemes，游戏内「选项 → 控制 → "
                                      "预设」即可选择，「通用 / 飞控 / SRV / 步行」四类各选一次。已存在的同名"
                                      "文件会先备份为 *.iru-backup-时间戳 再更新。"),
                       "faint"));
  return card;
}

QWidget* BindingsPage::buildPresetRow(int index) {
  const BindsPreset& preset = BindsPresets()[static_cast<std::size_t>(index)];
  auto* row = new QWidget;
  auto* box = MakeBox<QHBoxLayout>(row, QMargins(2, 10, 2, 10), 12);

  auto* text = new QVBoxLayout;
  text->setSpacing(3);
  auto* title = new QHBoxLayout;
  title->setSpacing(8);
  title->addWidget(MakeLabel(U8(preset.name), "itemTitle"));
  if (!preset.tag.empty()) title->addWidget(MakeBadge(U8(preset.tag), preset.requiresVjoy ? "warn" : "tag"));
  title->addStretch(1);
  text->addLayout(title);
  text->addWidget(MakeFlowLabel(U8(preset.device) + QStringLiteral("  ·  ") + U8(preset.desc), "descSm"));
  box->addLayout(text, 1);

  PresetRow widgets;
  widgets.status = MakeBadge(QStringLiteral("未安装"), "idle");
  box->addWidget(widgets.status, 0, Qt::AlignVCenter);
  if (!preset.keymap.empty()) {
    QPushButton* show = MakeButton(QStringLiteral("键位图"), "quiet", 74, 32);
    connect(show, &QPushButton::clicked, this, [this, index] {
      for (std::size_t tab = 0; tab < keymapPresets_.size(); ++tab) {
        if (keymapPresets_[tab] != index) continue;
        selectKeymap(static_cast<int>(tab));
        break;
      }
      if (preview_) preview_->setFocus(Qt::OtherFocusReason);
    });
    box->addWidget(show, 0, Qt::AlignVCenter);
  }
  widgets.install = MakeButton(QStringLiteral("安装"), "ghost", 96, 34);
  connect(widgets.install, &QPushButton::clicked, this, [this, index] { onInstall(index); });
  box->addWidget(widgets.install, 0, Qt::AlignVCenter);
  rows_.push_back(widgets);
  return row;
}

QWidget* BindingsPage::buildKeymapCard() {
  QFrame* card = MakeCard("card");
  auto* box = MakeBox<QVBoxLayout>(card, kCardMargins, 12);

  auto* tabs = new QHBoxLayout;
  tabs->setSpacing(8);
  tabs->addWidget(MakeLabel(QStringLiteral("键位图"), "h3"));
  tabs->addSpacing(8);
  const auto& presets = BindsPresets();
  for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
    if (presets[static_cast<std::size_t>(i)].keymap.empty()) continue;
    keymapPresets_.push_back(i);
    addKeymapTab(tabs, U8(presets[static_cast<std::size_t>(i)].name));
  }
  keymapPresets_.push_back(-1);  // the player's own, drawn when first shown
  addKeymapTab(tabs, QStringLiteral("我的绑定"));
  tabs->addStretch(1);
  box->addLayout(tabs);

  auto* previewRow = new QHBoxLayout;
  previewRow->setSpacing(18);
  preview_ = new QLabel;
  preview_->setObjectName(QStringLiteral("kmPreview"));
  // The frame rule gives no text colour: without a role the missing-image text would be dark on dark.
  preview_->setProperty("role", QStringLiteral("muted"));
  preview_->setFixedSize(keymap::kPreviewBox + QSize(16, 16));
  preview_->setAlignment(Qt::AlignCenter);
  previewRow->addWidget(preview_, 0, Qt::AlignTop);

  auto* side = new QVBoxLayout;
  side->setSpacing(8);
  previewTitle_ = MakeLabel(QString(), "h2");
  previewMeta_ = MakeLabel(QString(), "muted");
  previewDesc_ = MakeWrappedLabel(QString(), "descSm");
  side->addWidget(previewTitle_);
  side->addWidget(previewMeta_);
  side->addWidget(previewDesc_);
  side->addSpacing(4);
  keymapNote_ =
      MakeFlowLabel(QStringLiteral("三张键位图均为Tolvik原版制作，与官方预设一一对应。\n"
                                   "· 点击右侧「查看大图」可按原始分辨率放大浏览；\n"
                                   "· 预设安装后，在游戏「选项 → 控制 → 预设」中选择对应名称即可；\n"
                                   "· 键盘与手柄预设不需要额外设备，摇杆预设需接入对应设备才可在游戏内选中。"),
                    "muted");
  side->addWidget(keymapNote_);
  side->addSpacing(4);
  zoomButton_ = MakeButton(QStringLiteral("查看大图"), "ghost", 120, 38);
  connect(zoomButton_, &QPushButton::clicked, this, [this] { openZoom(); });
  exportButton_ = MakeButton(QStringLiteral("导出 PNG…"), "ghost", 120, 38);
  connect(exportButton_, &QPushButton::clicked, this, [this] { onExportKeymap(); });
  auto* actions = new QHBoxLayout;
  actions->setSpacing(8);
  actions->addWidget(zoomButton_);
  actions->addWidget(exportButton_);
  actions->addStretch(1);
  side->addLayout(actions);
  side->addStretch(1);
  previewRow->addLayout(side, 1);
  box->addLayout(previewRow);
  return card;
}

QPushButton* BindingsPage::addKeymapTab(QLayout* tabs, const QString& text) {
  const int tab = static_cast<int>(keymapTabs_.size());
  auto* button = new QPushButton(text);
  button->setProperty("variant", QStringLiteral("tab"));
  button->setCheckable(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedHeight(32);
  connect(button, &QPushButton::clicked, this, [this, tab] { selectKeymap(tab); });
  static_cast<QBoxLayout*>(tabs)->addWidget(button, 0, Qt::AlignVCenter);
  keymapTabs_.push_back(button);
  return button;
}

QPixmap BindingsPage::keymapImage(int tab) const {
  if (tab < 0 || tab >= static_cast<int>(keymapPresets_.size())) return {};
  if (tab == mineTab()) return mineImage_;
  const int p = keymapPresets_[static_cast<std::size_t>(tab)];
  if (p < 0 || p >= static_cast<int>(BindsPresets().size())) return {};
  return QPixmap(FromWide(KeymapFile(BindsPresets()[static_cast<std::size_t>(p)])));
}

void BindingsPage::showPreview(const QPixmap& scaled, const QString& missing) {
  if (scaled.isNull()) {
    preview_->setPixmap(QPixmap());
    preview_->setText(missing);
  } else {
    preview_->clear();
    preview_->setPixmap(scaled);
  }
  zoomButton_->setEnabled(!scaled.isNull());
  exportButton_->setEnabled(!scaled.isNull());
}

void BindingsPage::selectKeymap(int tab) {
  const auto& presets = BindsPresets();
  if (tab < 0 || tab >= static_cast<int>(keymapTabs_.size())) return;
  currentKeymap_ = tab;
  // The tabs are not grouped: the selection alone makes them exclusive, and re-clicking keeps a tab on.
  for (std::size_t i = 0; i < keymapTabs_.size(); ++i) keymapTabs_[i]->setChecked(static_cast<int>(i) == tab);
  if (previews_.size() < keymapTabs_.size()) previews_.resize(keymapTabs_.size());
  // The presets' note says nothing of the player's own picture.
  keymapNote_->setVisible(tab != mineTab());
  if (tab == mineTab()) {
    selectMine();
    return;
  }
  const int p = keymapPresets_[static_cast<std::size_t>(tab)];
  if (p < 0 || p >= static_cast<int>(presets.size())) return;
  const BindsPreset& preset = presets[static_cast<std::size_t>(p)];

  // Only the preview stays: a full picture holds 15 to 20 MiB decoded, and is read again for the zoom and the
  // export. A failed load is tried again on the next selection, so an image put in place later shows up.
  QPixmap& preview = previews_[static_cast<std::size_t>(tab)];
  if (preview.isNull()) preview = keymap::ReadyPreview(FromWide(KeymapFile(preset)));
  if (preview.isNull()) preview = keymap::PreviewOf(keymapImage(tab));
  showPreview(preview, QStringLiteral("键位图缺失：resources/keymaps/%1").arg(U8(preset.keymap)));

  previewTitle_->setText(U8(preset.name) + QStringLiteral(" 键位图"));
  previewMeta_->setText(U8(preset.device) + QStringLiteral("  ·  预设名 ") + U8(preset.presetName));
  previewDesc_->setText(U8(preset.desc));
}

void BindingsPage::openZoom() {
  const QPixmap image = keymapImage(currentKeymap_);
  if (image.isNull()) return;
  const int p = keymapPresets_[static_cast<std::size_t>(currentKeymap_)];

  auto* dialog = new QDialog(this);
  dialog->setModal(true);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(p < 0 ? QStringLiteral("我的绑定 · 键位图")
                               : QStringLiteral("IRU 官方键位图 · ") +
                                     U8(BindsPresets()[static_cast<std::size_t>(p)].name));
  dialog->resize(1040, 880);
  dialog->setStyleSheet(theme::ZoomStyleSheet());

  auto* box = new QVBoxLayout(dialog);
  box->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(image);
  label->resize(image.size());
  scroll->setWidget(label);
  box->addWidget(scroll);

  // Modal without a nested event loop: the page's caller goes on, and the window stays blocked until it closes.
  dialog->show();
}

}  // namespace iruvr::ui
