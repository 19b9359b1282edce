// SPDX-License-Identifier: MIT
// The kneeboard pages of a 400-binding file that binds every part of the game: building the sheets and drawing
// their pages, for the ship alone and for all four parts. "page" is the time of one page drawn.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <array>

#include "fonts/bundled_fonts.h"
#include "keymap/command_table.h"
#include "kneeboard/page_draw.h"
#include "kneeboard/sheet.h"
#include "sandbox.h"

namespace {

using namespace iruvr;

constexpr int kBindings = 400;
constexpr std::array kParts = {Slot::general, Slot::ship, Slot::srv, Slot::onFoot};

// 400 commands spread over the whole command table, bound as players bind them: keys, modifier combinations,
// a named stick, a device by its id, second bindings and inverted axes.
const keymap::BindsFile& File() {
  static const keymap::BindsFile binds = [] {
    const auto rows = keymap::CommandRows();
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
        "<Root PresetName=\"Bench\" MajorVersion=\"4\" MinorVersion=\"0\">\r\n"
        "\t<KeyboardLayout>en-US</KeyboardLayout>\r\n";
    for (int i = 0; i < kBindings; ++i) {
      const QByteArray name = rows[static_cast<std::size_t>(i) * rows.size() / kBindings].name;
      const QByteArray n = QByteArray::number(i % 32 + 1);
      QByteArray body;
      if (name.endsWith("Axis") || name.endsWith("AxisRaw"))
        body = "<Binding Device=\"T16000M\" Key=\"Joy_XAxis\" /><Inverted Value=\"" + QByteArray::number(i % 2) +
               "\" /><Deadzone Value=\"0.00000000\" />";
      else if (i % 3 == 0)
        body = "<Primary Device=\"Keyboard\" Key=\"Key_F" + QByteArray::number(i % 12 + 1) +
               "\"><Modifier Device=\"Keyboard\" Key=\"Key_LeftShift\" /></Primary><Secondary Device=\"044F0402\" "
               "Key=\"Joy_" +
               n + "\" />";
      else
        body = "<Primary Device=\"T16000M\" Key=\"Joy_" + n + "\" /><Secondary Device=\"{NoDevice}\" Key=\"\" />";
      xml += "\t<" + name + ">" + body + "</" + name + ">\r\n";
    }
    return keymap::ParseBinds(xml + "</Root>\r\n");
  }();
  return binds;
}

std::vector<kneeboard::Sheet> Sheets(Slot only, bool all) {
  std::vector<kneeboard::Sheet> out;
  for (const Slot part : kParts)
    if (all || part == only)
      out.push_back(kneeboard::SheetOf(File(), part, QStringLiteral("飞船"), QStringLiteral("玩家自定义：Bench")));
  return out;
}

void BM_SheetOf(benchmark::State& state) {
  const bool all = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(Sheets(Slot::ship, all));
}
BENCHMARK(BM_SheetOf)->ArgName("all")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawPages(benchmark::State& state) {
  const std::vector<kneeboard::Sheet> sheets = Sheets(Slot::ship, state.range(0) != 0);
  std::size_t pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (const kneeboard::Sheet& s : sheets) pages += kneeboard::DrawPages(s).size();
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["page"] = benchmark::Counter(
      static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawPages)->ArgName("all")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  test::EnterSandbox();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterBundledFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/resources/fonts/"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  test::LeaveSandbox();
  return 0;
}
