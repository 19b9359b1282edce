// SPDX-License-Identifier: MIT
#include "keymap/keymap.h"

#include "keymap/panel.h"

namespace iruvr::keymap {

// Recognises the devices the pictures cover, hands a preset to the drawing function of its kind,
// and builds the combinations panel that goes under a picture. Combos picks the bindings,
// CombosHeight measures their panel and DrawCombos paints it. Both go through ComboEntries, so
// they need the same list, width and column count for the reserved room to fit what is drawn. The
// lists hold pointers into the BindsFile, which must outlive them unchanged.
std::optional<Kind> KindFromName(const QString& name) {
  if (name == u"keyboard-mouse") return Kind::keyboardMouse;
  if (name == u"gamepad") return Kind::gamepad;
  if (name == u"x56") return Kind::x56;
  return std::nullopt;
}

PadFamily PadFamilyOf(const QString& device) {
  if (device == u"GamePad") return PadFamily::xbox;
  // Sony's pads as the game names them, or by Sony's vendor id.
  if (device == u"DualShock4" || (device.size() == 8 && device.startsWith(u"054C", Qt::CaseInsensitive)))
    return PadFamily::playStation;
  return PadFamily::none;
}

bool IsX56Stick(const QString& device) {
  return device == u"SaitekX56Joystick" || device.compare(u"07382221", Qt::CaseInsensitive) == 0;
}

bool IsX56Throttle(const QString& device) {
  return device == u"SaitekX56Throttle" || device.compare(u"0738A221", Qt::CaseInsensitive) == 0;
}

bool IsDrawn(Kind kind, const Input& input) {
  switch (kind) {
    case Kind::keyboardMouse:
      return input.device == u"Keyboard" || input.device == u"Mouse";
    case Kind::gamepad:
      return PadFamilyOf(input.device) != PadFamily::none;
    case Kind::x56:
      return IsX56Stick(input.device) || IsX56Throttle(input.device);
  }
  return false;
}

Keymap DrawKeymap(Kind kind, const BindsFile& binds, const QString& title, const QString& subtitle) {
  const Heading heading = OfficialHeading(title, subtitle);
  switch (kind) {
    case Kind::keyboardMouse:
      return DrawKeyboardMouse(binds, heading);
    case Kind::gamepad:
      // A preset's pad is fixed as "GamePad" with index -1; DrawPlayerKeymap instead passes each
      // pad the file names.
      return DrawGamepad(binds, {QStringLiteral("GamePad"), -1}, heading);
    case Kind::x56:
      return DrawX56(binds, heading);
  }
  return {};
}

// `on` is asked about the key alone: a keyboard key held with a pad button is the keyboard's
// combination, not the pad's.
std::vector<const Binding*> Combos(const BindsFile& binds, const std::function<bool(const Input&)>& on) {
  std::vector<const Binding*> out;
  for (const Binding& b : binds.bindings)
    if (!b.modifiers.empty() && on(b.input)) out.push_back(&b);
  return out;
}

namespace {

// "modifier + key  command": a modifier on another device is named with its device.
std::vector<PanelEntry> ComboEntries(const std::vector<const Binding*>& combos) {
  std::vector<PanelEntry> entries;
  for (const Binding* b : combos) {
    QString keys;
    for (const Input& m : b->modifiers) {
      // For a keyboard key held with Mouse_2 this gives "鼠标 右键 + " before the key's name.
      if (m.device != b->input.device) keys += DeviceTitle({}, {m.device, m.deviceIndex}) + u' ';
      keys += ControlName(m) + QStringLiteral(" + ");
    }
    keys += ControlName(b->input);
    Line line{{keys + QStringLiteral("  "), palette::kMuted}};
    for (Segment& s : CommandLine(*b, {})) line.push_back(std::move(s));
    Label label{{}, {b->input}, {b->command}};
    // The key first, then the modifiers in their own order: Shows in the player's keymap compares
    // them in that order to tell whether a binding already has its place.
    label.inputs.insert(label.inputs.end(), b->modifiers.begin(), b->modifiers.end());
    entries.push_back({std::move(line), std::move(label)});
  }
  return entries;
}

const QString kCombosTitle = QStringLiteral("组合键（按住前者再按后者）");

}  // namespace

qreal CombosHeight(const std::vector<const Binding*>& combos, qreal width, int columns) {
  return PanelHeight(ComboEntries(combos), width, columns, kComboRule);
}

void DrawCombos(QPainter& p, const std::vector<const Binding*>& combos, const QRectF& area, int columns,
                std::vector<Label>& labels) {
  DrawPanel(p, area.topLeft(), area.width(), kCombosTitle, palette::kText, ComboEntries(combos), columns, kComboRule,
            labels, area.height());
}

}  // namespace iruvr::keymap
