// SPDX-License-Identifier: MIT
#include "keymap/keymap.h"

namespace iruvr::keymap {

std::optional<Kind> KindFromName(const QString& name) {
  if (name == u"keyboard-mouse") return Kind::keyboardMouse;
  if (name == u"gamepad") return Kind::gamepad;
  if (name == u"x56") return Kind::x56;
  return std::nullopt;
}

bool IsDrawn(Kind kind, const Input& input) {
  switch (kind) {
    case Kind::keyboardMouse:
      return input.device == u"Keyboard" || input.device == u"Mouse";
    case Kind::gamepad:
      return input.device == u"GamePad";
    case Kind::x56:
      return input.device == u"SaitekX56Joystick" || input.device == u"SaitekX56Throttle";
  }
  return false;
}

Keymap DrawKeymap(Kind kind, const BindsFile& binds, const QString& title, const QString& subtitle) {
  switch (kind) {
    case Kind::keyboardMouse:
      return DrawKeyboardMouse(binds, title, subtitle);
    case Kind::gamepad:
      return DrawGamepad(binds, title, subtitle);
    case Kind::x56:
      return DrawX56(binds, title, subtitle);
  }
  return {};
}

std::vector<const Binding*> Combos(const BindsFile& binds, Kind kind) {
  std::vector<const Binding*> out;
  for (const Binding& b : binds.bindings)
    if (!b.modifiers.empty() && IsDrawn(kind, b.input)) out.push_back(&b);
  return out;
}

qreal CombosHeight(std::size_t count, int columns) {
  if (count == 0) return 0;
  const auto rows = (count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
  return 70 + 34.0 * static_cast<qreal>(rows);
}

void DrawCombos(QPainter& p, const std::vector<const Binding*>& combos, NameOf name, const QRectF& area, int columns,
                std::vector<Label>& labels) {
  if (combos.empty()) return;
  p.setPen(QPen(palette::kBorder, 1.5));
  p.setBrush(palette::kPanel);
  p.drawRoundedRect(area, 14, 14);
  p.setPen(palette::kText);
  p.setFont(Font(22, true));
  p.drawText(QPointF(area.left() + 24, area.top() + 40), QStringLiteral("组合键（按住前者再按后者）"));
  const qreal colWidth = (area.width() - 48) / columns;
  const auto rows = (combos.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
  const QFont f = Font(19);
  for (std::size_t i = 0; i < combos.size(); ++i) {
    const Binding& b = *combos[i];
    const qreal x = area.left() + 24 + colWidth * static_cast<qreal>(i / rows);
    const qreal y = area.top() + 80 + 34.0 * static_cast<qreal>(i % rows);
    QString keys;
    for (const Input& m : b.modifiers) keys += name(m) + QStringLiteral(" + ");
    keys += name(b.input);
    const auto info = FindCommand(b.command);
    DrawLine(p, {x, y},
             {{keys + QStringLiteral("  "), palette::kMuted},
              {info ? info->label : b.command, info ? ContextColor(info->context) : palette::kText}},
             f);
    Label label{QRectF(x, y - 22, colWidth - 12, 30), {b.input}, {b.command}};
    label.inputs.insert(label.inputs.end(), b.modifiers.begin(), b.modifiers.end());
    labels.push_back(std::move(label));
  }
}

}  // namespace iruvr::keymap
