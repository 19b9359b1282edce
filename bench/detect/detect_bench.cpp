// SPDX-License-Identifier: MIT
// What one probe and one game search cost, each beside the floor it cannot go below: the process scans the
// probe needs, and reading the very files the search reads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "detect/game_locator.h"
#include "detect/locator_internal.h"
#include "detect/probes.h"
#include "platform/os.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace iruvr;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The plainest whole-file read: one open, one sized read.
std::string Slurp(const fs::path& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fseek(f, 0, SEEK_END);
    text.resize(static_cast<std::size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
  }
  return text;
}

// 16 Steam libraries whose manifests name no game folder, and 200 Epic manifests of which 100 carry the game's
// marker but name missing folders: the search reads everything and finds nothing.
struct Fixture {
  fs::path root, steam, manifests;
  std::vector<fs::path> libraries;

  Fixture() {
    root = fs::temp_directory_path() /
           ("iruvr-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    steam = root / "home" / ".local" / "share" / "Steam";
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < 16; ++i) {
      const fs::path lib = i == 0 ? steam : root / ("SteamLibrary" + std::to_string(i));
      libraries.push_back(lib);
      vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + lib.string() +
             "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"461168601842738790" + std::to_string(i) +
             "\"\n\t\t\"totalsize\"\t\t\"1000202039296\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"426477711\"\n"
             "\t\t\t\"359320\"\t\t\"41239182103\"\n\t\t}\n\t}\n";
      Write(lib / "steamapps" / "appmanifest_359320.acf",
            "\"AppState\"\n{\n\t\"appid\"\t\t\"359320\"\n\t\"name\"\t\t\"Elite Dangerous\"\n\t\"StateFlags\"\t\t\"4\"\n"
            "\t\"installdir\"\t\t\"Moved "
            "Away\"\n\t\"SizeOnDisk\"\t\t\"41239182103\"\n\t\"buildid\"\t\t\"13822153\"\n}\n");
      fs::create_directories(lib / "steamapps" / "common");
    }
    Write(steam / "steamapps" / "libraryfolders.vdf", vdf + "}\n");
    manifests = root / "ProgramData" / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests";
    for (int i = 0; i < 200; ++i) {
      const bool ours = i % 2 == 0;
      const std::string name = ours ? "Elite Dangerous" : "Some Other Game " + std::to_string(i);
      std::string item =
          "{\n\t\"FormatVersion\": 0,\n\t\"bIsIncompleteInstall\": false,\n\t\"LaunchExecutable\": \"Game.exe\",\n"
          "\t\"ManifestLocation\": \"C:\\\\ProgramData/Epic/EpicGamesLauncher/Data/Manifests\",\n"
          "\t\"AppName\": \"App" +
          std::to_string(i) + "\",\n\t\"DisplayName\": \"" + name +
          "\",\n"
          "\t\"InstallLocation\": \"" +
          (root / ("EpicGame" + std::to_string(i))).string() +
          "\",\n"
          "\t\"InstallSize\": 37611522048,\n\t\"StagingLocation\": \"C:\\\\Games/.egstore/bps\"\n}\n";
      item.append(2048, ' ');  // the launcher's manifests run to a few kilobytes
      char guid[40];
      std::snprintf(guid, sizeof guid, "%032X.item", static_cast<unsigned>(i * 2654435761u));
      Write(manifests / guid, item);
    }
    os::SetEnvVar(L"HOME", Wide((root / "home").string()));
    os::SetEnvVar(L"ProgramData", Wide((root / "ProgramData").string()));
    os::SetEnvVar(L"IRU_VR_GAME_DIR", std::nullopt);
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Fixture& TheFixture() {
  static Fixture f;
  return f;
}

void BM_LocateGameDir(benchmark::State& state) {
  TheFixture();
  for (auto _ : state) benchmark::DoNotOptimize(LocateGameDir(L""));
}
BENCHMARK(BM_LocateGameDir);

// The same files, only read: the list, every library's manifest, every Epic manifest.
void BM_ReadSameFiles(benchmark::State& state) {
  const Fixture& f = TheFixture();
  for (auto _ : state) {
    std::size_t bytes = Slurp(f.steam / "steamapps" / "libraryfolders.vdf").size();
    for (const fs::path& lib : f.libraries) bytes += Slurp(lib / "steamapps" / "appmanifest_359320.acf").size();
    for (const auto& entry : fs::directory_iterator(f.manifests)) bytes += Slurp(entry.path()).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadSameFiles);

// The same reads through the product's own reader.
void BM_ReadSameFilesAsTheSearchDoes(benchmark::State& state) {
  const Fixture& f = TheFixture();
  for (auto _ : state) {
    std::size_t bytes = detail::ReadLauncherFile(Wide((f.steam / "steamapps" / "libraryfolders.vdf").string())).size();
    for (const fs::path& lib : f.libraries)
      bytes += detail::ReadLauncherFile(Wide((lib / "steamapps" / "appmanifest_359320.acf").string())).size();
    os::ForEachFile(Wide(f.manifests.string()), L"*.item", [&](const std::wstring& name) {
      bytes += detail::ReadLauncherFile(Wide((f.manifests).string()) + L"/" + name).size();
      return true;
    });
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadSameFilesAsTheSearchDoes);

// Where the search's time goes, piece by piece.
void BM_LibraryList(benchmark::State& state) {
  const std::string vdf = Slurp(TheFixture().steam / "steamapps" / "libraryfolders.vdf");
  for (auto _ : state) benchmark::DoNotOptimize(LibraryPathsFromVdf(vdf));
}
BENCHMARK(BM_LibraryList);

void BM_EpicManifestTexts(benchmark::State& state) {
  std::vector<std::string> items;
  for (const auto& entry : fs::directory_iterator(TheFixture().manifests)) items.push_back(Slurp(entry.path()));
  for (auto _ : state)
    for (const std::string& item : items) benchmark::DoNotOptimize(InstallLocationFromItem(item));
}
BENCHMARK(BM_EpicManifestTexts);

void BM_ShapeTest(benchmark::State& state) {
  const std::wstring dir = Wide((TheFixture().root / "missing").string());
  for (auto _ : state) benchmark::DoNotOptimize(LooksLikeGameDir(dir));
}
BENCHMARK(BM_ShapeTest);

void BM_FindProcess(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindProcess({L"EliteDangerous64.exe", L"EliteDangerous32.exe"}));
}
BENCHMARK(BM_FindProcess);

void BM_ProbeAll(benchmark::State& state) {
  const std::wstring home = Wide(TheFixture().root.string());
  for (auto _ : state) benchmark::DoNotOptimize(ProbeAll(home));
}
BENCHMARK(BM_ProbeAll);

}  // namespace

BENCHMARK_MAIN();
