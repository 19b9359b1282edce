// SPDX-License-Identifier: MIT
#include "keymap/callouts.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

constexpr qreal kSpacing = 14;

std::vector<Line> Lines(const BindsFile& binds, const QString& device, int deviceIndex, const Control& c,
                        Label& label) {
  std::vector<Line> lines;
  for (const Part& part : c.parts) {
    const Input input{device, deviceIndex, QLatin1String(part.key)};
    const auto more = CommandLines(binds, input, U8(part.prefix), label.commands);
    if (!more.empty()) label.inputs.push_back(input);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

}  // namespace

qreal ColumnHeight(const BindsFile& binds, const QString& device, int deviceIndex,
                   const std::vector<Control>& controls) {
  qreal h = 0;
  for (const Control& c : controls) {
    Label scratch;
    h += CalloutHeight(Lines(binds, device, deviceIndex, c, scratch).size()) + kSpacing;
  }
  return h;
}

qreal DrawColumn(QPainter& p, const BindsFile& binds, const QString& device, int deviceIndex,
                 const std::vector<Control>& controls, qreal left, qreal top, qreal width, std::vector<Label>& labels) {
  qreal y = top;
  for (const Control& c : controls) {
    Label label;
    const auto lines = Lines(binds, device, deviceIndex, c, label);
    label.rect = QRectF(left, y, width, CalloutHeight(lines.size()));
    DrawCallout(p, label.rect, U8(c.title), lines, c.anchor);
    y += label.rect.height() + kSpacing;
    if (!label.inputs.empty()) labels.push_back(std::move(label));
  }
  return y;
}

}  // namespace iruvr::keymap
