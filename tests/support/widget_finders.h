// SPDX-License-Identifier: MIT
// Reading widgets the way the widget tests check them: labels by text, role or object name, and colours as
// they are painted.
#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>

namespace iruvr::test {

// The style sheet's role property of `widget`.
QString Role(const QWidget* widget);
// The first label below `root` that shows `text`; null when none does.
QLabel* LabelWithText(const QWidget* root, const QString& text);
// The first button below `root` that shows `text`; null when none does.
QPushButton* ButtonWithText(const QWidget* root, const QString& text);
// The labels below `root` with this role, in child order.
QList<QLabel*> WithRole(const QWidget* root, const char* role);
// The labels below `root` with this object name (badge, chip), in child order; only its own children when
// `directOnly`.
QList<QLabel*> LabelsNamed(const QWidget* root, const char* name, bool directOnly = false);
// The widget below `root` that the window names `name` for screen readers (its accessible name); null when no
// widget or more than one has that name.
QWidget* WidgetNamed(const QWidget* root, const QString& name);
template <typename Widget>
Widget* Named(const QWidget* root, const QString& name) {
  return qobject_cast<Widget*>(WidgetNamed(root, name));
}
// The labels `widget`'s own layout holds now, in its order: not those a rebuild took out and left for deletion.
QList<QLabel*> LabelsInLayout(const QWidget* widget);
// A status dot keeps its colour to itself: read it back from the painting.
QColor DotColour(QWidget* dot);
// The text colour the style sheet gave `widget`.
QColor TextColour(const QWidget* widget);

}  // namespace iruvr::test
