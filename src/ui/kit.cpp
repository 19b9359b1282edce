// SPDX-License-Identifier: MIT
#include "ui/kit.h"

#include "platform/version.h"

#include <QHBoxLayout>
#include <QLayoutItem>
#include <QSizePolicy>
#include <QStyle>
#include <QVariant>

namespace iruvr::ui {
namespace {

// The vocabulary words are ASCII; Latin-1 keeps any stray byte one character.
QString Latin1(const char* text) {
  return text && *text ? QString::fromLatin1(text) : QString();
}

QLabel* MakeTonedLabel(const QString& text, const char* objectName, const char* tone, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setProperty("tone", Latin1(tone));
  label->setAlignment(Qt::AlignCenter);
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return label;
}

}  // namespace

QFrame* MakeCard(const char* objectName, int minimumHeight) {
  auto* card = new QFrame;
  card->setObjectName(Latin1(objectName));
  card->setFrameShape(QFrame::NoFrame);
  if (minimumHeight > 0) card->setMinimumHeight(minimumHeight);
  return card;
}

QLabel* MakeLabel(const QString& text, const char* role, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setProperty("role", Latin1(role));
  // Paths and log lines may hold '<': never let them turn into markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* MakeButton(const QString& text, const char* variant, int fixedWidth, int fixedHeight, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setProperty("variant", Latin1(variant));
  button->setCursor(Qt::PointingHandCursor);
  // The sheet draws no focus frame, so a focused button would look no different.
  button->setFocusPolicy(Qt::NoFocus);
  if (fixedWidth > 0) button->setFixedWidth(fixedWidth);
  if (fixedHeight > 0) button->setFixedHeight(fixedHeight);
  return button;
}

QLabel* MakeChip(const QString& text, const char* tone, QWidget* parent) {
  return MakeTonedLabel(text, "chip", tone, parent);
}

QLabel* MakeBadge(const QString& text, const char* tone, QWidget* parent) {
  return MakeTonedLabel(text, "badge", tone, parent);
}

QFrame* MakeHLine() {
  auto* line = new QFrame;
  line->setObjectName(QStringLiteral("hline"));
  line->setFrameShape(QFrame::NoFrame);
  line->setFixedHeight(1);
  return line;
}

QLabel* MakeWrappedLabel(const QString& text, const char* role) {
  QLabel* label = MakeLabel(text, role);
  label->setWordWrap(true);
  return label;
}

QLabel* MakeFlowLabel(const QString& text, const char* role) {
  QLabel* label = MakeWrappedLabel(text, role);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return label;
}

QLabel* MakeSelectableLine(const QString& text, const char* role) {
  QLabel* label = MakeFlowLabel(text, role);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QHBoxLayout* MakeCardHead(const QString& title, QLabel* badge) {
  auto* head = new QHBoxLayout;
  head->addWidget(MakeLabel(title, "h3"));
  head->addStretch(1);
  if (badge) head->addWidget(badge);
  return head;
}

QVBoxLayout* MakeCardColumn(QFrame* card, int spacing) {
  card->setObjectName(QStringLiteral("card"));
  card->setFrameShape(QFrame::NoFrame);
  return MakeBox<QVBoxLayout>(card, kCardMargins, spacing);
}

QVBoxLayout* MakePageColumn(QWidget* page) {
  return MakeBox<QVBoxLayout>(page, kPageMargins, kCardGap);
}

QVBoxLayout* MakeStack(std::initializer_list<QWidget*> widgets, int spacing) {
  auto* stack = new QVBoxLayout;
  stack->setSpacing(spacing);
  for (QWidget* widget : widgets) stack->addWidget(widget);
  return stack;
}

QFrame* MakeHeaderCard(const QString& kicker, const QString& title, QLabel* badge, const QString& description,
                       int minimumHeight) {
  QFrame* card = Named(MakeCard("card", minimumHeight), title);
  auto* box = MakeBox<QVBoxLayout>(card, kHeaderCardMargins, 8);
  auto* top = new QHBoxLayout;
  top->addLayout(MakeStack({MakeLabel(kicker, "kicker"), MakeLabel(title, "title")}, 4), 1);
  top->addWidget(badge, 0, Qt::AlignTop);
  box->addLayout(top);
  box->addWidget(MakeWrappedLabel(description, "desc"));
  return card;
}

QDialog* MakeDialog(QWidget* parent, const QString& title, const QSize& size) {
  auto* dialog = new QDialog(parent);
  // The page background comes from the root rule: a dialog is a window of its own outside the page.
  dialog->setObjectName(QStringLiteral("root"));
  dialog->setModal(true);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  if (!size.isEmpty()) dialog->resize(size);
  return dialog;
}

void Repolish(QWidget* widget) {
  if (!widget) return;
  widget->style()->unpolish(widget);
  widget->style()->polish(widget);
  widget->update();
}

namespace {

// Chips, badges and labels are set every tick with mostly the same value; a restyle each time would be wasted.
void SetStyleProperty(QWidget* widget, const char* name, const char* value) {
  if (!widget) return;
  const QString next = Latin1(value);
  if (widget->property(name).toString() == next) return;
  widget->setProperty(name, next);
  Repolish(widget);
}

}  // namespace

void SetTone(QWidget* widget, const char* tone) {
  SetStyleProperty(widget, "tone", tone);
}

void SetRole(QWidget* widget, const char* role) {
  SetStyleProperty(widget, "role", role);
}

void ClearLayout(QLayout* layout) {
  if (!layout) return;
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QLayout* sub = item->layout()) {
      // A sub-layout is its own item: deleting it once is enough.
      ClearLayout(sub);
      delete sub;
      continue;
    }
    if (QWidget* widget = item->widget()) {
      // Hidden now so the page never shows a stale row; deleted later since a signal of it may be running.
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
}

QString VersionTag() {
  return QLatin1Char('v') + QLatin1String(kVersion);
}

}  // namespace iruvr::ui
