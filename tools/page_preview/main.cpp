// SPDX-License-Identifier: MIT
// Renders every page on its own, at the content size of the default window, for a few environment states, so
// the pages can be looked at without the window or a real game:
//   iruvr_page_preview OUT_DIR
// Runs in a throwaway home (its own log and settings) and writes OUT_DIR/<id>-<state>.png for each page of the
// page table, OUT_DIR/<id>.png for a page that looks the same in every state.
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "core/app.h"
#include "detect/vjoy_finding.h"
#include "game_use/vjoy_use.h"
#include "platform/event_log.h"
#include "platform/os.h"
#include "player_preview.h"
#include "ui/main_window.h"
#include "ui/page_table.h"

namespace {

using iruvr::ProbeSnapshot;

struct State {
  const char* name;
  ProbeSnapshot snapshot;
  iruvr::VJoyFinding vjoy;
};

// vJoy devices 1 and 2 with these buttons, axes and hats, checked against the virtual HOTAS.
iruvr::VJoyFinding Devices(iruvr::JoystickControls one, iruvr::JoystickControls two, bool versionsMatch = true) {
  iruvr::VJoyConfig config;
  config.systemHasVJoy = true;
  config.devices[0] = {iruvr::VJoySource::registry, one, {}};
  config.devices[1] = {iruvr::VJoySource::registry, two, {}};
  config.versions = {true, versionsMatch, 0x218, 0x219};
  return iruvr::CheckVJoy(config, iruvr::ShippedVJoyNeed());
}

std::vector<State> States(const std::wstring& iruHome) {
  ProbeSnapshot nothing;
  ProbeSnapshot ready;
  ready.gameRunning = true;
  ready.gamePid = 4242;
  ready.steamVrRunning = true;
  ready.iruHomeExists = true;
  ready.iruHome = iruHome;
  ready.vjoy.level = iruvr::VJoyLevel::ready;
  ready.vjoy.summary = L"vJoy 就绪（v2.1.9）";
  ready.vjoy.detail = L"设备 1、2 空闲可用";
  ready.gameFound = true;
  ready.bindsInstalled = 2;
  ready.bindsTotal = 5;
  ProbeSnapshot attention = ready;
  attention.vjoy.level = iruvr::VJoyLevel::attention;
  attention.vjoy.summary = L"vJoy 设备被占用";
  attention.vjoy.detail = L"设备 1 正被其他程序使用";
  ProbeSnapshot allPresets = ready;
  allPresets.bindsInstalled = 5;
  using iruvr::PovKind;
  const iruvr::JoystickControls full{128, 0x3F, PovKind::discrete, 1};
  const iruvr::VJoyFinding enough = Devices(full, full);
  const iruvr::VJoyFinding fewButtons = Devices(full, {32, 0x3F, PovKind::discrete, 1});
  const iruvr::VJoyFinding many = Devices({8, 0x07, PovKind::none, 0}, {32, 0x3F, PovKind::none, 0}, false);
  return {{"nothing", nothing, {}},
          {"ready", ready, enough},
          {"vjoy-attention", attention, fewButtons},
          {"vjoy-shortfalls", attention, many},
          {"five-of-five", allPresets, enough}};
}

// A page inside the window's background, as the window shows it.
void Render(const iruvr::ui::BuiltPage& page, const State& state, const QString& path) {
  QWidget root;
  root.setObjectName(QStringLiteral("root"));
  auto* layout = new QVBoxLayout(&root);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(iruvr::ui::MainWindow::wrapScroll(page.widget));
  root.resize(1152, 804);
  if (page.refresh) page.refresh(state.snapshot, iruvr::LiveView{});  // the game tells nothing
  root.show();
  QApplication::processEvents();
  if (!root.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: iruvr_page_preview OUT_DIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  // Its own home: the preview writes a log and must never read a user's settings.
  const QString home = out + QStringLiteral("/home");
  for (const wchar_t* name : {L"HOME", L"XDG_STATE_HOME", L"XDG_CONFIG_HOME"})
    iruvr::os::SetEnvVar(name, home.toStdWString());
  iruvr::os::SetEnvVar(L"QT_QPA_PLATFORM", L"offscreen");

  QApplication app(argc, argv);
  iruvr::StartUp(app);
  iruvr::LogInfo("检测到游戏进程启动（PID 4242）");
  iruvr::LogWarn("vJoy 设备 1 正被其他程序使用");
  iruvr::App controller;
  controller.Init();
  const std::wstring iruHome = home.toStdWString() + L"/IRU";
  const iruvr::ui::PageNeeds needs{&controller, [](const QString&, iruvr::ui::ToastTone) {}};
  const std::vector<State> states = States(iruHome);
  // A page that follows the environment once per state as <id>-<state>.png, any other once as <id>.png.
  for (const State& state : states) {
    controller.vjoyFinding = state.vjoy;
    for (const iruvr::ui::PageRow& row : iruvr::ui::kPages) {
      const iruvr::ui::BuiltPage page = row.build(needs);
      const QString id = QLatin1String(row.id);
      if (page.refresh)
        Render(page, state, out + "/" + id + "-" + QLatin1String(state.name) + ".png");
      else if (&state == &states.front())
        Render(page, state, out + "/" + id + ".png");
      else
        delete page.widget;  // the same in every state
    }
  }
  iruvr::preview::RenderPlayerSide(out, home);
  return 0;
}
