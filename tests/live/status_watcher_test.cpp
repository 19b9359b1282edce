// SPDX-License-Identifier: MIT
// The watcher against a Status.json in the sandbox that a test rewrites as the game would: the state it shows
// at each tick, how often it read the file, and the log lines it wrote.
#include "live/status_watcher.h"

#include <gtest/gtest.h>

#include <functional>

#include "live/status_decode.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "sandbox.h"
#include "status_file.h"

namespace iruvr {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using test::W;

constexpr std::uint32_t kShip = 1u << 24, kSrv = 1u << 26, kOnFoot = 1u << 0;
constexpr int kSystemMap = 7;

using Lines = std::vector<std::pair<LogLevel, std::string>>;

// A game that started ten minutes ago and its journal folder, named as IRU_VR_JOURNAL_DIR would name it.
struct Rig {
  fs::path folder = test::MakeDir(test::SandboxDir() / u8"日志 Journal");
  fs::path file = folder / "Status.json";
  std::int64_t start = UtcNow() - 600;
  ProcessMatch game{true, 4242};
  StatusWatcher watcher;
  std::chrono::steady_clock::time_point now{};
  int writes = 0;

  Rig() {
    Watch(watcher, {W(folder), L"环境变量"});
    watcher.processStart = [this](std::uint32_t pid) {
      return pid == game.pid ? std::optional<std::int64_t>(start) : std::nullopt;
    };
  }
  // The game rewrites the file in place; every write gets a time of its own, as the game's do a second apart.
  void Write(const std::string& text) {
    test::WriteFile(file, text);
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
  }
  bool Tick() {
    now += std::chrono::seconds(1);
    return Poll(watcher, game, now);
  }
  std::string Shown() const { return LiveViewText(watcher.view); }
};

Lines LinesSince(std::size_t from) {
  Lines out;
  const auto all = LogRecent(10000);
  for (std::size_t i = from; i < all.size(); ++i) out.emplace_back(all[i].level, all[i].text);
  return out;
}

struct Step {
  const char* what;
  std::function<void(Rig&)> act;
  std::string shown;    // LiveViewText after the tick
  std::uint64_t reads;  // reads so far
  Lines lines;          // logged at this tick
};

void RunSteps(Rig& rig, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    step.act(rig);
    const std::size_t before = LogRecent(10000).size();
    rig.Tick();
    EXPECT_EQ(rig.Shown(), step.shown) << step.what;
    EXPECT_EQ(rig.watcher.reads, step.reads) << step.what;
    EXPECT_EQ(LinesSince(before), step.lines) << step.what;
  }
}

const auto kNothing = [](Rig&) {};

TEST(StatusWatcher, FollowsTheFileThroughTheGamesRewrites) {
  Rig rig;
  const std::int64_t now = UtcNow();
  const std::string ship = test::StatusJson(now, kShip);
  const std::string srvMap = test::StatusJson(now, kSrv, 0, kSystemMap);
  const std::string onFoot = test::StatusJson(now, 0, kOnFoot);
  const std::string music = "{ \"timestamp\":\"" + test::UtcText(now) + "\", \"event\":\"Music\" }";
  RunSteps(rig,
           {
               {"no file yet", kNothing, "无（游戏日志目录中没有 Status.json）", 0, {}},
               {"the game writes", [&](Rig& r) { r.Write(ship); }, "飞船", 1, {{LogLevel::info, "游戏状态：飞船"}}},
               {"nothing changed", kNothing, "飞船", 1, {}},
               {"still nothing", kNothing, "飞船", 1, {}},
               {"SRV on the system map",
                [&](Rig& r) { r.Write(srvMap); },
                "SRV · 星系地图",
                2,
                {{LogLevel::info, "游戏状态：SRV · 星系地图"}}},
               {"emptied for the next write", [&](Rig& r) { r.Write(""); }, "SRV · 星系地图", 3, {}},
               {"half written", [&](Rig& r) { r.Write(ship.substr(0, ship.size() / 2)); }, "SRV · 星系地图", 4, {}},
               {"something else than the state",
                [&](Rig& r) { r.Write(music); },
                "SRV · 星系地图（Status.json 的 event 不是 Status）",
                5,
                {{LogLevel::warning, "游戏状态：SRV · 星系地图（Status.json 的 event 不是 Status）"}}},
               {"the same again",
                [&](Rig& r) { r.Write(music); },
                "SRV · 星系地图（Status.json 的 event 不是 Status）",
                6,
                {}},
               {"whole again", [&](Rig& r) { r.Write(onFoot); }, "步行", 7, {{LogLevel::info, "游戏状态：步行"}}},
               {"deleted",
                [&](Rig& r) { fs::remove(r.file); },
                "无（游戏日志目录中没有 Status.json）",
                7,
                {{LogLevel::info, "游戏状态：无（游戏日志目录中没有 Status.json）"}}},
               {"made again, the same bytes",
                [&](Rig& r) { test::WriteFile(r.file, onFoot); },
                "步行",
                8,
                {{LogLevel::info, "游戏状态：步行"}}},
               {"flags change, the part does not",
                [&](Rig& r) { r.Write(test::StatusJson(now, 0, kOnFoot | (1u << 4))); },
                "步行",
                9,
                {}},
           });
}

TEST(StatusWatcher, ReadsOnlyWhenTheSizeOrTheTimeChanged) {
  Rig rig;
  rig.Write(test::StatusJson(UtcNow(), kShip));
  EXPECT_TRUE(rig.Tick());
  EXPECT_EQ(rig.watcher.reads, 1u);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(rig.Tick());
  EXPECT_EQ(rig.watcher.reads, 1u) << "no change, no read";

  // The same size with another time, then another size with the old time: each is a change.
  const auto time = fs::last_write_time(rig.file);
  fs::last_write_time(rig.file, time - std::chrono::hours(1));
  rig.Tick();
  EXPECT_EQ(rig.watcher.reads, 2u);
  test::WriteFile(rig.file, test::StatusJson(UtcNow(), kShip) + " ");
  fs::last_write_time(rig.file, time - std::chrono::hours(1));
  rig.Tick();
  EXPECT_EQ(rig.watcher.reads, 3u);

  // A tick sooner than 0.9 s after the last looks at nothing; one a tenth early does.
  rig.Write(test::StatusJson(UtcNow(), kSrv));
  rig.now += milliseconds(500);
  EXPECT_FALSE(Poll(rig.watcher, rig.game, rig.now));
  EXPECT_EQ(rig.watcher.reads, 3u);
  rig.now += milliseconds(400);
  EXPECT_TRUE(Poll(rig.watcher, rig.game, rig.now));
  EXPECT_EQ(rig.watcher.reads, 4u);
  EXPECT_EQ(rig.Shown(), "SRV");
}

TEST(StatusWatcher, AFileOfAnEarlierRunIsNoLiveState) {
  Rig rig;
  const std::size_t before = LogRecent(10000).size();
  rig.Write(test::StatusJson(rig.start - 2, kShip));
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "无（Status.json 早于本次游戏启动）");
  EXPECT_FALSE(rig.watcher.view.problem) << "the game has only not written yet";
  // Whole seconds both: a second before the start still counts as this run's.
  rig.Write(test::StatusJson(rig.start - 1, kShip));
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "飞船");

  // The game restarts: the file it left is judged again, against the new run, without a change.
  rig.start = UtcNow() + 5;
  rig.game.pid = 4343;
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "无（Status.json 早于本次游戏启动）");
  EXPECT_EQ(rig.watcher.reads, 3u);
  EXPECT_EQ(LinesSince(before), (Lines{{LogLevel::info, "游戏状态：飞船"},
                                       {LogLevel::info, "游戏状态：无（Status.json 早于本次游戏启动）"}}));

  // A start the system does not tell is the moment the process was first seen: no earlier file passes.
  rig.watcher.processStart = [](std::uint32_t) { return std::optional<std::int64_t>(); };
  rig.game.pid = 4444;
  rig.Write(test::StatusJson(UtcNow() - 60, kShip));
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "无（Status.json 早于本次游戏启动）");
}

TEST(StatusWatcher, AFileAheadOfTheClockIsNoLiveStateUntilTheClockPassesIt) {
  Rig rig;
  std::int64_t clock = UtcNow();
  rig.watcher.utcNow = [&clock] { return clock; };
  rig.Write(test::StatusJson(clock + 3600, kShip));
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "无（Status.json 的时间晚于系统时钟）");
  EXPECT_TRUE(rig.watcher.view.problem);
  clock += 3600;
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "飞船");
  EXPECT_EQ(rig.watcher.reads, 1u) << "judged again, not read again";
  rig.Write(test::StatusJson(clock + 30, kSrv));  // a clock a little behind the game's is no fault
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "SRV");
}

TEST(StatusWatcher, WithoutTheGameThereIsNoStateAndNothingIsRead) {
  Rig rig;
  rig.game = {false, 0};
  rig.Write(test::StatusJson(UtcNow(), kShip));
  const std::size_t before = LogRecent(10000).size();
  EXPECT_TRUE(rig.Tick());
  EXPECT_EQ(rig.Shown(), "无（游戏未运行）");
  EXPECT_EQ(rig.watcher.reads, 0u);
  rig.game = {true, 4242};
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "飞船");
  rig.game = {false, 0};
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "无（游戏未运行）");
  EXPECT_EQ(rig.watcher.reads, 1u);
  EXPECT_EQ(LinesSince(before),
            (Lines{{LogLevel::info, "游戏状态：飞船"}, {LogLevel::info, "游戏状态：无（游戏未运行）"}}));
}

// Each broken place is a state of its own with one warning however many ticks it lasts, and mending it is seen.
TEST(StatusWatcher, BrokenPlacesAreClearStatesWithOneWarningEach) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> breakIt, mend;
    std::string shown;
  };
  const std::string folder = Utf8(W(test::SandboxDir() / u8"日志 Journal"));
  const std::string file = Utf8(W(test::SandboxDir() / u8"日志 Journal" / "Status.json"));
  const Case cases[] = {
      {"Status.json is a folder", [](Rig& r) { test::MakeDir(r.file); }, [](Rig& r) { fs::remove(r.file); },
       "无（Status.json 是一个文件夹：" + file + "）"},
      {"the journal folder is a file",
       [](Rig& r) {
         fs::remove_all(r.folder);
         test::WriteFile(r.folder, "x");
       },
       [](Rig& r) {
         fs::remove(r.folder);
         test::MakeDir(r.folder);
       },
       "无（游戏日志目录是一个文件：" + folder + "）"},
      {"the journal folder is missing", [](Rig& r) { fs::remove_all(r.folder); },
       [](Rig& r) { test::MakeDir(r.folder); }, "无（游戏日志目录不存在：" + folder + "）"},
      {"no journal folder was found", [](Rig& r) { Watch(r.watcher, {}); },
       [](Rig& r) {
         Watch(r.watcher, {W(r.folder), L"环境变量"});
       },
       "无（未找到游戏日志目录（可设置 IRU_VR_JOURNAL_DIR））"},
      {"a 50 MB file",
       [](Rig& r) {
         test::WriteFile(r.file, "{");
         fs::resize_file(r.file, 50u << 20);
       },
       [](Rig& r) { fs::remove(r.file); }, "无（Status.json 过大（超过 64 KB），已忽略）"},
  };
  for (const Case& c : cases) {
    Rig rig;
    fs::remove_all(rig.folder);
    test::MakeDir(rig.folder);
    rig.Tick();
    const std::size_t before = LogRecent(10000).size();
    c.breakIt(rig);
    for (int i = 0; i < 3; ++i) rig.Tick();
    EXPECT_EQ(rig.Shown(), c.shown) << c.name;
    EXPECT_TRUE(rig.watcher.view.problem) << c.name;
    EXPECT_EQ(LinesSince(before), (Lines{{LogLevel::warning, "游戏状态：" + c.shown}})) << c.name;
    EXPECT_LE(rig.watcher.reads, 1u) << c.name;

    c.mend(rig);
    rig.Write(test::StatusJson(UtcNow(), kShip));
    rig.Tick();
    EXPECT_EQ(rig.Shown(), "飞船") << c.name;
    EXPECT_FALSE(rig.watcher.view.problem) << c.name;
  }
}

TEST(StatusWatcher, AnotherFolderForgetsTheOldOnesState) {
  Rig rig;
  rig.Write(test::StatusJson(UtcNow(), kShip));
  rig.Tick();
  const auto other = test::MakeDir(test::SandboxDir() / "other");
  Watch(rig.watcher, {W(other), L"Proton 前缀"});
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "无（游戏日志目录中没有 Status.json）");
  Watch(rig.watcher, {W(rig.folder), L"环境变量"});
  rig.Tick();
  EXPECT_EQ(rig.Shown(), "飞船");
  EXPECT_EQ(rig.watcher.reads, 2u) << "the file is read again: it may have changed meanwhile";
}

}  // namespace
}  // namespace iruvr
