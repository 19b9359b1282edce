// SPDX-License-Identifier: MIT
// Every benchmark program runs in a sandbox: the log, settings and fixtures go to a temporary folder.
#include <benchmark/benchmark.h>

#include "sandbox.h"

int main(int argc, char** argv) {
  iruvr::test::EnterSandbox();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  iruvr::test::LeaveSandbox();
  return 0;
}
