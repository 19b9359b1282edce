// SPDX-License-Identifier: MIT
// Every shape of .binds file the game reads, read as the game reads it; the files the reader must refuse.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "keymap/binds_reader.h"
#include "sandbox.h"

namespace iruvr::keymap {
namespace {

// Feeds .binds content to the reader and compares what comes back as plain text. Bytes come from
// Fixture or Wrapped, ParseBinds turns them into a BindsFile, and Described flattens its bindings
// into lines that the table of cases can state directly. Accepted files are judged by those lines
// and by the count of unreadable slots, refused ones by their fault, sentence and detail. The last
// test goes through ReadBinds instead, to cover opening a file and its size on disk.
QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(IRUVR_KEYMAP_FIXTURES "/") + QString::fromUtf8(name));
  // ASSERT_TRUE works only in functions that return void, so a fixture that fails to open is
  // reported here and the case goes on with empty bytes.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// One command in a file shaped as the game writes it.
QByteArray Wrapped(const char* command) {
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Root PresetName=\"T\" MajorVersion=\"4\" "
             "MinorVersion=\"0\">\r\n<KeyboardLayout>en-US</KeyboardLayout>\r\n") +
         command + "\r\n</Root>\r\n";
}

QString InputText(const Input& in) {
  QString text = in.device;
  // A negative index means the slot gave none. Index 0 is a real one and is written out, so
  // 231D0200#0 stays distinct from a device without an index.
  if (in.deviceIndex >= 0) text += u'#' + QString::number(in.deviceIndex);
  return text + u':' + in.key;
}

// "Command Keyboard:Key_LeftAlt + Keyboard:Key_A hold": everything the reader keeps of a binding.
std::vector<std::string> Described(const BindsFile& file) {
  std::vector<std::string> out;
  for (const Binding& b : file.bindings) {
    QStringList inputs;
    // Modifiers go before the main input, in the order the reader stored them, so a swapped pair
    // shows up as a different line.
    for (const Input& m : b.modifiers) inputs << InputText(m);
    inputs << InputText(b.input);
    QString text = b.command + u' ' + inputs.join(QStringLiteral(" + "));
    // The flags are appended in this fixed order whatever their order in the file. A command with
    // ToggleOn before Hold is still expected to end in "hold toggle".
    if (b.axis) text += QStringLiteral(" axis");
    if (b.inverted) text += QStringLiteral(" inverted");
    if (b.hold) text += QStringLiteral(" hold");
    if (b.toggle) text += QStringLiteral(" toggle");
    out.push_back(text.toStdString());
  }
  return out;
}

using Lines = std::vector<std::string>;

// One row of the table: a file's bytes, the lines Described must give for it in the same order,
// and how many slots must be counted as unreadable.
struct ReadCase {
  const char* name;
  QByteArray bytes;
  Lines bindings;
  // Slots that are merely unbound, with {NoDevice} or an empty key, add nothing here. Half a key
  // does: Neg_, Pos_ and Key_ in one case make 3.
  int unreadable;
};

// The table separates three outcomes for a slot: a binding, silently unbound, or counted as
// unreadable. Modifiers follow the same split. One on {NoDevice} is dropped and its slot stays
// bound, while an unreadable one costs the whole slot, counted once, so two such slots make 2. A
// keyboard key without its prefix is looked up, so y becomes Key_Y and frob is counted; one that
// has the prefix is kept even when it is as unusual as Key_Kanji.
TEST(Reader, ReadsEverySlotAsTheGameDoes) {
  // Flags depend on where they stand. Hold beside the slots covers both of them, so Key_A and
  // Key_B in the first command are held; Hold inside a slot covers that slot alone, so Key_F is
  // held and Key_G is not. A bare Hold or ToggleOn counts as set, and the value 0 as unset. A
  // DeviceIndex of x or -3 is treated as absent, which is why those vJoy lines carry no number.
  const ReadCase cases[] = {
      // Slots that break the pattern.
      {"{NoDevice} holding a real key is unbound",
       Wrapped("<LandingGearToggle><Primary Device=\"{NoDevice}\" Key=\"Key_L\" /></LandingGearToggle>"),
       {},
       0},
      {"an empty key is unbound whatever the device",
       Wrapped("<LandingGearToggle><Primary Device=\"Keyboard\" Key=\"\" /><Secondary Device=\"\" Key=\"\" />"
               "</LandingGearToggle>"),
       {},
       0},
      {"half a key is counted",
       Wrapped("<CamZoomIn><Primary Device=\"Mouse\" Key=\"Neg_\" /><Secondary Device=\"GamePad\" Key=\"Pos_\" />"
               "</CamZoomIn><CamZoomOut><Primary Device=\"Keyboard\" Key=\"Key_\" /></CamZoomOut>"),
       {},
       3},
      {"a key on no device is counted",
       Wrapped("<CamZoomIn><Primary Device=\"\" Key=\"Key_Q\" /><Secondary Device=\" \" Key=\"Joy_1\" /></CamZoomIn>"),
       {},
       2},
      {"a device misspelt in case is that device",
       Wrapped("<Jump><Primary Device=\"KEyboard\" Key=\"Key_J\" /><Secondary Device=\"gamepad\" "
               "Key=\"GamePad_FaceDown\" /></Jump>"),
       {"Jump Keyboard:Key_J", "Jump GamePad:GamePad_FaceDown"},
       0},
      {"a keyboard key without its prefix is that key when it is one",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"y\" /><Secondary Device=\"Keyboard\" Key=\"space\" /></A>"
               "<B><Primary Device=\"Keyboard\" Key=\"ä\" /><Secondary Device=\"Keyboard\" Key=\"f5\" /></B>"
               "<C><Primary Device=\"Keyboard\" Key=\"7\" /><Secondary Device=\"Keyboard\" Key=\"key_y\" /></C>"
               "<D><Primary Device=\"Keyboard\" Key=\"numpad_enter\" /></D>"),
       {"A Keyboard:Key_Y", "A Keyboard:Key_Space", "B Keyboard:Key_ä", "B Keyboard:Key_F5", "C Keyboard:Key_7",
        "C Keyboard:Key_Y", "D Keyboard:Key_Numpad_Enter"},
       0},
      {"a keyboard key without its prefix that is no key is counted",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"frob\" /><Secondary Device=\"Keyboard\" Key=\"Mouse_1\" />"
               "</A><B><Primary Device=\"Keyboard\" Key=\"-\" /></B>"),
       {},
       3},
      {"keys of other layouts and names the game may add are kept",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"Key_ф\" /><Secondary Device=\"Keyboard\" Key=\"Key_Kanji\" />"
               "</A>"),
       {"A Keyboard:Key_ф", "A Keyboard:Key_Kanji"},
       0},
      {"white space around names is no part of them",
       Wrapped("<A><Primary Device=\" Keyboard \" Key=\" Key_A\t\" /><Secondary Device=\"Keyboard\" Key=\"Key_ \" />"
               "</A>"),
       {"A Keyboard:Key_A"},
       1},
      // Attributes and flags.
      {"attribute names in any case",
       Wrapped("<A><Primary device=\"vJoy\" KEY=\"Joy_1\" deviceindex=\"1\" /></A><B><Binding DEVICE=\"Mouse\" "
               "key=\"Mouse_XAxis\" /><Inverted value=\"1\" /></B>"),
       {"A vJoy#1:Joy_1", "B Mouse:Mouse_XAxis axis inverted"},
       0},
      {"two modifiers, in their order",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"Key_A\"><Modifier Device=\"Keyboard\" Key=\"Key_LeftAlt\" />"
               "<Modifier Device=\"Keyboard\" Key=\"Key_RightAlt\" /></Primary></A>"),
       {"A Keyboard:Key_LeftAlt + Keyboard:Key_RightAlt + Keyboard:Key_A"},
       0},
      {"an unbound modifier is left out",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"Key_A\"><Modifier Device=\"{NoDevice}\" Key=\"Key_B\" />"
               "</Primary></A>"),
       {"A Keyboard:Key_A"},
       0},
      {"an unreadable modifier takes its slot with it",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"Key_A\"><Modifier Device=\"\" Key=\"Key_B\" /></Primary>"
               "<Secondary Device=\"Keyboard\" Key=\"Key_C\"><Modifier Device=\"Keyboard\" Key=\"frob\" />"
               "</Secondary></A>"),
       {},
       2},
      {"a modifier's own spelling is put right",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"Key_A\"><Modifier Device=\"KEYBOARD\" Key=\"leftshift\" />"
               "</Primary></A>"),
       {"A Keyboard:Key_LeftShift + Keyboard:Key_A"},
       0},
      {"DeviceIndex on slots and modifiers of every device",
       Wrapped("<A><Primary Device=\"231D0200\" DeviceIndex=\"1\" Key=\"Joy_2\"><Modifier Device=\"231D0200\" "
               "DeviceIndex=\"0\" Key=\"Joy_5\" /></Primary><Secondary Device=\"Keyboard\" DeviceIndex=\"0\" "
               "Key=\"Key_A\" /></A><B><Primary Device=\"vJoy\" DeviceIndex=\"x\" Key=\"Joy_1\" /><Secondary "
               "Device=\"vJoy\" DeviceIndex=\"-3\" Key=\"Joy_2\" /></B>"),
       {"A 231D0200#0:Joy_5 + 231D0200#1:Joy_2", "A Keyboard#0:Key_A", "B vJoy:Joy_1", "B vJoy:Joy_2"},
       0},
      {"a device id in lower case is the game's upper case",
       Wrapped("<A><Primary Device=\"044fb10a\" Key=\"Joy_1\" /></A>"),
       {"A 044FB10A:Joy_1"},
       0},
      {"Hold and ToggleOn with a value, bare, or on the slot",
       Wrapped("<A><Primary Device=\"Keyboard\" Key=\"Key_A\" /><Secondary Device=\"Keyboard\" Key=\"Key_B\" />"
               "<Hold Value=\"1\" /></A><B><Primary Device=\"Keyboard\" Key=\"Key_C\" Hold=\"1\" /><ToggleOn />"
               "</B><C><Primary Device=\"Keyboard\" Key=\"Key_D\" /><ToggleOn Value=\"1\" /><Hold /></C>"
               "<D><Primary Device=\"Keyboard\" Key=\"Key_E\" Hold=\"0\" /><ToggleOn Value=\"0\" /></D>"
               "<E><Primary Device=\"Keyboard\" Key=\"Key_F\"><Hold Value=\"1\" /></Primary>"
               "<Secondary Device=\"Keyboard\" Key=\"Key_G\" /></E>"),
       {"A Keyboard:Key_A hold", "A Keyboard:Key_B hold", "B Keyboard:Key_C hold toggle",
        "C Keyboard:Key_D hold toggle", "D Keyboard:Key_E", "E Keyboard:Key_F hold", "E Keyboard:Key_G"},
       0},
      {"Inverted belongs to axes only",
       Wrapped("<PitchAxisRaw><Binding Device=\"SaitekX56Joystick\" Key=\"Joy_YAxis\" /><Inverted Value=\"1\" />"
               "<Deadzone Value=\"0.02\" /></PitchAxisRaw><A><Primary Device=\"Keyboard\" Key=\"Key_A\" />"
               "<Inverted Value=\"1\" /></A><B><Binding Device=\"Mouse\" Key=\"Mouse_XAxis\" />"
               "<Inverted Value=\"0\" /></B>"),
       {"PitchAxisRaw SaitekX56Joystick:Joy_YAxis axis inverted", "A Keyboard:Key_A", "B Mouse:Mouse_XAxis axis"},
       0},
      {"comments anywhere",
       Wrapped("<!-- a --><A><!-- b --><Primary Device=\"Keyboard\" Key=\"Key_A\"><!-- c --><Modifier "
               "Device=\"Keyboard\" Key=\"Key_LeftShift\" /><!-- d --></Primary><!-- e --></A>"),
       {"A Keyboard:Key_LeftShift + Keyboard:Key_A"},
       0},

      // Whole files shaped as real ones.
      {"the game's own preset",
       Fixture("game-preset.binds"),
       {"YawLeftButton Keyboard:Key_A", "YawRightButton Keyboard:Key_D", "PitchAxisRaw Mouse:Mouse_YAxis axis inverted",
        "UseBoostJuice Keyboard:Key_Tab", "UseBoostJuice Mouse:Mouse_4",
        "ToggleFlightAssist Keyboard:Key_LeftAlt + Keyboard:Key_Z toggle", "CamZoomIn Mouse:Pos_Mouse_ZAxis"},
       0},
      {"a player's Odyssey file with every kind of device",
       Fixture("player-odyssey.binds"),
       {"YawLeftButton Keyboard:Key_ä", "YawLeftButton Keyboard:Key_ß", "RollLeftButton Keyboard:Key_é",
        "RollLeftButton Keyboard:Key_ф", "PrimaryFire Keyboard:Key_LeftAlt + Keyboard:Key_RightAlt + Keyboard:Key_A",
        "PrimaryFire vJoy#1:Joy_3", "SecondaryFire 231D0200#1:Joy_5 + 231D0200#0:Joy_2",
        "SecondaryFire GamePad:Pos_GamePad_RTrigger", "ThrottleAxis SaitekX56Throttle:Joy_ZAxis axis inverted",
        "YawAxisRaw 044FB10A:Joy_RZAxis axis", "HumanoidSprintButton GamePad:GamePad_LThumb hold toggle",
        "HumanoidSprintButton Keyboard:Key_LeftShift toggle", "HumanoidZoomButton Mouse:Mouse_2 hold",
        "FocusLeftPanel SaitekX56Joystick:Joy_POV1Left", "CamZoomOut Mouse:Neg_Mouse_ZAxis"},
       0},
      {"a Horizons file with an Xbox pad by id and Touch controllers",
       Fixture("player-horizons.binds"),
       {"SelectTarget 045E02FF:Pad_A", "SelectTarget OculusTouch:OculusTouch_RightTrigger",
        "YawAxisRaw Mouse:Mouse_XAxis axis"},
       0},
      {"a root without name or version", Fixture("nameless-root.binds"), {"LandingGearToggle Keyboard:Key_L"}, 0},
      {"a player's file of odd slots",
       Fixture("player-oddities.binds"),
       {"LandingGearToggle Keyboard:Key_Y", "HyperSuperCombination Keyboard:Key_J"},
       3},
  };
  for (const ReadCase& c : cases) {
    const BindsFile file = ParseBinds(c.bytes);
    // Unreadable slots are no reason to refuse a file: error must stay empty even in the cases
    // that count some. The checks do not stop the loop, so one failing case does not hide the ones
    // after it.
    EXPECT_TRUE(file.error.isEmpty()) << c.name << ": " << file.error.toStdString();
    EXPECT_EQ(Described(file), c.bindings) << c.name;
    EXPECT_EQ(file.unreadable, c.unreadable) << c.name;
  }
}

// Covers what a file says about itself, apart from its bindings: preset name, version and keyboard
// layout, then the settings and the list of commands.
TEST(Reader, KeepsTheFilesOwnFacts) {
  struct Facts {
    const char* fixture;
    const char* presetName;
    const char* major;
    const char* minor;
    const char* layout;
  };
  // Facts that a file leaves out come back as empty strings and are no error, down to
  // nameless-root.binds, where all four are empty. The version stays two separate texts, such as 4
  // and 5, and characters like & and ' must arrive as themselves.
  const Facts cases[] = {
      {"game-preset.binds", "Keyboard & Mouse (Classic)", "", "", ""},
      {"player-odyssey.binds", "Custom.2 + HOTAS (Tom's)", "4", "5", "de-DE"},
      {"player-horizons.binds", "Pad + Touch", "3", "0", "en-GB"},
      {"nameless-root.binds", "", "", "", ""},
  };
  for (const Facts& c : cases) {
    const BindsFile file = ParseBinds(Fixture(c.fixture));
    EXPECT_EQ(file.presetName.toStdString(), c.presetName) << c.fixture;
    EXPECT_EQ(file.majorVersion.toStdString(), c.major) << c.fixture;
    EXPECT_EQ(file.minorVersion.toStdString(), c.minor) << c.fixture;
    EXPECT_EQ(file.keyboardLayout.toStdString(), c.layout) << c.fixture;
  }
  // Settings are no commands; every command is listed, bound or not.
  const BindsFile game = ParseBinds(Fixture("game-preset.binds"));
  // The expected settings are built in the member's own type, so the whole container is compared
  // and a setting too many fails like a missing one.
  const BindsFile::values_type values = {{QStringLiteral("MouseXMode"), QStringLiteral("Bindings_MouseYaw")},
                                         {QStringLiteral("MouseXDecay"), QStringLiteral("1")}};
  EXPECT_EQ(game.values, values);
  // UseBoostJuice has two bindings in this fixture, on Key_Tab and Mouse_4, yet its name stands
  // once in the list: commands are listed per element, not per slot.
  EXPECT_EQ(game.commands.join(u' ').toStdString(),
            "YawLeftButton YawRightButton PitchAxisRaw UseBoostJuice ToggleFlightAssist CamZoomIn");
}

// A refusal has three parts: a fault for code to branch on, a sentence in the player's language,
// and a technical detail that may be empty. The texts are compared exactly, so a change of wording
// in the reader has to be made here as well.
TEST(Reader, RefusesWhatIsNoBindingsFileWithASentenceAndTheDetail) {
  // The spaces alone fill the limit and the two tags add 6 + 7 bytes, so the content is 13 bytes
  // over it. It is well-formed XML with the right root, which leaves size as the one ground for
  // refusing it.
  const std::string large = "<Root>" + std::string(static_cast<std::size_t>(kMaxBindsBytes), ' ') + "</Root>";
  struct Refusal {
    const char* name;
    QByteArray bytes;
    BindsFile::Fault fault;
    const char* error;
    const char* detail;
  };
  const Refusal cases[] = {
      {"a slot cut off by the next",
       "<Root PresetName=\"A\">\n<A>\n<Primary Device=\"Keyboard\" Key=\"Key_A\"\n<Secondary />\n</A>\n</Root>\n",
       BindsFile::Fault::malformed, "文件的 XML 格式有误，无法读取其中的绑定。",
       "第 4 行：Expected '>' or '/', but got '<'."},
      {"cut off in the middle", Wrapped("<A>").chopped(9), BindsFile::Fault::malformed,
       "文件的 XML 格式有误，无法读取其中的绑定。", "第 5 行：Premature end of document."},
      {"text, not XML", "this is not a bindings file", BindsFile::Fault::malformed,
       "文件的 XML 格式有误，无法读取其中的绑定。", "第 1 行：Start tag expected."},
      {"another root", "<?xml version=\"1.0\"?>\n<Settings><A /></Settings>", BindsFile::Fault::malformed,
       "文件不是按键绑定文件：最外层的元素不是 Root。", "最外层的元素：Settings"},
      {"a document type",
       "<?xml version=\"1.0\"?><!DOCTYPE Root [<!ENTITY a \"aaaa\">]><Root PresetName=\"&a;\"></Root>",
       BindsFile::Fault::doctype, "文件含有文档类型声明（DTD），游戏的绑定文件从不含有，为安全起见没有读取。", ""},
      {"empty", "", BindsFile::Fault::empty, "文件是空的，其中没有任何绑定。", ""},
      {"a byte-order mark and line ends only", "\xEF\xBB\xBF\r\n\r\n", BindsFile::Fault::empty,
       "文件是空的，其中没有任何绑定。", ""},
      {"too large", QByteArray::fromStdString(large), BindsFile::Fault::tooLarge,
       "文件超过 4 MB，不是游戏写出的绑定文件，没有读取。", ""},
  };
  for (const Refusal& c : cases) {
    const BindsFile file = ParseBinds(c.bytes);
    EXPECT_EQ(file.fault, c.fault) << c.name;
    EXPECT_EQ(file.error.toStdString(), c.error) << c.name;
    EXPECT_EQ(file.detail.toStdString(), c.detail) << c.name;
    // A refused file must give no bindings at all, so a caller never gets the part read before the
    // error. In the first case a complete-looking Key_A stands before the break.
    EXPECT_TRUE(file.bindings.empty()) << c.name;
  }
}

// Goes through ReadBinds, which takes a path, where the tests above hand bytes straight to
// ParseBinds.
TEST(Reader, RefusesAFileItCannotOpenOrThatIsTooLarge) {
  // Nothing may create none.binds in the sandbox, or this stops being the case of a file that
  // cannot be opened. Its fault is unreadable, which is different from the empty fault of a file
  // that opens and holds nothing.
  const BindsFile missing = ReadBinds(QString::fromStdWString(test::W(test::SandboxDir() / "none.binds")));
  EXPECT_EQ(missing.fault, BindsFile::Fault::unreadable);
  EXPECT_EQ(missing.error.toStdString(), "无法打开这个文件。");
  EXPECT_EQ(missing.detail.toStdString(), "错误码 2");

  // The content is the same as in the refusal table, 13 bytes over the limit, so the size rule is
  // shown to hold for files on disk as well as for bytes in memory.
  const auto large = test::SandboxDir() / "large.binds";
  test::WriteFile(large, "<Root>" + std::string(static_cast<std::size_t>(kMaxBindsBytes), ' ') + "</Root>");
  EXPECT_EQ(ReadBinds(QString::fromStdWString(test::W(large))).fault, BindsFile::Fault::tooLarge);
}

}  // namespace
}  // namespace iruvr::keymap
