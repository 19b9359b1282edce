// SPDX-License-Identifier: MIT
// A sheet of bindings: a box for each device, its bindings as "keys  command" in three columns, in the order of
// the part of the game. Nothing is cut: a long line wraps and its box grows.
#include <algorithm>

#include "keymap/keymap.h"
#include "keymap/panel.h"

namespace iruvr::keymap {
namespace {

constexpr int kColumns = 3;

int PartOf(const Binding& b) {
  const auto info = FindCommand(b.command);
  return static_cast<int>(info ? info->context : Context::misc);
}

// The modifiers, then the key; a modifier on another device is named with its device.
QString KeysOf(const BindsFile& binds, const Binding& b) {
  QString keys;
  for (const Input& m : b.modifiers) {
    if (m.device != b.input.device || m.deviceIndex != b.input.deviceIndex)
      keys += DeviceTitle(binds, {m.device, m.deviceIndex}) + u' ';
    keys += ControlName(m) + QStringLiteral(" + ");
  }
  return keys + ControlName(b.input);
}

std::vector<PanelEntry> EntriesOf(const BindsFile& binds, std::vector<const Binding*> bindings) {
  std::stable_sort(bindings.begin(), bindings.end(),
                   [](const Binding* a, const Binding* b) { return PartOf(*a) < PartOf(*b); });
  std::vector<PanelEntry> entries;
  for (const Binding* b : bindings) {
    Line line{{KeysOf(binds, *b) + QStringLiteral("  "), palette::kMuted}};
    for (Segment& s : CommandLine(*b, {})) line.push_back(std::move(s));
    Label label{{}, {b->input}, {b->command}};
    label.inputs.insert(label.inputs.end(), b->modifiers.begin(), b->modifiers.end());
    entries.push_back({std::move(line), std::move(label)});
  }
  return entries;
}

}  // namespace

Keymap DrawBindingSheet(const BindsFile& binds, const std::vector<const Binding*>& bindings, const Heading& heading,
                        int pageWidth) {
  std::vector<std::pair<DeviceRef, std::vector<const Binding*>>> devices;  // in the order the file first binds them
  for (const Binding* b : bindings) {
    const DeviceRef device{b->input.device, b->input.deviceIndex};
    auto it = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.first == device; });
    if (it == devices.end()) it = devices.insert(devices.end(), {device, {}});
    it->second.push_back(b);
  }
  const qreal width = pageWidth - 120;
  std::vector<std::vector<PanelEntry>> boxes;
  qreal height = 230;
  for (const auto& [device, list] : devices) {
    boxes.push_back(EntriesOf(binds, list));
    height += PanelHeight(boxes.back(), width, kColumns, kSheetRule) + 30;
  }

  Keymap out;
  out.image = BlankPage(pageWidth, static_cast<int>(height + 30));
  out.pages = {{out.image.rect(), {}}};
  QPainter p(&out.image);
  PreparePainter(p);
  DrawHeader(p, pageWidth, heading);
  qreal top = 230;
  for (std::size_t i = 0; i < devices.size(); ++i) {
    DrawPanel(p, {60, top}, width, DeviceTitle(binds, devices[i].first), palette::kText, boxes[i], kColumns, kSheetRule,
              out.labels);
    top += PanelHeight(boxes[i], width, kColumns, kSheetRule) + 30;
  }
  return out;
}

}  // namespace iruvr::keymap
