// SPDX-License-Identifier: MIT
// Page 0, the dashboard: hero card, four live status tiles, the three getting-started steps, recent events.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/event_log.h"
#include "detect/probes.h"
#include "ui/toast.h"

class QLabel;
class QVBoxLayout;

namespace iruvr::ui {

class Dot;

// The style role of a log row's message: errors and warnings stand out, any other level reads as information.
const char* LogRole(LogLevel level);

class OverviewPage : public QWidget {
  Q_OBJECT

 public:
  explicit OverviewPage(ToastFn toast, QWidget* parent = nullptr);
  ~OverviewPage() override;

  // Called once a second while the page is visible; cheap when nothing changed.
  void refresh(const ProbeSnapshot& snapshot);

 private:
  void build();
  void rebuildLog();

  ToastFn toast_;
  Dot* gameDot_ = nullptr;
  Dot* vJoyDot_ = nullptr;
  Dot* vrDot_ = nullptr;
  Dot* voiceDot_ = nullptr;
  QLabel* gameStatus_ = nullptr;
  QLabel* gameDetail_ = nullptr;
  QLabel* vJoyStatus_ = nullptr;
  QLabel* vJoyDetail_ = nullptr;
  QLabel* vrStatus_ = nullptr;
  QLabel* vrDetail_ = nullptr;
  QLabel* voiceStatus_ = nullptr;
  QLabel* voiceDetail_ = nullptr;
  QLabel* stepOneBadge_ = nullptr;
  QLabel* stepTwoBadge_ = nullptr;
  QWidget* logHost_ = nullptr;
  QVBoxLayout* logLayout_ = nullptr;
  QString logSignature_;
};

}  // namespace iruvr::ui
