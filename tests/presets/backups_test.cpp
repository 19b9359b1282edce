// SPDX-License-Identifier: MIT
#include "presets/backups.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"
#include "game_folder.h"
#include "platform/event_log.h"
#include "platform/paths.h"
#include "presets/install.h"
#include "sandbox.h"

namespace iruvr {
namespace {

using test::GameFolder;
using test::ScratchSource;
using test::W;

constexpr const char* kShipped = "<Root PresetName=\"T\" />\n";

// Three backups of one preset, the middle one holding what is installed now, and none of a second preset.
struct Fixture {
  GameFolder game = test::MakeGame(test::SandboxDir() / "game");
  ScratchSource source{"backed", kShipped}, other{"plain", kShipped};
  std::filesystem::path target = game.schemes / source.preset.file;
  std::string backup(const char* stamp) const { return source.preset.file + ".iru-backup-" + stamp; }
  Fixture() {
    test::WriteFile(target, "current edit");
    test::WriteFile(game.schemes / backup("20261219-083217"), "oldest edit");
    test::WriteFile(game.schemes / backup("20261219-093001"), "current edit");
    test::WriteFile(game.schemes / backup("20261219-093001-2"), kShipped);
    // Names that only look like ours.
    test::WriteFile(game.schemes / backup("garbage"), "x");
    test::WriteFile(game.schemes / backup("20261219-093001-0"), "x");
    test::WriteFile(game.schemes / backup("20261319-093001"), "x");
    test::MakeDir(game.schemes / backup("20261219-100000"));
    test::WriteFile(game.schemes / other.preset.file, kShipped);
  }
  std::vector<std::string> backups() const { return game.backupsOf(source.preset.file); }
};

TEST(ListBackups, NewestFirstWithTimeSizeAndWhatTheyEqual) {
  const Fixture f;
  const auto list = ListBackups(f.source.preset, f.game.dir());
  struct Row {
    const char* stamp;
    const char* time;
    std::uintmax_t size;
    bool current, shipped;
  };
  const Row rows[] = {{"20261219-093001-2", "2026-12-19 09:30:01", std::strlen(kShipped), false, true},
                      {"20261219-093001", "2026-12-19 09:30:01", 12, true, false},
                      {"20261219-083217", "2026-12-19 08:32:17", 11, false, false}};
  ASSERT_EQ(list.size(), std::size(rows));
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].name, Wide(f.backup(rows[i].stamp))) << i;
    EXPECT_EQ(BackupTimeText(list[i].when.time), rows[i].time) << i;
    EXPECT_EQ(list[i].size, rows[i].size) << i;
    EXPECT_EQ(list[i].sameAsCurrent, rows[i].current) << i;
    EXPECT_EQ(list[i].sameAsShipped, rows[i].shipped) << i;
  }
  EXPECT_TRUE(ListBackups(f.other.preset, f.game.dir()).empty());
}

TEST(RestoreBackup, PutsTheBytesBackAndKeepsWhatItReplaced) {
  const Fixture f;
  std::wstring message;
  const std::wstring oldest = Wide(f.backup("20261219-083217"));
  // "current edit" is held by a backup already: no new one.
  ASSERT_EQ(RestoreBackup(f.source.preset, f.game.dir(), oldest, message), kRestored);
  EXPECT_EQ(message, L"已用 2026-12-19 08:32:17 的备份恢复 " + Wide(f.source.preset.file));
  EXPECT_EQ(test::ReadFile(f.target), "oldest edit");
  EXPECT_EQ(test::ReadFile(f.game.schemes / oldest), "oldest edit") << "the backup restored from stays";
  EXPECT_EQ(f.backups().size(), 7u) << "the three and the four look-alikes: nothing new";

  // The replaced bytes are the oldest backup's: again nothing new, and a second restore changes nothing.
  ASSERT_EQ(RestoreBackup(f.source.preset, f.game.dir(), Wide(f.backup("20261219-093001-2")), message), kRestored);
  EXPECT_EQ(test::ReadFile(f.target), kShipped);
  EXPECT_EQ(ListBackups(f.source.preset, f.game.dir()).size(), 3u);
  EXPECT_EQ(RestoreBackup(f.source.preset, f.game.dir(), Wide(f.backup("20261219-093001-2")), message),
            kRestoreNoChange);

  // Bytes no backup holds are backed up first, so the restore can be undone.
  test::WriteFile(f.target, "a new edit");
  ASSERT_EQ(RestoreBackup(f.source.preset, f.game.dir(), oldest, message), kRestored);
  const auto list = ListBackups(f.source.preset, f.game.dir());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(test::ReadFile(os::FsPath(list.front().path)), "a new edit");
}

TEST(RestoreBackup, RefusesAnythingButAWholeBackupOfOurs) {
  const Fixture f;
  test::WriteFile(f.game.schemes / f.backup("20261219-110000"), std::string(kMaxBackupBytes + 1, 'x'));
  const std::wstring file = Wide(f.source.preset.file);
  struct Case {
    const char* name;
    std::wstring backup;
    std::wstring message;
  };
  const Case cases[] = {
      {"garbage stamp", Wide(f.backup("garbage")), L"不是 " + file + L" 的备份：" + Wide(f.backup("garbage"))},
      {"a folder of that name", Wide(f.backup("20261219-100000")),
       L"找不到该备份文件：" + W(f.game.schemes / f.backup("20261219-100000"))},
      {"climbs out", L"../" + Wide(f.backup("20261219-083217")),
       L"不是 " + file + L" 的备份：../" + Wide(f.backup("20261219-083217"))},
      {"another preset's name", Wide(f.other.preset.file + ".iru-backup-20261219-083217"),
       L"不是 " + file + L" 的备份：" + Wide(f.other.preset.file + ".iru-backup-20261219-083217")},
      {"missing", Wide(f.backup("20261219-120000")),
       L"找不到该备份文件：" + W(f.game.schemes / f.backup("20261219-120000"))},
      {"too large", Wide(f.backup("20261219-110000")),
       L"备份文件过大（超过 4 MB），未恢复：" + W(f.game.schemes / f.backup("20261219-110000"))},
  };
  for (const Case& c : cases) {
    std::wstring message;
    EXPECT_EQ(RestoreBackup(f.source.preset, f.game.dir(), c.backup, message), kRestoreRefused) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(test::ReadFile(f.target), "current edit") << c.name;
  }
  std::wstring message;
  EXPECT_EQ(RestoreBackup(f.source.preset, L"", Wide(f.backup("20261219-083217")), message), kRestoreNoGame);
  EXPECT_EQ(PresetOfBackup(L"../x.binds.iru-backup-20261219-083217"), nullptr);
}

// A run killed after its backup leaves the player's bytes whole there; the next run keeps no second copy.
TEST(InstallBindsPreset, MakesNoSecondBackupOfTheSameBytes) {
  const GameFolder game = test::MakeGame(test::SandboxDir() / "game");
  const ScratchSource source("dedupe", kShipped);
  const auto target = game.schemes / source.preset.file;
  test::WriteFile(target, "the pilot's edit");
  test::WriteFile(game.schemes / (source.preset.file + ".iru-backup-20261219-083217"), "the pilot's edit");
  std::wstring message;
  EXPECT_EQ(InstallBindsPreset(source.preset, game.dir(), message), kUpdated);
  EXPECT_EQ(test::ReadFile(target), kShipped);
  EXPECT_EQ(game.backupsOf(source.preset.file).size(), 1u);
}

// An empty file of a backup's name is what a run of an earlier version, killed between claiming the name and
// moving the whole file onto it, left on exFAT: it is no backup anywhere, and the next round removes it.
TEST(Backups, AnEmptyFileOfABackupNameIsNone) {
  const GameFolder game = test::MakeGame(test::SandboxDir() / "game");
  const ScratchSource source("claimed", kShipped);
  const auto target = game.schemes / source.preset.file;
  const auto name = [&](const char* stamp) { return source.preset.file + ".iru-backup-" + stamp; };
  test::WriteFile(target, "the pilot's edit");
  test::WriteFile(game.schemes / name("20261219-083217"), "the pilot's edit");
  test::WriteFile(game.schemes / name("20261219-093001"), "");
  const auto list = ListBackups(source.preset, game.dir());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, Wide(name("20261219-083217")));
  EXPECT_TRUE(NewestBackupHolds(source.preset, game.dir(), "the pilot's edit"));
  std::wstring message;
  EXPECT_EQ(RestoreBackup(source.preset, game.dir(), Wide(name("20261219-093001")), message), kRestoreRefused);
  EXPECT_EQ(message, L"备份文件是空的，未恢复：" + W(game.schemes / name("20261219-093001")));
  EXPECT_EQ(test::ReadFile(target), "the pilot's edit");
  // The install finds the pilot's bytes backed up already: no new backup, the target updated.
  EXPECT_EQ(InstallBindsPreset(source.preset, game.dir(), message), kUpdated);
  EXPECT_EQ(game.backupsOf(source.preset.file).size(), 2u);

  // The round's clean-up, for the shipped presets.
  const BindsPreset& shipped = BindsPresets().front();
  const auto empty = game.schemes / (shipped.file + ".iru-backup-20261219-093001");
  const auto whole = game.schemes / (shipped.file + ".iru-backup-20261219-093002");
  test::WriteFile(empty, "");
  test::WriteFile(whole, "kept");
  test::WriteFile(game.schemes / (shipped.file + ".iru-backup-garbage"), "");  // not a backup name
  const std::size_t before = LogRecent(1000).size();
  RemoveStrayTemporaries(game.dir());
  EXPECT_FALSE(std::filesystem::exists(empty));
  EXPECT_EQ(test::ReadFile(whole), "kept");
  EXPECT_TRUE(std::filesystem::exists(game.schemes / (shipped.file + ".iru-backup-garbage")));
  const auto lines = LogRecent(1000);
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back().text, "已清理中断的备份留下的空文件 1 个：" + test::Utf8Of(game.schemes));
}

// An empty file holds nothing to keep: it is replaced without a backup, which would be empty and so none.
TEST(InstallBindsPreset, MakesNoBackupOfAnEmptyFile) {
  const GameFolder game = test::MakeGame(test::SandboxDir() / "game");
  const ScratchSource source("emptied", kShipped);
  test::WriteFile(game.schemes / source.preset.file, "");
  std::wstring message;
  EXPECT_EQ(InstallBindsPreset(source.preset, game.dir(), message), kUpdated);
  EXPECT_EQ(test::ReadFile(game.schemes / source.preset.file), kShipped);
  EXPECT_TRUE(game.backupsOf(source.preset.file).empty());
}

}  // namespace
}  // namespace iruvr
