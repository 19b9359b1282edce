// SPDX-License-Identifier: MIT
// The kneeboard in the preview: the real keeper writes the pages of the demo pilot that player_preview.h set up,
// and the VR page's card and the kneeboard window show them.
#pragma once

#include <QString>

namespace iruvr::preview {

// Writes vr-kneeboard.png, kneeboard-window.png (the default size), kneeboard-window-small.png (its minimum,
// resized from the default) and kneeboard-window-empty.png (before a page exists) into `out`. After
// RenderPlayerSide, whose game and Bindings folder it reads.
void RenderKneeboard(const QString& out);

}  // namespace iruvr::preview
