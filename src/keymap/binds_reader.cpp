// SPDX-License-Identifier: MIT
#include "keymap/binds_reader.h"

#include <QXmlStreamReader>
#include <optional>

#include "keymap/binds_slot.h"
#include "platform/whole_file.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

// The game matches attribute names in any case: its own presets write key=.
std::optional<QString> Attribute(const QXmlStreamAttributes& attributes, const char* name) {
  // The first match wins. An absent attribute gives nullopt and one written empty gives an empty
  // string; FlagOn and ReadSlot treat the two differently.
  for (const QXmlStreamAttribute& a : attributes)
    if (a.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return a.value().toString();
  return std::nullopt;
}

// A flag written bare (<ToggleOn />) is on; Value="0" is off.
bool FlagOn(const std::optional<QString>& value) {
  if (!value) return true;
  bool number = false;
  const double v = value->trimmed().toDouble(&number);
  // Any number but zero is on, so "2" is on and "0.0" is off. Other text is on if it reads "true"
  // in any case, which makes an empty Value="" off, unlike a missing one.
  return number ? v != 0 : value->trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

Input ReadInput(const QXmlStreamAttributes& a) {
  Input in;
  in.device = Attribute(a, "Device").value_or(QString());
  in.key = Attribute(a, "Key").value_or(QString());
  bool number = false;
  const int index = Attribute(a, "DeviceIndex").value_or(QString()).trimmed().toInt(&number);
  // toInt returns 0 on failure, so without the check a missing index would pass for device 0.
  // Missing, non-numeric and negative indexes all become -1.
  in.deviceIndex = number && index >= 0 ? index : -1;
  return in;
}

// Filled once for the command and once for each slot; ReadCommand merges the two after the
// command's last child.
struct Flags {
  bool inverted = false, hold = false, toggle = false;
};

// <Inverted>, <Hold> and <ToggleOn>, after the slots of a command or inside one.
void ReadFlag(const QXmlStreamReader& xml, Flags& flags) {
  // Other element names change nothing, so callers may pass any child. A repeated flag takes its
  // last value. The reader does not move here: the caller still has to skip the element.
  const auto name = xml.name();
  const bool on = FlagOn(Attribute(xml.attributes(), "Value"));
  if (name == u"Inverted") flags.inverted = on;
  if (name == u"Hold") flags.hold = on;
  if (name == u"ToggleOn") flags.toggle = on;
}

// One Primary, Secondary or Binding with its modifiers; the reader ends on its end element.
void ReadSlot(QXmlStreamReader& xml, Binding b, std::vector<Binding>& found, int& unreadable) {
  // Copied before the loop, because reading the children replaces the reader's current attributes.
  const QXmlStreamAttributes attributes = xml.attributes();
  b.input = ReadInput(attributes);
  // Tested for presence first: FlagOn takes a missing value as on, which would mark each slot
  // without the attribute as held.
  if (const auto hold = Attribute(attributes, "Hold")) b.hold = FlagOn(hold);
  const SlotMeaning meaning = NormaliseSlot(b.input);
  bool usable = meaning == SlotMeaning::bound;
  Flags own;
  // Runs for unbound and unusable slots too. Returning before the slot's end element would leave
  // ReadCommand taking the slot's children for its own.
  while (xml.readNextStartElement()) {
    if (xml.name() == u"Modifier") {
      Input m = ReadInput(xml.attributes());
      const SlotMeaning part = NormaliseSlot(m);
      // Without a modifier it cannot read, the key alone would be another binding than the game's.
      usable = usable && part != SlotMeaning::unusable;
      // An unbound modifier is dropped and the binding stays usable; the others keep their file
      // order.
      if (part == SlotMeaning::bound) b.modifiers.push_back(std::move(m));
    } else {
      ReadFlag(xml, own);
    }
    // Only the child's attributes have been read, so the reader still stands on its start;
    // skipping keeps nested elements from being taken for the slot's children.
    xml.skipCurrentElement();
  }
  // Comes before the usable check, so an empty slot is not counted as unreadable even if one of
  // its modifiers is.
  if (meaning == SlotMeaning::unbound) return;
  if (!usable) {
    ++unreadable;
    return;
  }
  b.hold = b.hold || own.hold;
  b.toggle = own.toggle;
  b.inverted = own.inverted;
  found.push_back(std::move(b));
}

// One command element: Primary/Secondary (with Modifier children) or Binding, plus flags and value children.
void ReadCommand(QXmlStreamReader& xml, BindsFile& out) {
  // Copied to a string of its own, since the reader's name does not outlast the next read.
  const QString command = xml.name().toString();
  out.commands << command;
  // Held back until the command ends, because its flags may follow the slots they apply to.
  std::vector<Binding> found;
  Flags flags;
  while (xml.readNextStartElement()) {
    const auto part = xml.name();
    if (part == u"Primary" || part == u"Secondary" || part == u"Binding") {
      ReadSlot(xml, Binding{command, {}, {}, part == u"Binding"}, found, out.unreadable);
    } else {
      ReadFlag(xml, flags);
      xml.skipCurrentElement();
    }
  }
  for (Binding& b : found) {
    // Flags add up: one set on the command reaches each of its slots, while Value="0" there does
    // not clear a slot's own flag.
    b.hold = b.hold || flags.hold;
    b.toggle = b.toggle || flags.toggle;
    // Inversion is kept for Binding elements alone; on a Primary or Secondary it is dropped.
    b.inverted = b.axis && (b.inverted || flags.inverted);
    out.bindings.push_back(std::move(b));
  }
}

BindsFile Failed(BindsFile::Fault fault, const QString& error, const QString& detail = {}) {
  BindsFile out;
  out.fault = fault;
  out.error = error;
  out.detail = detail;
  return out;
}

BindsFile TooLarge() {
  return Failed(
      BindsFile::Fault::tooLarge,
      QStringLiteral("文件超过 %1 MB，不是游戏写出的绑定文件，没有读取。").arg(kMaxBindsBytes / (1024 * 1024)));
}

BindsFile Malformed(const QXmlStreamReader& xml) {
  return Failed(BindsFile::Fault::malformed, QStringLiteral("文件的 XML 格式有误，无法读取其中的绑定。"),
                QStringLiteral("第 %1 行：").arg(xml.lineNumber()) + xml.errorString());
}

// Nothing but white space, after a byte-order mark if there is one.
bool Blank(const QByteArray& bytes) {
  const QByteArray bom("\xEF\xBB\xBF");
  return (bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes).trimmed().isEmpty();
}

}  // namespace

BindsFile ReadBinds(const QString& path) {
  std::string bytes;
  unsigned long error = 0;
  switch (ReadWholeFile(ToWide(path), static_cast<std::size_t>(kMaxBindsBytes), bytes, error)) {
    case WholeRead::done:
      return ParseBinds(QByteArray::fromStdString(bytes));
    case WholeRead::tooLarge:
      return TooLarge();
    case WholeRead::failed:
      break;
  }
  return Failed(BindsFile::Fault::unreadable, QStringLiteral("无法打开这个文件。"),
                QStringLiteral("错误码 %1").arg(error));
}

BindsFile ParseBinds(const QByteArray& bytes) {
  // Checked here as well as in ReadBinds, for callers that hand over bytes directly. Exactly 4 MB
  // still passes.
  if (bytes.size() > kMaxBindsBytes) return TooLarge();
  // Comes before the parser, which would report a blank file as malformed XML.
  if (Blank(bytes)) return Failed(BindsFile::Fault::empty, QStringLiteral("文件是空的，其中没有任何绑定。"));
  QXmlStreamReader xml(bytes);
  // Stops at the root element. A document type can stand only before it, so this loop is enough to
  // refuse one before any content is read.
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    if (xml.tokenType() == QXmlStreamReader::DTD)
      return Failed(BindsFile::Fault::doctype,
                    QStringLiteral("文件含有文档类型声明（DTD），游戏的绑定文件从不含有，为安全起见没有读取。"));
  }
  // A parse error also ends the loop above, so it is checked before the token type; otherwise it
  // would be reported as a file without elements.
  if (xml.hasError()) return Malformed(xml);
  if (xml.tokenType() != QXmlStreamReader::StartElement)
    return Failed(BindsFile::Fault::malformed, QStringLiteral("文件中没有任何 XML 元素，不是按键绑定文件。"));
  if (xml.name() != u"Root")
    return Failed(BindsFile::Fault::malformed, QStringLiteral("文件不是按键绑定文件：最外层的元素不是 Root。"),
                  QStringLiteral("最外层的元素：") + xml.name().toString());
  BindsFile out;
  const QXmlStreamAttributes root = xml.attributes();
  out.presetName = Attribute(root, "PresetName").value_or(QString());
  out.majorVersion = Attribute(root, "MajorVersion").value_or(QString());
  out.minorVersion = Attribute(root, "MinorVersion").value_or(QString());
  while (xml.readNextStartElement()) {
    if (xml.name() == u"KeyboardLayout") {
      out.keyboardLayout = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    } else if (const auto value = Attribute(xml.attributes(), "Value")) {
      // A top-level element with a Value attribute is a setting; those without one go to
      // ReadCommand, even when they have no slots.
      out.values.emplace_back(xml.name().toString(), *value);
      xml.skipCurrentElement();
    } else {
      ReadCommand(xml, out);
    }
  }
  while (!xml.atEnd()) xml.readNext();  // anything after the root is an error too
  // readNextStartElement also returns false on an error, so the loop's end does not prove success.
  // An error anywhere discards all that was gathered in `out`.
  if (xml.hasError()) return Malformed(xml);
  return out;
}

}  // namespace iruvr::keymap
