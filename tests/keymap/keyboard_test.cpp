// SPDX-License-Identifier: MIT
// The keyboard picture follows the file's layout: each key where that layout has it, keys of a layout it does not
// draw on the sheet by their character.
#include <gtest/gtest.h>

#include <optional>

#include "keymap/keymap.h"
#include "picture_checks.h"

namespace iruvr::keymap {
namespace {

// A file of one binding, for the keyboard's layouts.
BindsFile OneKey(const QString& layout, const QString& key) {
  BindsFile binds;
  binds.keyboardLayout = layout;
  binds.bindings.push_back({"SelectTarget", {"Keyboard", -1, key}, {}, false});
  return binds;
}

std::optional<QRectF> CapOf(const QString& layout, const QString& key) {
  const BindsFile binds = OneKey(layout, key);
  const Keymap keymap = DrawKeyboardMouse(binds, OfficialHeading("T", "S"));
  for (const Label& l : keymap.labels)
    if (l.inputs.front().key == key) return l.rect;
  return std::nullopt;
}

TEST(KeyboardPicture, PutsKeysWhereTheFilesLayoutHasThem) {
  struct Case {
    const char* layout;
    const char* key;
    const char* sameLayout;  // lands on the cap this key has on this layout
    const char* sameKey;
  };
  const Case cases[] = {
      {"de-DE", "Key_ä", "en-US", "Key_Apostrophe"},
      {"de-DE", "Key_ß", "en-US", "Key_Minus"},
      {"de-DE", "Key_Plus", "en-US", "Key_RightBracket"},
      {"de-DE", "Key_Circumflex", "en-US", "Key_Grave"},
      {"de-DE", "Key_Acute", "en-US", "Key_Equals"},
      {"de-DE", "Key_Z", "en-US", "Key_Y"},
      {"de-DE", "Key_Y", "en-US", "Key_Z"},
      {"de-DE", "Key_Minus", "en-US", "Key_Slash"},
      {"de-DE", "Key_Hash", "en-GB", "Key_Hash"},
      {"de-DE", "Key_LessThan", "en-GB", "Key_BackSlash"},
      {"fr-FR", "Key_Ampersand", "en-US", "Key_1"},
      {"fr-FR", "Key_é", "en-US", "Key_2"},
      {"fr-FR", "Key_1", "en-US", "Key_1"},
      {"fr-FR", "Key_A", "en-US", "Key_Q"},
      {"fr-FR", "Key_M", "en-US", "Key_SemiColon"},
      {"fr-FR", "Key_Asterisk", "en-GB", "Key_Hash"},
      {"ru-RU", "Key_ф", "en-US", "Key_A"},
      {"ru-RU", "Key_Ф", "en-US", "Key_A"},
      {"ru-RU", "Key_A", "en-US", "Key_A"},
      {"ru-RU", "Key_ё", "en-US", "Key_Grave"},
      {"ru-RU", "Key_ю", "en-US", "Key_Period"},
      {"", "Key_A", "en-US", "Key_A"},
      {"en-US", "Key_F13", "en-US", "Key_F13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.key);
    const auto cap = CapOf(c.layout, QString::fromUtf8(c.key));
    const auto same = CapOf(c.sameLayout, QString::fromUtf8(c.sameKey));
    ASSERT_TRUE(cap && same);
    EXPECT_EQ(*cap, *same);
  }
  // ISO boards: the key beside the short left Shift, and the one beside the tall Enter.
  const auto shift = CapOf("en-GB", "Key_LeftShift"), iso = CapOf("en-GB", "Key_BackSlash");
  const auto z = CapOf("en-GB", "Key_Z"), hash = CapOf("en-GB", "Key_Hash"), quote = CapOf("en-GB", "Key_Apostrophe");
  ASSERT_TRUE(shift && iso && z && hash && quote);
  EXPECT_LT(shift->right(), iso->left());
  EXPECT_LT(iso->right(), z->left());
  EXPECT_EQ(iso->top(), z->top());
  EXPECT_LT(quote->right(), hash->left());
  EXPECT_EQ(quote->top(), hash->top());
}

TEST(KeyboardPicture, ShowsKeysALayoutItCannotDrawOnTheSheetByTheirCharacter) {
  BindsFile binds = OneKey("es-ES", "Key_ñ");
  binds.bindings.push_back({"ForwardKey", {"Keyboard", -1, "Key_W"}, {}, false});
  const Keymap keymap = DrawPlayerKeymap(binds, "我的绑定 键位图", "Custom");
  const Label* n = LabelOf(keymap, binds.bindings[0]);
  const Label* w = LabelOf(keymap, binds.bindings[1]);
  ASSERT_TRUE(n && w);
  EXPECT_TRUE(PageOf(keymap, n->rect)->drawn.empty());
  EXPECT_FALSE(PageOf(keymap, w->rect)->drawn.empty());
  EXPECT_EQ(ControlName(binds.bindings[0].input), "Ñ");
  EXPECT_EQ(ControlName({"Keyboard", -1, "Key_Hash"}), "#");
}

}  // namespace
}  // namespace iruvr::keymap
