// SPDX-License-Identifier: MIT
// What one probe and one game search cost, each beside the floor it cannot go below: the process scans the
// probe needs, and reading the very files the search reads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "detect/game_locator.h"
#include "detect/locator_internal.h"
#include "detect/probes.h"
#include "game_folder.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "sandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace iruvr;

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
  fs::path root = test::SandboxDir();
  fs::path steam = test::MakeDir(root / "home" / ".local" / "share" / "Steam");
  fs::path manifests = test::PrepareEpicManifests();
  std::vector<fs::path> libraries;

  Fixture() {
    for (int i = 0; i < 16; ++i) {
      libraries.push_back(i == 0 ? steam : root / ("SteamLibrary" + std::to_string(i)));
      test::MakeSteamLibrary(libraries.back(), "Moved Away", test::Layout::none);
    }
    test::WriteFile(steam / "steamapps" / "libraryfolders.vdf", test::LibraryFoldersVdf(libraries));
    for (int i = 0; i < 200; ++i) {
      std::string item = test::EpicItem(root / ("EpicGame" + std::to_string(i)), i % 2 == 0);
      item.append(2048, ' ');  // the launcher's manifests run to a few kilobytes
      char guid[40];
      std::snprintf(guid, sizeof guid, "%032X.item", static_cast<unsigned>(i * 2654435761u));
      test::WriteFile(manifests / guid, item);
    }
    os::SetEnvVar(L"IRU_VR_GAME_DIR", std::nullopt);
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
