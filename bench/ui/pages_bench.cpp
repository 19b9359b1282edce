// SPDX-License-Identifier: MIT
// Building the pages: what the window's constructor pays once, page by page and all six together.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/startup.h"
#include "core/app.h"
#include "sandbox.h"
#include "ui/bindings_page.h"
#include "ui/feature_page.h"
#include "ui/help_page.h"
#include "ui/main_window.h"
#include "ui/overview_page.h"

namespace {

using namespace iruvr::ui;

const auto kNoToast = [](const QString&, ToastTone) {};

iruvr::App& Controller() {
  static iruvr::App app = [] {
    iruvr::App a;
    a.Init();
    return a;
  }();
  return app;
}

// Each iteration builds the page, lays it out at the window's content size and frees it.
template <typename Make>
void BuildPage(benchmark::State& state, Make make) {
  for (auto _ : state) {
    QWidget* page = make();
    page->resize(1152, 804);
    page->ensurePolished();
    benchmark::DoNotOptimize(page->sizeHint());
    delete page;
  }
}

void BM_OverviewPage(benchmark::State& s) {
  BuildPage(s, [] { return new OverviewPage(kNoToast); });
}
void BM_BindingsPage(benchmark::State& s) {
  BuildPage(s, [] { return new BindingsPage(&Controller(), kNoToast); });
}
void BM_FeaturePage(benchmark::State& s) {
  BuildPage(s, [] { return new FeaturePage(VoicePlan(), VoiceFooter); });
}
void BM_HelpPage(benchmark::State& s) {
  BuildPage(s, [] { return new HelpPage; });
}
BENCHMARK(BM_OverviewPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindingsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeaturePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpPage)->Unit(benchmark::kMillisecond);

// What the tick pays while the bindings page is visible and nothing changed.
void BM_BindingsRefresh(benchmark::State& state) {
  BindingsPage page(&Controller(), kNoToast);
  page.refresh(Controller().snapshot);
  for (auto _ : state) page.refresh(Controller().snapshot);
}
BENCHMARK(BM_BindingsRefresh)->Unit(benchmark::kMicrosecond);

void BM_AllSixPages(benchmark::State& state) {
  for (auto _ : state) {
    const QWidget* pages[] = {new OverviewPage(kNoToast),
                              new FeaturePage(HoloPlan(), {}),
                              new BindingsPage(&Controller(), kNoToast),
                              new FeaturePage(VrPlan(), {}),
                              new FeaturePage(VoicePlan(), VoiceFooter),
                              new HelpPage};
    for (const QWidget* page : pages) {
      benchmark::DoNotOptimize(page->sizeHint());
      delete page;
    }
  }
}
BENCHMARK(BM_AllSixPages)->Unit(benchmark::kMillisecond);

// The whole window, App::Init and the first tick included.
void BM_MainWindow(benchmark::State& state) {
  for (auto _ : state) {
    MainWindow window;
    benchmark::DoNotOptimize(window.sizeHint());
  }
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

// The first show of a page, built on demand: the switch and the synchronous paint of the window. Page 0 is built
// with the window; the others must stay instant to the eye (under 16 ms).
void BM_FirstShow(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<MainWindow>();
    window->skipSaveOnClose = true;
    window->setPage(0);
    window->show();
    window->repaint();
    QApplication::processEvents();
    state.ResumeTiming();
    window->setPage(page);
    window->repaint();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstShow)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  iruvr::test::EnterSandbox();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  iruvr::StartUp(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  iruvr::test::LeaveSandbox();
  return 0;
}
