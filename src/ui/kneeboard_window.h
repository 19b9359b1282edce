// SPDX-License-Identifier: MIT
// "IRU-VR 键位卡": a top-level window of its own showing the kneeboard's 1-current.png, for overlay tools that
// pin a desktop window in VR (SteamVR's desktop view, OVR Toolkit, XSOverlay, Desktop+).
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "kneeboard/keeper.h"
#include "platform/settings.h"
#include "ui/window_geometry.h"

class QLabel;

namespace iruvr::ui {

// A page is 1200 x 1700: the window keeps about its shape, small enough to read and large enough to pin.
inline constexpr QSize kKneeboardMinSize{300, 425};
inline constexpr QSize kKneeboardDefaultSize{600, 850};

// Where the kneeboard window opens: its saved client area when a screen holds it whole, else centred at the
// saved or the default size.
InitialPlace InitialKneeboardGeometry(const AppSettings& settings, const QRect& available, const QList<QRect>& screens);

class KneeboardWindow : public QWidget {
 public:
  // `placed` hears the client area whenever the window moves or is resized and when it closes; `closed` when
  // it has closed.
  KneeboardWindow(std::function<void(const QRect&)> placed, std::function<void()> closed);
  ~KneeboardWindow() override;

  // Each tick while the window shows: reads 1-current.png again when the folder or the page's revision moved.
  void follow(const kneeboard::KneeboardStatus& status);
  // Back from the task bar, in front and active.
  void comeForward();

  // The page as read, null before one exists; and the note shown instead.
  const QImage& page() const { return page_; }
  QLabel* note() const { return note_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void read(const std::wstring& folder);
  void report();

  std::function<void(const QRect&)> placed_;
  std::function<void()> closed_;
  std::wstring folder_;
  std::optional<std::uint64_t> revision_;  // of the page read; none before the first read
  QImage page_;
  QPixmap scaled_;  // page_ at the size last painted, so a repaint does not scale again
  QLabel* note_ = nullptr;
  bool darkTitleApplied_ = false;
};

}  // namespace iruvr::ui
