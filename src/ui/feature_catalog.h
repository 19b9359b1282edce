// SPDX-License-Identifier: MIT
// The constant descriptions behind the planned-feature pages: a header, four capability items and a footer note.
#pragma once

#include <cstdint>

namespace iruvr::ui {

// Texts are UTF-8.
struct FeatureItem {
  const char* title;
  const char* description;
  const char* tag;  // milestone such as "M2"; empty shows no badge
};

struct FeaturePlan {
  const char* kicker;
  const char* title;
  const char* description;
  const char* badge;
  const char* badgeTone;
  const FeatureItem* items;  // may be null
  std::int32_t itemCount;
  const char* note;  // initial footer text; may be empty
};

const FeaturePlan& HoloPlan();
const FeaturePlan& VrPlan();
const FeaturePlan& VoicePlan();
// Describes the bindings feature in the same form; page 2 is the dedicated bindings page instead.
const FeaturePlan& BindingsPlan();

}  // namespace iruvr::ui
