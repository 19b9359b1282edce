// SPDX-License-Identifier: MIT
// A keymap as the bindings page previews it: scaled smoothly into a fixed box. The build makes the shipped keymaps'
// previews beforehand, so that showing one never decodes a full picture (15 to 20 MiB each).
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace iruvr::keymap {

// The box inside the page's preview frame.
inline constexpr QSize kPreviewBox{404, 454};

// `image` scaled to fit `box`, keeping its proportions; null stays null.
QPixmap PreviewOf(const QPixmap& image, const QSize& box = kPreviewBox);
// A picture of several pages (the player's own) keeps the box's width and scrolls in it: fitted into the box it
// would shrink to a strip. A wide picture comes out as PreviewOf makes it.
QPixmap ScrollingPreviewOf(const QPixmap& image, const QSize& box = kPreviewBox);
// Where the ready-made preview of a keymap image lies: previews/NAME beside it.
QString PreviewFileOf(const QString& imageFile);
// The ready-made preview of `imageFile` if there is one of the size PreviewOf would give; null otherwise.
QPixmap ReadyPreview(const QString& imageFile, const QSize& box = kPreviewBox);

}  // namespace iruvr::keymap
