// SPDX-License-Identifier: MIT
// The live state's share of the controller's tick: a changed Status.json read and judged, and the unchanged
// tick's one stat, each beside the floor it cannot go below.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "live/status_decode.h"
#include "live/status_watcher.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"
#include "status_file.h"

namespace {

using namespace iruvr;
namespace fs = std::filesystem;

constexpr std::uint32_t kShip = 1u << 24;

struct Fixture {
  fs::path folder = test::MakeDir(test::SandboxDir() / "Journal");
  fs::path file = folder / "Status.json";
  // Two states of the same part and screen that differ in size, as a pilot's fuel and cargo make them.
  std::string texts[2] = {test::StatusJson(UtcNow(), kShip), test::StatusJson(UtcNow(), kShip) + " "};
  StatusWatcher watcher;
  ProcessMatch game{true, 4242};
  std::chrono::steady_clock::time_point now{};

  Fixture() {
    test::WriteFile(file, texts[0]);
    Watch(watcher, {test::W(folder), L"环境变量"});
    watcher.processStart = [](std::uint32_t) { return std::optional<std::int64_t>(UtcNow() - 600); };
    Tick();
  }
  void Tick() {
    now += std::chrono::seconds(1);
    Poll(watcher, game, now);
  }
};

// The game's rewrite is not the reader's cost: it happens outside the timing.
void BM_ChangedStatusReadAndJudged(benchmark::State& state) {
  Fixture f;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::WriteFile(f.file, f.texts[++n % 2]);
    state.ResumeTiming();
    f.Tick();
  }
  state.counters["reads"] = static_cast<double>(f.watcher.reads);
  if (!f.watcher.view.state) state.SkipWithError("no state");
}
BENCHMARK(BM_ChangedStatusReadAndJudged);

void BM_UnchangedTick(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.Tick();
  state.counters["reads"] = static_cast<double>(f.watcher.reads);
}
BENCHMARK(BM_UnchangedTick);

// The floors: the stat alone, the plainest read of the same file, and the decoding alone.
void BM_StatAlone(benchmark::State& state) {
  Fixture f;
  const std::wstring file = test::W(f.file);
  for (auto _ : state) benchmark::DoNotOptimize(os::Stat(file));
}
BENCHMARK(BM_StatAlone);

void BM_PlainRead(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    std::string text(4096, '\0');
    if (std::FILE* in = std::fopen(f.file.c_str(), "rb")) {
      text.resize(std::fread(text.data(), 1, text.size(), in));
      std::fclose(in);
    }
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_PlainRead);

void BM_DecodeStatus(benchmark::State& state) {
  const std::string text = test::StatusJson(UtcNow(), kShip, 0, 7);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeStatus(text));
}
BENCHMARK(BM_DecodeStatus);

}  // namespace
