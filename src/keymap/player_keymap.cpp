// SPDX-License-Identifier: MIT
// The keymap of a player's own file: a picture of each device it binds, then a sheet of every binding that no
// picture has a place for, so that each binding of the file shows once.
#include <QPainter>
#include <algorithm>

#include "keymap/keymap.h"

namespace iruvr::keymap {
namespace {

bool Shows(const Label& label, const Binding& b) {
  if (label.inputs.empty() || !(label.inputs.front() == b.input) || !label.commands.contains(b.command)) return false;
  return std::equal(label.inputs.begin() + 1, label.inputs.end(), b.modifiers.begin(), b.modifiers.end());
}

bool Binds(const BindsFile& binds, bool (*on)(const Input&)) {
  return std::any_of(binds.bindings.begin(), binds.bindings.end(), [&](const Binding& b) { return on(b.input); });
}

bool OnKeyboardOrMouse(const Input& in) {
  return in.device == u"Keyboard" || in.device == u"Mouse";
}

bool OnX56(const Input& in) {
  return IsX56Stick(in.device) || IsX56Throttle(in.device);
}

// The pads the file binds, in the order it first names them.
std::vector<DeviceRef> PadsOf(const BindsFile& binds) {
  std::vector<DeviceRef> pads;
  for (const Binding& b : binds.bindings) {
    const DeviceRef pad{b.input.device, b.input.deviceIndex};
    if (PadFamilyOf(pad.device) != PadFamily::none && std::find(pads.begin(), pads.end(), pad) == pads.end())
      pads.push_back(pad);
  }
  return pads;
}

Keymap Stacked(const std::vector<Keymap>& pages) {
  int width = 0, height = 0;
  for (const Keymap& page : pages) width = std::max(width, page.image.width()), height += page.image.height();
  Keymap out;
  out.image = BlankPage(width, height);
  QPainter p(&out.image);
  int y = 0;
  for (const Keymap& page : pages) {
    const int x = (width - page.image.width()) / 2;  // a narrower page in the middle
    p.drawImage(x, y, page.image);
    for (Label label : page.labels) {
      label.rect.translate(x, y);
      out.labels.push_back(std::move(label));
    }
    for (Page part : page.pages) {
      part.rect.translate(x, y);
      out.pages.push_back(std::move(part));
    }
    y += page.image.height();
  }
  return out;
}

}  // namespace

Keymap DrawPlayerKeymap(const BindsFile& binds, const QString& title, const QString& subtitle) {
  std::vector<Keymap> pages;
  // The first page carries the title; the others name their device.
  const auto heading = [&](const QString& name, const QString& line = {}) {
    return pages.empty() ? PlayerHeading(title, subtitle) : PlayerHeading(name, line);
  };
  if (Binds(binds, &OnKeyboardOrMouse))
    pages.push_back(DrawKeyboardMouse(binds, heading(QStringLiteral("键盘与鼠标"))));
  for (const DeviceRef& pad : PadsOf(binds)) pages.push_back(DrawGamepad(binds, pad, heading(DeviceTitle(binds, pad))));
  if (Binds(binds, &OnX56)) pages.push_back(DrawX56(binds, heading(QStringLiteral("X56 HOTAS"))));

  std::vector<const Binding*> others;
  for (const Binding& b : binds.bindings) {
    const bool shown = std::any_of(pages.begin(), pages.end(), [&](const Keymap& page) {
      return std::any_of(page.labels.begin(), page.labels.end(), [&](const Label& l) { return Shows(l, b); });
    });
    if (!shown) others.push_back(&b);
  }
  if (!others.empty() || pages.empty()) {
    int width = kSheetWidth;
    for (const Keymap& page : pages) width = std::max(width, page.image.width());
    pages.push_back(DrawBindingSheet(
        binds, others, heading(QStringLiteral("其他设备与按键"), QStringLiteral("图上没有位置的绑定，按设备分组")),
        width));
  }
  return Stacked(pages);
}

}  // namespace iruvr::keymap
