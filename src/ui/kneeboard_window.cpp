// SPDX-License-Identifier: MIT
#include "ui/kneeboard_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "platform/os.h"
#include "platform/paths.h"
#include "qtext/qtext.h"
#include "theme/palette.h"
#include "ui/kit.h"

namespace iruvr::ui {
namespace {

constexpr QColor kBackground = palette::ToQColor(theme::colour::kRoot);
constexpr const wchar_t* kCurrentPage = L"1-current.png";

}  // namespace

InitialPlace InitialKneeboardGeometry(const AppSettings& settings, const QRect& available,
                                      const QList<QRect>& screens) {
  const QRect saved(settings.kneeboardX, settings.kneeboardY,
                    settings.kneeboardW > 0 ? settings.kneeboardW : kKneeboardDefaultSize.width(),
                    settings.kneeboardH > 0 ? settings.kneeboardH : kKneeboardDefaultSize.height());
  return InitialPlaceOf(saved, kKneeboardMinSize, available, screens);
}

KneeboardWindow::KneeboardWindow(std::function<void(const QRect&)> placed, std::function<void()> closed)
    : QWidget(nullptr), placed_(std::move(placed)), closed_(std::move(closed)) {
  setWindowTitle(QStringLiteral("IRU-VR 键位卡"));
  setAccessibleName(QStringLiteral("IRU-VR 键位卡"));
  // Closing it never ends the program; the main window closes it when it closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setMinimumSize(kKneeboardMinSize);
  resize(kKneeboardDefaultSize);

  auto* column = MakeBox<QVBoxLayout>(this, QMargins(24, 24, 24, 24), 8);
  note_ = MakeLabel(QStringLiteral("键位卡尚未生成"), "h3");
  QLabel* hint =
      MakeWrappedLabel(QStringLiteral("读到游戏所用的按键绑定后，这里会显示你此刻所用部分的键位。"), "muted");
  for (QLabel* label : {note_, hint}) label->setAlignment(Qt::AlignHCenter);
  auto* noteBox = new QWidget;
  auto* noteColumn = MakeBox<QVBoxLayout>(noteBox, QMargins(), 8);
  noteColumn->addWidget(note_);
  noteColumn->addWidget(hint);
  column->addStretch(1);
  column->addWidget(noteBox);
  column->addStretch(1);
}

KneeboardWindow::~KneeboardWindow() = default;

void KneeboardWindow::follow(const kneeboard::KneeboardStatus& status) {
  if (revision_ && *revision_ == status.currentRevision && folder_ == status.folder) return;
  folder_ = status.folder;
  revision_ = status.currentRevision;
  read(folder_);
}

void KneeboardWindow::read(const std::wstring& folder) {
  QImage image;
  // A missing or unreadable page shows the note until the next revision.
  if (!folder.empty()) image.load(FromWide(PathJoin(folder, kCurrentPage)));
  page_ = std::move(image);
  scaled_ = QPixmap();
  note_->parentWidget()->setVisible(page_.isNull());
  update();
}

void KneeboardWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  if (page_.isNull()) return;
  const qreal ratio = devicePixelRatioF();
  const QSize device = page_.size().scaled(size() * ratio, Qt::KeepAspectRatio);
  if (device.isEmpty()) return;
  if (scaled_.size() != device) {
    scaled_ = QPixmap::fromImage(page_.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    scaled_.setDevicePixelRatio(ratio);
  }
  // Centred on whole device pixels, so the page's edges stay sharp.
  const QPointF at(std::floor((width() * ratio - device.width()) / 2) / ratio,
                   std::floor((height() * ratio - device.height()) / 2) / ratio);
  painter.drawPixmap(at, scaled_);
}

void KneeboardWindow::report() {
  if (!isVisible() || isMinimized() || !placed_) return;
  // Restoring what geometry() gave keeps the window from creeping down by its title bar (window_geometry.h).
  const QRect r = (isMaximized() || isFullScreen()) ? normalGeometry() : geometry();
  if (r.isValid()) placed_(r);
}

void KneeboardWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  report();
}

void KneeboardWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  report();
}

void KneeboardWindow::closeEvent(QCloseEvent* event) {
  report();
  QWidget::closeEvent(event);
  if (closed_) closed_();
}

void KneeboardWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (darkTitleApplied_) return;
  darkTitleApplied_ = true;
  constexpr theme::Colour kCaption = theme::colour::kRoot;
  if (const WId handle = winId())
    os::UseDarkTitleBar(static_cast<std::uintptr_t>(handle), {kCaption.r, kCaption.g, kCaption.b});
}

void KneeboardWindow::comeForward() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

}  // namespace iruvr::ui
