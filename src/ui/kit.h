// SPDX-License-Identifier: MIT
// Building blocks of every page: widgets already tagged with the style sheet's vocabulary (object names and the
// `role`, `tone` and `variant` properties), so that a page never sets a colour or a font itself.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <initializer_list>
#include <string>

#include "qtext/qtext.h"

namespace iruvr::ui {

// Spacings the pages share.
inline constexpr QMargins kPageMargins{28, 24, 28, 24};
inline constexpr int kCardGap = 14;  // between the cards of a page, and of a row or grid of cards
inline constexpr QMargins kHeaderCardMargins{28, 20, 24, 20};  // a page's first card
inline constexpr QMargins kCardMargins{20, 16, 20, 16};

// `const char*` texts are Latin-1; null or empty gives an empty string.
// Sets the minimum height only where it is greater than 0.
QFrame* MakeCard(const char* objectName, int minimumHeight = 0);
QLabel* MakeLabel(const QString& text, const char* role, QWidget* parent = nullptr);
// Fixes the width and the height only where they are greater than 0.
QPushButton* MakeButton(const QString& text, const char* variant, int fixedWidth = 0, int fixedHeight = 0,
                        QWidget* parent = nullptr);
QLabel* MakeChip(const QString& text, const char* tone, QWidget* parent = nullptr);
QLabel* MakeBadge(const QString& text, const char* tone, QWidget* parent = nullptr);
QFrame* MakeHLine();
// Word-wrapped text.
QLabel* MakeWrappedLabel(const QString& text, const char* role);
// Wrapped text that takes the width it is given instead of asking for the width of its longest line.
QLabel* MakeFlowLabel(const QString& text, const char* role);
// Flowing text the user can select for copying, such as a path.
QLabel* MakeSelectableLine(const QString& text, const char* role);

// `widget` with the name a screen reader, Windows UI Automation and the tests know it by; returns it.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setAccessibleName(name);
  return widget;
}

// A card's first row: its title, then `badge` (may be null) at the right.
QHBoxLayout* MakeCardHead(const QString& title, QLabel* badge);
// A card that is a class of its own: the card's look and its column layout, kCardMargins around.
QVBoxLayout* MakeCardColumn(QFrame* card, int spacing);

// The layout of a page: its cards in a column, kPageMargins around and kCardGap between them.
QVBoxLayout* MakePageColumn(QWidget* page);
// A layout of type Box (QVBoxLayout, QHBoxLayout) on `owner`, with these margins and this spacing.
template <typename Box>
Box* MakeBox(QWidget* owner, const QMargins& margins, int spacing) {
  auto* box = new Box(owner);
  box->setContentsMargins(margins);
  box->setSpacing(spacing);
  return box;
}
// Widgets stacked with `spacing` between them, as a title stands over its subtitle.
QVBoxLayout* MakeStack(std::initializer_list<QWidget*> widgets, int spacing);
// A page's first card: kicker over title, `badge` in the top-right corner, the description below.
QFrame* MakeHeaderCard(const QString& kicker, const QString& title, QLabel* badge, const QString& description,
                       int minimumHeight);

// A dialog of the window's look (the root background, the page's vocabulary): modal, titled, deleted when
// closed; `size` is its first size, none when empty. The caller lays it out and shows it.
QDialog* MakeDialog(QWidget* parent, const QString& title, const QSize& size);

// Restyle only when the value changes: chips, badges and status lines are set once a second.
void SetTone(QWidget* widget, const char* tone);
void SetRole(QWidget* widget, const char* role);
void Repolish(QWidget* widget);
// Empties a layout recursively; its widgets are hidden at once and deleted by the event loop.
void ClearLayout(QLayout* layout);
// The program's version as the pages show it: "v" and project(VERSION).
QString VersionTag();

}  // namespace iruvr::ui
