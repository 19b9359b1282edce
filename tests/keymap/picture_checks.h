// SPDX-License-Identifier: MIT
// What the picture suites ask of a keymap: which label shows a binding, and on which page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "keymap/keymap.h"

namespace iruvr::keymap {

// Reads fixture files and ties their bindings to what a drawn keymap shows. Shows decides whether
// a label stands for a binding; TimesShown and LabelOf run it over the keymap's labels, and PageOf
// finds the page that holds the centre of a label's rectangle. PageOf and LabelOf return pointers
// into the keymap they are given, so it must outlive them.
inline BindsFile Fixture(const char* name) {
  const BindsFile binds = ReadBinds(QStringLiteral(IRUVR_KEYMAP_FIXTURES "/") + QLatin1String(name));
  EXPECT_FALSE(binds.bindings.empty()) << name;
  return binds;
}

inline bool Shows(const Label& l, const Binding& b) {
  // A label keeps the main input first and the modifiers after it. The empty check has to come
  // first, since front() needs an element.
  if (l.inputs.empty() || !(l.inputs.front() == b.input) || !l.commands.contains(b.command)) return false;
  // Modifiers must agree in number and order.
  return std::equal(l.inputs.begin() + 1, l.inputs.end(), b.modifiers.begin(), b.modifiers.end());
}

inline int TimesShown(const Keymap& keymap, const Binding& b) {
  return static_cast<int>(
      std::count_if(keymap.labels.begin(), keymap.labels.end(), [&](const Label& l) { return Shows(l, b); }));
}

inline const Page* PageOf(const Keymap& keymap, const QRectF& rect) {
  for (const Page& page : keymap.pages)
    if (page.rect.contains(rect.center().toPoint())) return &page;
  return nullptr;
}

inline const Label* LabelOf(const Keymap& keymap, const Binding& b) {
  for (const Label& l : keymap.labels)
    if (Shows(l, b)) return &l;
  return nullptr;
}

inline std::string Describe(const Binding& b) {
  std::string text = b.command.toStdString() + " on " + b.input.device.toStdString() + " " + b.input.key.toStdString();
  for (const Input& m : b.modifiers) text += " + " + m.key.toStdString();
  return text;
}

}  // namespace iruvr::keymap
