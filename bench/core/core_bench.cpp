// SPDX-License-Identifier: MIT
// Logging, settings and the style sheet, the work done at start-up and on every event.
#include <benchmark/benchmark.h>

#include <QString>

#include "platform/event_log.h"
#include "platform/settings.h"
#include "theme/theme.h"

namespace {

void BM_LogInfo(benchmark::State& state) {
  const std::string line = "检测到游戏进程启动（PID 4242）";
  for (auto _ : state) iruvr::LogInfo(line);
}
BENCHMARK(BM_LogInfo);

void BM_LoadSettings(benchmark::State& state) {
  iruvr::AppSettings s;
  s.gameDirOverride = "D:\\Games\\Elite Dangerous";
  iruvr::SaveSettings(s);
  for (auto _ : state) benchmark::DoNotOptimize(iruvr::LoadSettings());
}
BENCHMARK(BM_LoadSettings);

void BM_SaveSettings(benchmark::State& state) {
  iruvr::AppSettings s;
  s.gameDirOverride = "D:\\Games\\Elite Dangerous";
  for (auto _ : state) iruvr::SaveSettings(s);
}
BENCHMARK(BM_SaveSettings);

void BM_StyleSheet(benchmark::State& state) {
  const QString family = QStringLiteral("Noto Sans CJK SC");
  for (auto _ : state) benchmark::DoNotOptimize(iruvr::theme::StyleSheet(family));
}
BENCHMARK(BM_StyleSheet);

}  // namespace
