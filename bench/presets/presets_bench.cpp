// SPDX-License-Identifier: MIT
// Preset status over the five shipped presets against plainly reading the same ten files, and one
// installation of each outcome. The shipped presets lie beside this program, as beside the product.
#include <benchmark/benchmark.h>

#include "game_folder.h"
#include "sandbox.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/os.h"
#include "platform/paths.h"
#include "presets/install.h"

namespace {

using namespace iruvr;
namespace fs = std::filesystem;

// The game with every shipped preset installed.
const test::GameFolder& TheGame() {
  static const test::GameFolder g = [] {
    test::GameFolder game = test::MakeGame(test::SandboxDir() / "game");
    std::wstring m;
    for (const auto& p : BindsPresets()) InstallBindsPreset(p, game.dir(), m);
    return game;
  }();
  return g;
}

void BM_CountInstalledBinds(benchmark::State& state) {
  const auto& g = TheGame();
  for (auto _ : state) benchmark::DoNotOptimize(CountInstalledBinds(g.dir()));
  state.counters["installed"] = CountInstalledBinds(g.dir());
}
BENCHMARK(BM_CountInstalledBinds);

// The floor: the same ten files read whole with nothing else around it.
void BM_ReadTenFiles(benchmark::State& state) {
  const auto& g = TheGame();
  std::vector<fs::path> files;
  for (const auto& p : BindsPresets()) {
    files.push_back(os::FsPath(PathJoin(BindsSourceDir(), Wide(p.file))));
    files.push_back(g.schemes / p.file);
  }
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& f : files) {
      std::FILE* in = std::fopen(f.c_str(), "rb");
      if (!in) continue;
      std::string bytes;
      char buf[65536];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) bytes.append(buf, n);
      std::fclose(in);
      total += bytes.size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadTenFiles);

void RemoveBackups(const fs::path& schemes) {
  std::vector<fs::path> backups;
  for (const auto& e : fs::directory_iterator(schemes))
    if (e.path().filename().string().find(".iru-backup-") != std::string::npos) backups.push_back(e.path());
  for (const auto& b : backups) fs::remove(b);
}

enum Outcome { installed, updated, current, noSchemes, sourceMissing, copyFailed };

void BM_Install(benchmark::State& state) {
  const auto outcome = static_cast<Outcome>(state.range(0));
  const auto& g = TheGame();
  BindsPreset p = BindsPresets().front();
  std::wstring dir = g.dir();
  if (outcome == noSchemes) dir = test::W(test::MakeDir(test::SandboxDir() / "not-a-game"));
  if (outcome == sourceMissing) p.file = "missing.binds";
  if (outcome == copyFailed) p.file = "no-such-folder/" + p.file;
  if (outcome == copyFailed) test::WriteFile(os::FsPath(PathJoin(BindsSourceDir(), Wide(p.file))), "x");
  const auto target = g.schemes / p.file;
  std::wstring message;
  int code = -1;
  for (auto _ : state) {
    state.PauseTiming();
    if (outcome == installed) fs::remove(target);
    if (outcome == updated) {
      // Each update finds its first backup name free, as a player's does; else the search for one is timed.
      RemoveBackups(g.schemes);
      test::WriteFile(target, "the player's own");
    }
    state.ResumeTiming();
    code = InstallBindsPreset(p, dir, message);
  }
  RemoveBackups(g.schemes);
  if (outcome == copyFailed) fs::remove_all(os::FsPath(PathJoin(BindsSourceDir(), L"no-such-folder")));
  state.counters["code"] = code;
}
BENCHMARK(BM_Install)->DenseRange(installed, copyFailed)->ArgName("outcome");

}  // namespace
