// SPDX-License-Identifier: MIT
// The bindings page's player side in the preview: a demo game with backups and a demo Bindings folder whose
// ship part is a pilot's own edit, rendered as the whole page, the player's keymap and the two dialogs.
#pragma once

#include <QString>

namespace iruvr::preview {

// Writes bindings-player.png, bindings-mine-keymap.png, compare-dialog.png and backups-dialog.png into `out`;
// the fixture goes under `home`.
void RenderPlayerSide(const QString& out, const QString& home);

}  // namespace iruvr::preview
