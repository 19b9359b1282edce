// SPDX-License-Identifier: MIT
#include "keymap/commands.h"

#include <QHash>
#include <QRegularExpression>

#include "keymap/command_table.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

// Built on first use: the drawing code looks a command up for every label it prints.
const QHash<QString, CommandInfo>& Index() {
  static const QHash<QString, CommandInfo> index = [] {
    QHash<QString, CommandInfo> out;
    const auto rows = CommandRows();
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const CommandRow& r : rows) out.insert(QLatin1String(r.name), CommandInfo{U8(r.label), r.context, r.group});
    return out;
  }();
  return index;
}

}  // namespace

QString GroupName(Group group) {
  switch (group) {
    case Group::flight:
      return QStringLiteral("飞行");
    case Group::landing:
      return QStringLiteral("降落");
    case Group::weapons:
      return QStringLiteral("武器");
    case Group::targeting:
      return QStringLiteral("目标");
    case Group::systems:
      return QStringLiteral("系统");
    case Group::navigation:
      return QStringLiteral("导航");
    case Group::panels:
      return QStringLiteral("面板");
    case Group::maps:
      return QStringLiteral("地图");
    case Group::camera:
      return QStringLiteral("相机");
    case Group::srv:
      return QStringLiteral("SRV");
    case Group::onFoot:
      return QStringLiteral("步行");
    case Group::fighter:
      return QStringLiteral("战机");
    case Group::multicrew:
      return QStringLiteral("多人船员");
    case Group::scanners:
      return QStringLiteral("扫描器");
    case Group::misc:
      break;
  }
  return QStringLiteral("其他");
}

std::optional<CommandInfo> FindCommand(const QString& name) {
  const auto& index = Index();
  const auto it = index.constFind(name);
  if (it == index.constEnd()) return std::nullopt;
  return *it;
}

QString CommandLabel(const QString& name) {
  if (const auto info = FindCommand(name)) return info->label;
  // Word breaks: before a capital that follows a small letter, before the last capital of an acronym
  // ("FSSMouse"), between letters and digits, and at underscores.
  static const QRegularExpression kBreak(
      QStringLiteral("_+|(?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])|(?<=[A-Za-z])(?=[0-9])|(?<=[0-9])(?=[A-Za-z])"));
  return name.split(kBreak, Qt::SkipEmptyParts).join(u' ');
}

}  // namespace iruvr::keymap
