// SPDX-License-Identifier: MIT
// A small program the tests copy into folders of their choosing: it answers what the product would see there.
// Usage: platform_probe exe-dir|iru-home OUT_FILE, or platform_probe sleep SECONDS (a stand-in for a running game).
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/iru_home.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const std::string_view what = argv[1];
  if (what == "sleep") {
    std::this_thread::sleep_for(std::chrono::seconds(std::stoi(argv[2])));
    return 0;
  }
  std::ofstream out(argv[2], std::ios::binary);
  if (what == "exe-dir")
    out << iruvr::Utf8(iruvr::ExeDir());
  else if (what == "iru-home")
    out << iruvr::Utf8(iruvr::LocateIruHome());
  else
    return 1;
  return out ? 0 : 1;
}
