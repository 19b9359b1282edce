// SPDX-License-Identifier: MIT
// A planned-feature page (holographic controls, VR settings, voice assistant) built from a FeaturePlan, with an
// optional footer whose text follows the environment.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "detect/probes.h"
#include "ui/feature_catalog.h"

class QLabel;

namespace iruvr::ui {

class FeaturePage : public QWidget {
  Q_OBJECT

 public:
  // The description is read only here; with an empty footer function the footer keeps its note.
  FeaturePage(const FeaturePlan& feature, std::function<QString(const ProbeSnapshot&)> footer,
              QWidget* parent = nullptr);
  ~FeaturePage() override;

  void refresh(const ProbeSnapshot& snapshot);
  // A working card of the page, under the header above the plan's cards.
  void addTopCard(QWidget* card);

 private:
  void buildUi(const FeaturePlan& feature);

  std::function<QString(const ProbeSnapshot&)> footer_;
  QLabel* footerLabel_ = nullptr;
};

// The voice page's footer: whether the IRU data folder was found, and where.
QString VoiceFooter(const ProbeSnapshot& snapshot);

}  // namespace iruvr::ui
