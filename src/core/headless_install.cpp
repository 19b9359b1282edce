// SPDX-License-Identifier: MIT
#include "core/headless_install.h"

#include "core/app.h"
#include "core/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/install.h"
#include "presets/manifest.h"

namespace iruvr {
namespace {

int InstallAll(const App& app) {
  if (app.gameDir.empty()) {
    LogWarn("命令行安装按键预设失败：未定位到精英危险目录（可设置 IRU_VR_GAME_DIR）");
    return kExitNoGame;
  }
  RemoveStrayTemporaries(app.gameDir);
  int failures = 0;
  for (const BindsPreset& preset : BindsPresets()) {
    std::wstring message;
    const int result = InstallBindsPreset(preset, app.gameDir, message);
    LogInfo("命令行安装按键预设：" + preset.file + " → " + Utf8(message));
    if (result >= kNoControlSchemes) ++failures;
  }
  LogInfo("命令行安装按键预设完成，失败 " + std::to_string(failures) + " 项");
  return failures > 0 ? kExitPresetFailed : kExitOk;
}

}  // namespace

int RunHeadlessInstall() {
  // A user who started the run from a terminal sees what happened; the log file stays the record.
  const bool echo = os::AttachTerminal();
  if (echo) SetLogEcho(os::WriteTerminalLine);
  App app;
  app.Init();
  const int code = InstallAll(app);
  if (echo) SetLogEcho(nullptr);
  return code;
}

}  // namespace iruvr
