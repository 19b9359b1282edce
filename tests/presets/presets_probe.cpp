// SPDX-License-Identifier: MIT
// Copied by the tests beside a resources folder of their own: shows what the product loads from there.
// Usage: presets_probe OUT list            the preset files and names, then the log lines
//        presets_probe OUT count GAME      the count, then the count and list size after emptying binds.json
//        presets_probe OUT sleep SECONDS   a run that lives until stopped
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "presets/install.h"
#include "presets/manifest.h"

int main(int argc, char** argv) {
  using namespace iruvr;
  if (argc < 3) return 1;
  std::ofstream out(argv[1], std::ios::binary);
  const std::string_view what = argv[2];
  if (what == "sleep" && argc == 4) {
    std::this_thread::sleep_for(std::chrono::seconds(std::stoi(argv[3])));
    return 0;
  }
  if (what == "count" && argc == 4) {
    out << CountInstalledBinds(Wide(argv[3])) << "\n";
    std::ofstream(os::FsPath(PathJoin(BindsSourceDir(), L"binds.json")), std::ios::binary) << "{}";
    out << CountInstalledBinds(Wide(argv[3])) << " " << BindsPresets().size() << "\n";
  } else if (what == "list") {
    for (const auto& p : BindsPresets()) out << p.file << " | " << p.name << "\n";
  } else {
    return 1;
  }
  for (const auto& line : LogRecent(100)) out << static_cast<int>(line.level) << " " << line.text << "\n";
  return out ? 0 : 1;
}
