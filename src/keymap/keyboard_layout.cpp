// SPDX-License-Identifier: MIT
#include "keymap/keyboard_layout.h"

#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

// Builds the board for a named layout and finds keys on it by the game's names. BoardOf copies the
// US table, lets MakeIso reshape it for layouts with the tall Enter, then lays the layout's own
// caps and names over it. Throughout, a separate list of US ids runs parallel to the keys and says
// which place is which, because the names on the keys change along the way. Places and sizes are
// in key widths, not pixels. FindKey searches a finished board, while KeyCharacter needs no board
// and serves names that have no key.
struct Place {
  const char* id;  // the key's US name, which the US board gives it too
  const char* cap;
  qreal x, y, w, h;
};

// A full-size US board with the extra keys the game can bind: print screen, scroll lock, pause and F13–F15.
// clang-format off
const Place kUs[] = {
  {"Escape","Esc",0,0,1,1},{"F1","F1",2,0,1,1},{"F2","F2",3,0,1,1},{"F3","F3",4,0,1,1},{"F4","F4",5,0,1,1},
  {"F5","F5",6.5,0,1,1},{"F6","F6",7.5,0,1,1},{"F7","F7",8.5,0,1,1},{"F8","F8",9.5,0,1,1},
  {"F9","F9",11,0,1,1},{"F10","F10",12,0,1,1},{"F11","F11",13,0,1,1},{"F12","F12",14,0,1,1},
  {"SYSRQ","PrtSc",15.25,0,1,1},{"ScrollLock","ScrLk",16.25,0,1,1},{"Pause","Pause",17.25,0,1,1},
  {"F13","F13",18.5,0,1,1},{"F14","F14",19.5,0,1,1},{"F15","F15",20.5,0,1,1},
  {"Grave","`",0,1.25,1,1},{"1","1",1,1.25,1,1},{"2","2",2,1.25,1,1},{"3","3",3,1.25,1,1},{"4","4",4,1.25,1,1},
  {"5","5",5,1.25,1,1},{"6","6",6,1.25,1,1},{"7","7",7,1.25,1,1},{"8","8",8,1.25,1,1},{"9","9",9,1.25,1,1},
  {"0","0",10,1.25,1,1},{"Minus","-",11,1.25,1,1},{"Equals","=",12,1.25,1,1},{"Backspace","Backspace",13,1.25,2,1},
  {"Tab","Tab",0,2.25,1.5,1},{"Q","Q",1.5,2.25,1,1},{"W","W",2.5,2.25,1,1},{"E","E",3.5,2.25,1,1},{"R","R",4.5,2.25,1,1},
  {"T","T",5.5,2.25,1,1},{"Y","Y",6.5,2.25,1,1},{"U","U",7.5,2.25,1,1},{"I","I",8.5,2.25,1,1},{"O","O",9.5,2.25,1,1},
  {"P","P",10.5,2.25,1,1},{"LeftBracket","[",11.5,2.25,1,1},{"RightBracket","]",12.5,2.25,1,1},{"BackSlash","\\",13.5,2.25,1.5,1},
  {"CapsLock","Caps",0,3.25,1.75,1},{"A","A",1.75,3.25,1,1},{"S","S",2.75,3.25,1,1},{"D","D",3.75,3.25,1,1},
  {"F","F",4.75,3.25,1,1},{"G","G",5.75,3.25,1,1},{"H","H",6.75,3.25,1,1},{"J","J",7.75,3.25,1,1},{"K","K",8.75,3.25,1,1},
  {"L","L",9.75,3.25,1,1},{"SemiColon",";",10.75,3.25,1,1},{"Apostrophe","'",11.75,3.25,1,1},{"Enter","Enter",12.75,3.25,2.25,1},
  {"LeftShift","Shift",0,4.25,2.25,1},{"Z","Z",2.25,4.25,1,1},{"X","X",3.25,4.25,1,1},{"C","C",4.25,4.25,1,1},
  {"V","V",5.25,4.25,1,1},{"B","B",6.25,4.25,1,1},{"N","N",7.25,4.25,1,1},{"M","M",8.25,4.25,1,1},
  {"Comma",",",9.25,4.25,1,1},{"Period",".",10.25,4.25,1,1},{"Slash","/",11.25,4.25,1,1},{"RightShift","Shift",12.25,4.25,2.75,1},
  {"LeftControl","Ctrl",0,5.25,1.5,1},{"LeftWin","Win",1.5,5.25,1.25,1},{"LeftAlt","Alt",2.75,5.25,1.25,1},
  {"Space","Space",4,5.25,6,1},{"RightAlt","Alt",10,5.25,1.25,1},{"RightWin","Win",11.25,5.25,1.25,1},
  {"Apps","Menu",12.5,5.25,1,1},{"RightControl","Ctrl",13.5,5.25,1.5,1},
  {"Insert","Ins",15.25,1.25,1,1},{"Home","Home",16.25,1.25,1,1},{"PageUp","PgUp",17.25,1.25,1,1},
  {"Delete","Del",15.25,2.25,1,1},{"End","End",16.25,2.25,1,1},{"PageDown","PgDn",17.25,2.25,1,1},
  {"UpArrow","↑",16.25,4.25,1,1},{"LeftArrow","←",15.25,5.25,1,1},{"DownArrow","↓",16.25,5.25,1,1},{"RightArrow","→",17.25,5.25,1,1},
  {"NumLock","Num",18.5,1.25,1,1},{"Numpad_Divide","/",19.5,1.25,1,1},{"Numpad_Multiply","*",20.5,1.25,1,1},{"Numpad_Subtract","-",21.5,1.25,1,1},
  {"Numpad_7","7",18.5,2.25,1,1},{"Numpad_8","8",19.5,2.25,1,1},{"Numpad_9","9",20.5,2.25,1,1},{"Numpad_Add","+",21.5,2.25,1,2},
  {"Numpad_4","4",18.5,3.25,1,1},{"Numpad_5","5",19.5,3.25,1,1},{"Numpad_6","6",20.5,3.25,1,1},
  {"Numpad_1","1",18.5,4.25,1,1},{"Numpad_2","2",19.5,4.25,1,1},{"Numpad_3","3",20.5,4.25,1,1},{"Numpad_Enter","Ent",21.5,4.25,1,2},
  {"Numpad_0","0",18.5,5.25,2,1},{"Numpad_Decimal",".",20.5,5.25,1,1},
};
// clang-format on

// A layout's own keys: cap, the smaller character beside it, and the game's names that land there ('|' between).
struct Own {
  // The place on the US board, not the letter printed there. It must be spelled exactly as in kUs,
  // or be "Iso102" in a layout marked iso: BoardOf looks it up with case and uses the result
  // directly as an index.
  const char* id;
  const char* cap;
  // An empty string where the key shows one character.
  const char* alt;
  // Replaces the US name instead of adding to it. A key that should still answer to that name
  // lists it, as in "Circumflex|Grave"; the German Minus place lists just "ß", since "Minus"
  // belongs to the Slash place there.
  const char* names;
};

struct Layout {
  // Compared without regard to case.
  const char* name;
  bool iso;  // the tall Enter, a short left Shift with one more key beside it
  // Holds the keys that differ from the US board; a key not listed keeps its US cap and name,
  // which is why "en-US" has none.
  std::vector<Own> keys;
};

// clang-format off
const Layout kLayouts[] = {
  {"en-US", false, {}},
  {"en-GB", true, {{"BackSlash", "#", "~", "Hash"}, {"Iso102", "\\", "|", "BackSlash"}}},
  {"de-DE", true,
    {{"Grave", "^", "°", "Circumflex|Grave"}, {"Minus", "ß", "?", "ß"}, {"Equals", "´", "`", "Acute"},
     {"Y", "Z", "", "Z"}, {"LeftBracket", "Ü", "", "ü"}, {"RightBracket", "+", "*", "Plus"},
     {"SemiColon", "Ö", "", "ö"}, {"Apostrophe", "Ä", "", "ä"}, {"BackSlash", "#", "'", "Hash"},
     {"Iso102", "<", ">", "LessThan"}, {"Z", "Y", "", "Y"}, {"Slash", "-", "_", "Minus"}}},
  {"fr-FR", true,
    {{"Grave", "²", "", "SuperscriptTwo|Grave"}, {"1", "&", "1", "Ampersand|1"}, {"2", "é", "2", "é|2"},
     {"3", "\"", "3", "DoubleQuote|3"}, {"4", "'", "4", "Apostrophe|4"}, {"5", "(", "5", "LeftParenthesis|5"},
     {"6", "-", "6", "Minus|6"}, {"7", "è", "7", "è|7"}, {"8", "_", "8", "Underline|8"}, {"9", "ç", "9", "ç|9"},
     {"0", "à", "0", "à|0"}, {"Minus", ")", "°", "RightParenthesis"}, {"Equals", "=", "+", "Equals"},
     {"Q", "A", "", "A"}, {"W", "Z", "", "Z"}, {"LeftBracket", "^", "¨", "Circumflex"},
     {"RightBracket", "$", "£", "Dollar"}, {"A", "Q", "", "Q"}, {"SemiColon", "M", "", "M"},
     {"Apostrophe", "ù", "%", "ù"}, {"BackSlash", "*", "µ", "Asterisk"}, {"Iso102", "<", ">", "LessThan"},
     {"Z", "W", "", "W"}, {"M", ",", "?", "Comma"}, {"Comma", ";", ".", "SemiColon"}, {"Period", ":", "/", "Colon"},
     {"Slash", "!", "§", "ExclamationPoint"}}},
  // Players switch between the Cyrillic and the Latin layout: a key answers to both its letters.
  {"ru-RU", false,
    {{"Grave", "Ё", "`", "ё|Grave"},
     {"Q", "Й", "Q", "й|Q"},
     {"W", "Ц", "W", "ц|W"},
     {"E", "У", "E", "у|E"},
     {"R", "К", "R", "к|R"},
     {"T", "Е", "T", "е|T"},
     {"Y", "Н", "Y", "н|Y"},
     {"U", "Г", "U", "г|U"},
     {"I", "Ш", "I", "ш|I"},
     {"O", "Щ", "O", "щ|O"},
     {"P", "З", "P", "з|P"},
     {"LeftBracket", "Х", "[", "х|LeftBracket"},
     {"RightBracket", "Ъ", "]", "ъ|RightBracket"},
     {"A", "Ф", "A", "ф|A"},
     {"S", "Ы", "S", "ы|S"},
     {"D", "В", "D", "в|D"},
     {"F", "А", "F", "а|F"},
     {"G", "П", "G", "п|G"},
     {"H", "Р", "H", "р|H"},
     {"J", "О", "J", "о|J"},
     {"K", "Л", "K", "л|K"},
     {"L", "Д", "L", "д|L"},
     {"SemiColon", "Ж", ";", "ж|SemiColon"},
     {"Apostrophe", "Э", "'", "э|Apostrophe"},
     {"Z", "Я", "Z", "я|Z"},
     {"X", "Ч", "X", "ч|X"},
     {"C", "С", "C", "с|C"},
     {"V", "М", "V", "м|V"},
     {"B", "И", "B", "и|B"},
     {"N", "Т", "N", "т|N"},
     {"M", "Ь", "M", "ь|M"},
     {"Comma", "Б", ",", "б|Comma"},
     {"Period", "Ю", ".", "ю|Period"},
     {"Slash", ".", "/", "Slash"}}},
};
// clang-format on

// Characters of the game's key names that no drawn board carries under that name.
const std::pair<const char*, const char*> kCharacters[] = {
    {"Hash", "#"},
    {"LessThan", "<"},
    {"GreaterThan", ">"},
    {"Circumflex", "^"},
    {"Acute", "´"},
    {"Plus", "+"},
    {"Tilde", "~"},
    {"Ring", "°"},
    {"Umlaut", "¨"},
    {"SuperscriptTwo", "²"},
    {"Ampersand", "&"},
    {"DoubleQuote", "\""},
    {"LeftParenthesis", "("},
    {"RightParenthesis", ")"},
    {"Asterisk", "*"},
    {"ExclamationPoint", "!"},
    {"Dollar", "$"},
    {"Colon", ":"},
    {"Underline", "_"},
    {"Section", "§"},
    {"Half", "½"},
    {"AT", "@"},
    {"Yen", "¥"},
    {"Numpad_Equals", "小键盘 ="},
    {"Numpad_Comma", "小键盘 ,"},
    {"Mute", "静音"},
    {"VolumeUp", "音量 +"},
    {"VolumeDown", "音量 −"},
    {"PlayPause", "播放/暂停"},
    {"NextTrack", "下一曲"},
    {"PrevTrack", "上一曲"},
    {"MediaStop", "停止播放"},
};

// `ids` holds each key's place, by its US name.
void MakeIso(std::vector<BoardKey>& keys, QStringList& ids) {
  // Relies on ids[i] and keys[i] meaning the same key. References into `keys` are confined to the
  // loop, because the push_back after it may move the elements.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    BoardKey& k = keys[static_cast<std::size_t>(i)];
    // Takes the spot where the US Enter began. It ends at 13.75, just where the lower part of the
    // tall Enter starts.
    if (ids[i] == u"BackSlash") k.units = {12.75, 3.25, 1, 1};  // beside Enter, one row down
    // Spans two rows at the narrower width, ending at 15 like the rest of the main block. The
    // wider upper part is not in the units; isoEnter tells the drawing code to add it.
    if (ids[i] == u"Enter") k.units = {13.75, 2.25, 1.25, 2}, k.isoEnter = true;
    // Shortened from 2.25 to 1.25, which frees the unit before Z, at 2.25, for the extra key.
    if (ids[i] == u"LeftShift") k.units.setWidth(1.25);
  }
  // Key and id are appended together to keep the two lists in step. The cap and name given here
  // are placeholders: each iso layout in kLayouts has an "Iso102" entry that replaces them.
  keys.push_back({QStringLiteral("\\"), {}, {QStringLiteral("Iso102")}, {1.25, 4.25, 1, 1}, false});
  ids << QStringLiteral("Iso102");
}

}  // namespace

// Returns a board by value, complete for any input: an empty name counts as "en-US", and an
// unknown one gets the US keys with `drawn` set to false.
Board BoardOf(const QString& keyboardLayout) {
  Board board;
  const QString wanted = keyboardLayout.isEmpty() ? QStringLiteral("en-US") : keyboardLayout;
  // The fallback when no name matches, so "en-US" has to stay first in kLayouts.
  const Layout* layout = &kLayouts[0];
  for (const Layout& l : kLayouts)
    if (wanted.compare(QLatin1String(l.name), Qt::CaseInsensitive) == 0) layout = &l;
  // Keeps the file's own spelling, even for a layout that is not drawn.
  board.layout = wanted;
  // Tells a real match from the fallback: "DE-de" matches "de-DE" and gives true, while "es-ES" is
  // left with the US entry, differs from its name and gives false.
  board.drawn = wanted.compare(QLatin1String(layout->name), Qt::CaseInsensitive) == 0;
  QStringList ids;
  for (const Place& p : kUs) {
    board.keys.push_back({U8(p.cap), {}, {QLatin1String(p.id)}, {p.x, p.y, p.w, p.h}, false});
    // Added in the same pass as the key, so an index in one list serves the other.
    ids << QLatin1String(p.id);
  }
  // Must run before the layout's own keys are applied, because their "Iso102" entry needs the
  // place that this adds.
  if (layout->iso) MakeIso(board.keys, ids);
  for (const Own& own : layout->keys) {
    // Goes by place id, not by the names on the keys. In German the Y place is renamed "Z" before
    // the entry for the Z place comes up; a search by name would then find the wrong key.
    BoardKey& k = board.keys[static_cast<std::size_t>(ids.indexOf(QLatin1String(own.id)))];
    k.cap = U8(own.cap);
    k.alt = U8(own.alt);
    // "ё|Grave" becomes two names, so bindings to either letter land on one key. In the British
    // layout "BackSlash" moves to the key beside the left Shift and its old place answers to
    // "Hash".
    k.names = U8(own.names).split(u'|');
  }
  return board;
}

// Gives the first key that answers to the name, or nullptr. The pointer leads into the board's own
// vector, so the board must outlive it and its keys must not be added to meanwhile.
const BoardKey* FindKey(const Board& board, const QString& name) {
  for (const BoardKey& k : board.keys)
    if (k.names.contains(name, Qt::CaseInsensitive)) return &k;
  return nullptr;
}

// Checks the table first, then treats a single character, which may take two UTF-16 units, as a
// letter to uppercase: "ñ" becomes "Ñ".
QString KeyCharacter(const QString& name) {
  for (const auto& [game, character] : kCharacters)
    if (name.compare(QLatin1String(game), Qt::CaseInsensitive) == 0) return U8(character);
  // A letter of the player's alphabet, written as the key's own character.
  if (name.size() == 1 || (name.size() == 2 && name[0].isHighSurrogate())) return name.toUpper();
  // A longer name outside the table comes back unchanged, and so does an empty one.
  return name;
}

}  // namespace iruvr::keymap
