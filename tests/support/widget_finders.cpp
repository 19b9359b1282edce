// SPDX-License-Identifier: MIT
#include "widget_finders.h"

#include <QImage>
#include <QLayout>
#include <QPixmap>

namespace iruvr::test {

QString Role(const QWidget* widget) {
  return widget->property("role").toString();
}

QLabel* LabelWithText(const QWidget* root, const QString& text) {
  for (QLabel* label : root->findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

QPushButton* ButtonWithText(const QWidget* root, const QString& text) {
  for (QPushButton* button : root->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

QList<QLabel*> WithRole(const QWidget* root, const char* role) {
  QList<QLabel*> out;
  for (QLabel* label : root->findChildren<QLabel*>())
    if (Role(label) == QLatin1String(role)) out.append(label);
  return out;
}

QList<QLabel*> LabelsNamed(const QWidget* root, const char* name, bool directOnly) {
  QList<QLabel*> out;
  for (QLabel* label :
       root->findChildren<QLabel*>(directOnly ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively))
    if (label->objectName() == QLatin1String(name)) out.append(label);
  return out;
}

QWidget* WidgetNamed(const QWidget* root, const QString& name) {
  QWidget* found = nullptr;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (widget->accessibleName() != name) continue;
    if (found) return nullptr;
    found = widget;
  }
  return found;
}

QList<QLabel*> LabelsInLayout(const QWidget* widget) {
  QList<QLabel*> out;
  const QLayout* layout = widget ? widget->layout() : nullptr;
  for (int i = 0; layout && i < layout->count(); ++i)
    if (auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget())) out.append(label);
  return out;
}

QColor DotColour(QWidget* dot) {
  const QImage image = dot->grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

}  // namespace iruvr::test
