// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "fixture.h"
#include "game_folder.h"
#include "platform/event_log.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "presets/backup_name.h"
#include "presets/install.h"
#include "run_program.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::GameFolder;
using test::MakeGame;
using test::SandboxDir;
using test::ScratchSource;

// Tests installing a preset into a game's ControlSchemes folder: the result codes and messages,
// the backups of replaced files, and the clearing of leftover temporaries. Most tests build a game
// folder in the sandbox and a scratch source beside the test program, run the installer, then
// check the target's bytes, the backups and the strays. The recurring rule is that a failure
// leaves the player's file as it was and no partial file behind. These bytes are the usual source
// content.
constexpr const char* kBytes = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Root PresetName=\"T\" />\n";

// The system's number for "no such folder": errno ENOENT on Linux, ERROR_PATH_NOT_FOUND on Windows.
unsigned long PathNotFound() {
  return test::OnWindows() ? 3 : 2;
}

// A file cannot take the place of a folder: EISDIR on Linux, ERROR_ACCESS_DENIED on Windows.
unsigned long IsAFolder() {
  return test::OnWindows() ? 5 : 21;
}

std::wstring W(const std::filesystem::path& p) {
  return test::W(p);
}

// Fills the message with old text first, so an outcome that forgets to set it, or appends to it,
// shows up in the comparison.
int Install(const BindsPreset& p, const std::wstring& game, std::wstring& message) {
  message = L"stale text that must go";
  return InstallBindsPreset(p, game, message);
}

TEST(InstallBindsPreset, ReportsEachOutcomeWithItsMessage) {
  struct Case {
    const char* name;
    // Gets a fresh game and source, arranges the situation, and returns the folder handed to the
    // installer, which need not be the game's.
    std::function<std::wstring(const GameFolder&, const ScratchSource&)> prepare;  // returns the game folder
    int code;
    std::function<std::wstring(const GameFolder&, const ScratchSource&)> message;
  };
  const auto target = [](const GameFolder& g, const ScratchSource& s) { return g.schemes / s.preset.file; };
  const Case cases[] = {
      {"fresh install", [](auto& g, auto&) { return g.dir(); }, kInstalled,
       [](auto&, auto&) { return std::wstring(L"测试预设 已安装到游戏 ControlSchemes"); }},
      {"identical target",
       [&](auto& g, auto& s) {
         test::WriteFile(target(g, s), kBytes);
         return g.dir();
       },
       kAlreadyCurrent, [](auto&, auto&) { return std::wstring(L"测试预设 已是最新，无需重复安装"); }},
      {"different target",
       [&](auto& g, auto& s) {
         test::WriteFile(target(g, s), "old");
         return g.dir();
       },
       kUpdated,
       [](auto&, auto& s) { return L"测试预设 已更新，旧文件备份为 " + Wide(s.preset.file) + L".iru-backup-*"; }},
      {"no game folder", [](auto&, auto&) { return std::wstring(); }, kNoControlSchemes,
       [](auto&, auto&) { return std::wstring(L"未定位到游戏目录或 ControlSchemes 不存在"); }},
      {"folder without the game", [](auto&, auto&) { return W(test::MakeDir(test::SandboxDir() / "empty")); },
       kNoControlSchemes, [](auto&, auto&) { return std::wstring(L"未定位到游戏目录或 ControlSchemes 不存在"); }},
      {"source missing",
       [&](auto& g, auto& s) {
         std::filesystem::remove(s.path);
         // The target already holds the right bytes, which shows that a missing source is reported
         // before the target is compared.
         test::WriteFile(target(g, s), kBytes);
         return g.dir();
       },
       kSourceMissing, [](auto&, auto& s) { return L"缺少预设源文件：" + W(s.path); }},
      {"source is a folder",
       [](auto& g, auto& s) {
         // The folder takes the source's exact name. It stays empty, so the source's destructor
         // can still remove it.
         std::filesystem::remove(s.path);
         test::MakeDir(s.path);
         return g.dir();
       },
       kSourceMissing, [](auto&, auto& s) { return L"缺少预设源文件：" + W(s.path); }},
      {"ControlSchemes missing",
       [](auto& g, auto&) {
         // The game folder is still recognised without ControlSchemes, so the result is a failed
         // copy and not kNoControlSchemes, although the message of that code mentions the folder
         // too.
         std::filesystem::remove(g.schemes);
         return g.dir();
       },
       kCopyFailed,
       [&](auto& g, auto& s) {
         return L"写入失败（错误码 " + std::to_wstring(PathNotFound()) + L"）：" + W(target(g, s));
       }},
      // The new file is written whole and only its last step fails: that step's number, and it is cleared away.
      {"a folder where the target goes",
       [&](auto& g, auto& s) {
         test::MakeDir(target(g, s));
         return g.dir();
       },
       kCopyFailed,
       [&](auto& g, auto& s) {
         return L"写入失败（错误码 " + std::to_wstring(IsAFolder()) + L"）：" + W(target(g, s));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one sandbox, so each gets a game folder named after itself; otherwise the
    // target of one case would be found by the next.
    const GameFolder game = MakeGame(SandboxDir() / ("game-" + std::string(c.name)));
    // The same file name serves all the cases: the destructor removes it at the end of a pass and
    // the next pass writes it anew.
    const ScratchSource source("outcome.binds", kBytes);
    const std::wstring dir = c.prepare(game, source);
    std::wstring message;
    EXPECT_EQ(Install(source.preset, dir, message), c.code);
    EXPECT_EQ(Utf8(message), Utf8(c.message(game, source)));
    // Relies on the order of the codes: kInstalled, kAlreadyCurrent and kUpdated lie below
    // kNoControlSchemes, the failures from there on. A new success code placed higher would be
    // checked as a failure.
    if (c.code < kNoControlSchemes) {
      EXPECT_EQ(test::ReadFile(target(game, source)), kBytes);
      EXPECT_TRUE(IsBindsPresetInstalled(source.preset, dir));
    } else {
      EXPECT_FALSE(IsBindsPresetInstalled(source.preset, dir));
    }
    // One case has removed the folder, so there is nothing to list in it.
    if (std::filesystem::is_directory(game.schemes)) {
      // Only an update replaces existing bytes, so it alone leaves a backup; the other outcomes
      // must leave none.
      EXPECT_EQ(game.backupsOf(source.preset.file).size(), c.code == kUpdated ? 1u : 0u);
      EXPECT_EQ(game.strays(source.preset.file), std::vector<std::string>{});
    }
  }
}

TEST(InstallBindsPreset, BacksUpOnceAndThenFindsItCurrent) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const ScratchSource source("twice.binds", kBytes);
  const auto target = game.schemes / source.preset.file;
  std::wstring message;
  EXPECT_EQ(Install(source.preset, game.dir(), message), kInstalled);
  // The second run finds equal bytes and must not touch anything, so there is still no backup
  // after it.
  EXPECT_EQ(Install(source.preset, game.dir(), message), kAlreadyCurrent);
  EXPECT_TRUE(game.backupsOf(source.preset.file).empty());

  std::string changed = kBytes;
  // The last character is the newline, so this turns the closing > into X. The length stays the
  // same, and a comparison by size alone would miss the change.
  changed[changed.size() - 2] = 'X';  // one byte differs
  test::WriteFile(target, changed);
  EXPECT_FALSE(IsBindsPresetInstalled(source.preset, game.dir()));
  EXPECT_EQ(Install(source.preset, game.dir(), message), kUpdated);
  EXPECT_TRUE(Utf8(message).ends_with(".iru-backup-*")) << Utf8(message);
  EXPECT_EQ(Install(source.preset, game.dir(), message), kAlreadyCurrent);

  const auto backups = game.backupsOf(source.preset.file);
  ASSERT_EQ(backups.size(), 1u);
  // Cuts off the preset's file name and the fixed middle part, leaving the time stamp.
  const std::string stamp = backups[0].substr(source.preset.file.size() + std::string(".iru-backup-").size());
  // Eight digits, a dash and six digits, as in 20261219-083217. A counter such as -2 would make it
  // longer, but the first backup of a second carries none.
  ASSERT_EQ(stamp.size(), 15u) << stamp;
  for (std::size_t i = 0; i < stamp.size(); ++i)
    EXPECT_TRUE(i == 8 ? stamp[i] == '-' : std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
  // The backup must hold the edited bytes and not the new ones, so it has to be taken before the
  // target is replaced.
  EXPECT_EQ(test::ReadFile(game.schemes / backups[0]), changed);
  EXPECT_EQ(test::ReadFile(target), kBytes);
}

TEST(InstallBindsPreset, KeepsEveryBackupOfQuickUpdates) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const ScratchSource source("quick.binds", kBytes);
  const auto target = game.schemes / source.preset.file;
  std::wstring message;
  // The texts differ on purpose: bytes that a backup already holds are not backed up again, so
  // equal ones would leave fewer than three.
  for (const char* old : {"first old", "second old", "third old"}) {
    test::WriteFile(target, old);
    ASSERT_EQ(Install(source.preset, game.dir(), message), kUpdated);
  }
  // The three updates mostly fall into one second; however the clock ticks, no backup replaces another.
  std::vector<std::string> contents;
  for (const auto& b : game.backupsOf(source.preset.file)) contents.push_back(test::ReadFile(game.schemes / b));
  // Sorted because the test is about which contents survive, not about the order in which the
  // names are listed.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first old", "second old", "third old"}));
}

TEST(FreeBackupPath, CountsPastNamesAlreadyTaken) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const std::wstring target = W(game.schemes / "a.binds");
  // Year, month, day, hour, minute, second. The single digits show the zero padding: 3, 9 and 7,
  // 5, 1 become 0309-070501.
  const os::LocalTime t{2024, 3, 9, 7, 5, 1};
  const std::wstring base = target + L".iru-backup-20240309-070501";
  EXPECT_EQ(FreeBackupPath(target, t), base);
  test::WriteFile(os::FsPath(base), "1");
  // Counting starts at 2, the plain name being the first; there is no -1.
  EXPECT_EQ(FreeBackupPath(target, t), base + L"-2");
  test::MakeDir(os::FsPath(base + L"-2"));  // a folder takes the name too
  EXPECT_EQ(FreeBackupPath(target, t), base + L"-3");
}

TEST(InstallBindsPreset, ABackupThatCannotBeMadeLeavesTheTargetAlone) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  // The target's name is legal, its backup's is longer than a file name may be.
  const std::size_t length = 235;  // of 255 bytes at most; the backup adds 27
  // Measures the fixed part of the scratch name, ".binds" included, and fills the rest with n up
  // to exactly 235. With the 12 characters of ".iru-backup-" and a 15 character stamp, the
  // backup's name comes to 262.
  const ScratchSource source(std::string(length - test::ScratchName(".binds").size(), 'n') + ".binds", kBytes);
  // Fatal, because with another length the backup's name might fit and the test would check
  // nothing.
  ASSERT_EQ(source.preset.file.size(), length);
  const auto target = game.schemes / source.preset.file;
  test::WriteFile(target, "the player's own");
  std::wstring message;
  EXPECT_EQ(Install(source.preset, game.dir(), message), kCopyFailed);
  const std::string prefix = "备份旧文件失败：" + Utf8(W(target)) + ".iru-backup-";
  EXPECT_EQ(Utf8(message).rfind(prefix, 0), 0u) << Utf8(message);
  // The time of the attempt is not known here, so the stamp is checked by its 15 characters only.
  EXPECT_EQ(Utf8(message).size(), prefix.size() + 15);
  // The backup comes before the replacement, so its failure has to stop the install while the old
  // file is still whole.
  EXPECT_EQ(test::ReadFile(target), "the player's own");
  EXPECT_EQ(game.backupsOf(source.preset.file), std::vector<std::string>{});
  EXPECT_EQ(game.strays(source.preset.file), std::vector<std::string>{});
}

TEST(InstallBindsPreset, AnUnreadableTargetCountsAsDifferent) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  // The source is empty on purpose: a failed read mistaken for empty content would make the two
  // files look equal.
  const ScratchSource source("locked.binds", "");
  const auto target = game.schemes / source.preset.file;
  const test::UnreadableFile held(target);
  // The file has to be visible to the program; otherwise this would turn into a fresh install with
  // no old file to back up.
  ASSERT_TRUE(FileExists(W(target)));
  // Empty source, unreadable target: never the same bytes.
  EXPECT_FALSE(IsBindsPresetInstalled(source.preset, game.dir()));
  std::wstring message;
  // Counting as different, the target needs a backup first, and that is the step that fails. The
  // message therefore speaks of the backup and not of the write.
  EXPECT_EQ(Install(source.preset, game.dir(), message), kCopyFailed);
  EXPECT_EQ(Utf8(message).rfind("备份旧文件失败：" + Utf8(W(target)) + ".iru-backup-", 0), 0u) << Utf8(message);
}

// Taken for empty content it would install an empty preset, which the game then lists.
TEST(InstallBindsPreset, AnUnreadableSourceIsNeverInstalled) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const ScratchSource source("unreadable.binds", kBytes);
  // Makes room for the unreadable file that takes the same path on the next line.
  std::filesystem::remove(source.path);
  const test::UnreadableFile held(source.path);
  ASSERT_TRUE(FileExists(W(source.path)));
  // Opening it fails: ENXIO for a socket on Linux, ERROR_SHARING_VIOLATION on Windows.
  const unsigned long refused = test::OnWindows() ? 32 : 6;
  std::wstring message;
  // The source exists, so this is a failed copy and not kSourceMissing. The number in the message
  // comes from opening the source, while the path it names is the target.
  EXPECT_EQ(Install(source.preset, game.dir(), message), kCopyFailed);
  EXPECT_EQ(Utf8(message),
            "写入失败（错误码 " + std::to_string(refused) + "）：" + Utf8(W(game.schemes / source.preset.file)));
  // Neither a target nor a temporary may be left, since the source cannot be read in the first
  // place.
  EXPECT_TRUE(std::filesystem::is_empty(game.schemes));
}

TEST(InstallBindsPreset, EmptySourceAndEmptyTargetAreTheSame) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const ScratchSource source("empty.binds", "");
  test::WriteFile(game.schemes / source.preset.file, "");
  // Equal by content, though there is none: an empty file that can be read differs from one that
  // cannot, which never matches.
  EXPECT_TRUE(IsBindsPresetInstalled(source.preset, game.dir()));
  std::wstring message;
  EXPECT_EQ(Install(source.preset, game.dir(), message), kAlreadyCurrent);
}

TEST(InstallBindsPreset, PresetsSharingAFileShareTheirState) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const ScratchSource source("shared.binds", kBytes, "甲");
  // Copies the plain preset and not the ScratchSource, so both names point to one file that is
  // removed once.
  BindsPreset other = source.preset;
  other.name = "乙";
  std::wstring message;
  // Installed under one name and then found under the other: the state hangs on the file, and only
  // the message uses the name of the preset passed in.
  EXPECT_EQ(Install(other, game.dir(), message), kInstalled);
  EXPECT_TRUE(IsBindsPresetInstalled(source.preset, game.dir()));
  EXPECT_TRUE(IsBindsPresetInstalled(other, game.dir()));
  EXPECT_EQ(Install(source.preset, game.dir(), message), kAlreadyCurrent);
  EXPECT_EQ(Utf8(message), "甲 已是最新，无需重复安装");
}

TEST(InstallBindsPreset, JoinsARelativeSubPathOnBothSides) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  // The slash makes the scratch name a folder and a file inside it, both under the sources folder
  // and under ControlSchemes.
  const ScratchSource source("dir/inner.binds", kBytes);
  const auto target = game.schemes / os::FsPath(Wide(source.preset.file));
  std::wstring message;
  // The installer does not create the missing folder below ControlSchemes; the copy fails until
  // the test makes it.
  EXPECT_EQ(Install(source.preset, game.dir(), message), kCopyFailed);
  EXPECT_EQ(Utf8(message), "写入失败（错误码 " + std::to_string(PathNotFound()) + "）：" +
                               Utf8(PathJoin(W(game.schemes), Wide(source.preset.file))));
  test::MakeDir(target.parent_path());
  EXPECT_EQ(Install(source.preset, game.dir(), message), kInstalled);
  EXPECT_EQ(test::ReadFile(target), kBytes);
  EXPECT_TRUE(IsBindsPresetInstalled(source.preset, game.dir()));
  // The source's destructor removes only the file, so the folder beside the shipped presets has to
  // be cleared here. The destructor then finds nothing, which it tolerates.
  std::filesystem::remove_all(source.path.parent_path());
}

TEST(IsBindsPresetInstalled, NeedsBothFilesWithTheSameBytes) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  const ScratchSource source("status.binds", kBytes);
  const auto target = game.schemes / source.preset.file;
  EXPECT_FALSE(IsBindsPresetInstalled(source.preset, game.dir()));
  // The file starts with all the right bytes and has one more, so comparing only as far as the
  // source reaches would wrongly accept it.
  test::WriteFile(target, std::string(kBytes) + " ");
  EXPECT_FALSE(IsBindsPresetInstalled(source.preset, game.dir()));
  test::WriteFile(target, kBytes);
  EXPECT_TRUE(IsBindsPresetInstalled(source.preset, game.dir()));
  EXPECT_FALSE(IsBindsPresetInstalled(source.preset, L""));
  std::filesystem::remove(source.path);  // a missing source never counts, whatever the game holds
  EXPECT_FALSE(IsBindsPresetInstalled(source.preset, game.dir()));
}

// A run killed between writing its temporary and renaming it leaves the file; the next install removes it when
// its run is gone, and leaves everything else alone.
TEST(RemoveStrayTemporaries, RemovesOnlyTheTemporariesOfRunsThatAreGone) {
  const GameFolder game = MakeGame(SandboxDir() / "game");
  unsigned dead = 0;
  {
    // Yields the id of a process that did exist: the program is started, its id is noted, and
    // leaving the block ends it long before its 30 seconds are over.
    test::RunningProgram ended(test::TestProgram(L"presets_probe"),
                               {test::Utf8Of(test::SandboxDir() / "out1"), "sleep", "30"});
    ASSERT_NE(ended.pid(), 0u);
    dead = ended.pid();
  }
  // Fatal, since with the process still running its files would rightly be kept and the checks
  // below would mean nothing.
  ASSERT_FALSE(os::ProcessAlive(dead));
  // Has to outlive the clean-up below, because its file is kept only while the process runs.
  test::RunningProgram live(test::TestProgram(L"presets_probe"),
                            {test::Utf8Of(test::SandboxDir() / "out2"), "sleep", "30"});
  ASSERT_TRUE(os::ProcessAlive(live.pid()));
  // Process id, then a counter: for id 4321 and counter 27 the name is .iru-vr-4321-27.tmp.
  const auto tmp = [](unsigned pid, int n) {
    return ".iru-vr-" + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
  };
  const std::vector<std::string> gone = {tmp(dead, 1), tmp(dead, 27)};
  const std::vector<std::string> kept = {
      tmp(live.pid(), 1),                          // a live run's
      tmp(os::ProcessId(), 2),                     // this run's own
      ".iru-vr-" + std::to_string(dead) + ".tmp",  // not a name of ours
      ".iru-vr-x-1.tmp",
      tmp(dead, 3) + ".binds",
      "IRU-VR.binds",
      "IRU-VR.binds.iru-backup-20261219-083217",
  };
  for (const auto& name : gone) test::WriteFile(game.schemes / name, "partial");
  for (const auto& name : kept) test::WriteFile(game.schemes / name, "keep");
  test::MakeDir(game.schemes / tmp(dead, 4));  // a folder is never ours
  // Taken after the set-up, so the single line expected below can only come from the clean-up.
  const std::size_t before = LogRecent(1000).size();

  RemoveStrayTemporaries(game.dir());
  for (const auto& name : gone) EXPECT_FALSE(std::filesystem::exists(game.schemes / name)) << name;
  // Reading the content back also shows that the kept files were not emptied or rewritten.
  for (const auto& name : kept) EXPECT_EQ(test::ReadFile(game.schemes / name), "keep") << name;
  EXPECT_TRUE(std::filesystem::is_directory(game.schemes / tmp(dead, 4)));
  const auto lines = LogRecent(1000);
  ASSERT_EQ(lines.size(), before + 1);
  // The count covers the two removed files; the folder with a matching name is not included.
  EXPECT_EQ(lines.back().text, "已清理中断的安装留下的临时文件 2 个：" + test::Utf8Of(game.schemes));

  RemoveStrayTemporaries(game.dir());  // nothing left to say
  EXPECT_EQ(LogRecent(1000).size(), before + 1);
}

}  // namespace
}  // namespace iruvr
