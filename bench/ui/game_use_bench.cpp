// SPDX-License-Identifier: MIT
// The player's side of the bindings page: resolving the four StartPreset names over a 400-command file of the
// player's, the stat-only check the tick makes, and drawing the player's keymap.
#include <benchmark/benchmark.h>

#include <string>

#include "game_folder.h"
#include "game_use/game_use.h"
#include "keymap/binds_reader.h"
#include "keymap/keymap.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/manifest.h"
#include "sandbox.h"
#include "ui/kit.h"

namespace {

using namespace iruvr;

struct Fixture {
  std::wstring game, custom;
};

// A Steam game folder with twenty presets of the game's own, and a player's folder whose file binds 400
// commands (the shipped keyboard preset and enough more to reach that).
const Fixture& Players() {
  static const Fixture fixture = [] {
    const auto game = test::MakeGame(test::SandboxDir() / "lib" / "steamapps" / "common" / "Elite Dangerous");
    for (int i = 0; i < 20; ++i) test::AddGamePreset(game.schemes, "Game" + std::to_string(i));
    const auto bindings = test::MakePlayerBindings("Custom\r\nCustom\r\nGame7\r\nIRU-VR 键鼠");
    std::string text = test::ReadFile(os::FsPath(PathJoin(BindsSourceDir(), L"iru-vr-keyboard-mouse.binds")));
    std::string more;
    for (int i = 0; i < 250; ++i)
      more += "\t<Extra" + std::to_string(i) + "><Primary Device=\"Keyboard\" Key=\"Key_F" +
              std::to_string(i % 12 + 1) + "\" /><Secondary Device=\"{NoDevice}\" Key=\"\" /></Extra" +
              std::to_string(i) + ">\r\n";
    text.insert(text.rfind("</Root>"), more);
    test::WriteFile(bindings / "Custom.4.0.binds", text);
    return Fixture{game.dir(), test::W(bindings / "Custom.4.0.binds")};
  }();
  return fixture;
}

void BM_ResolveFourPresets(benchmark::State& state) {
  const Fixture& f = Players();
  const PlayerBindingsFolder folder = LocatePlayerBindings(f.game);
  for (auto _ : state) benchmark::DoNotOptimize(ReadGameUse(folder, f.game));
}
BENCHMARK(BM_ResolveFourPresets)->Unit(benchmark::kMillisecond);

// What the one-second tick pays while the bindings page shows and nothing changed.
void BM_PollUnchanged(benchmark::State& state) {
  GameUseWatch watch;
  watch.reload(Players().game);
  for (auto _ : state) benchmark::DoNotOptimize(watch.poll());
}
BENCHMARK(BM_PollUnchanged)->Unit(benchmark::kMicrosecond);

void BM_DrawPlayerKeymap(benchmark::State& state) {
  const keymap::BindsFile binds = keymap::ReadBinds(FromWide(Players().custom));
  for (auto _ : state) benchmark::DoNotOptimize(keymap::DrawPlayerKeymap(binds, "我的绑定", "Custom").image.height());
}
BENCHMARK(BM_DrawPlayerKeymap)->Unit(benchmark::kMillisecond);

}  // namespace
