// SPDX-License-Identifier: MIT
#include "keymap/binds_reader.h"

#include <QXmlStreamReader>
#include <cstdint>

#include "platform/whole_file.h"
#include "qtext/qtext.h"

namespace iruvr::keymap {
namespace {

Input ReadInput(const QXmlStreamAttributes& a) {
  Input in;
  in.device = a.value(QLatin1String("Device")).toString();
  in.key = a.value(QLatin1String("Key")).toString();
  if (a.hasAttribute(QLatin1String("DeviceIndex"))) in.deviceIndex = a.value(QLatin1String("DeviceIndex")).toInt();
  return in;
}

bool Unbound(const Input& in) {
  return in.device == u"{NoDevice}" || in.key.isEmpty();
}

// One command element: Primary/Secondary (with Modifier children) or Binding, plus value children.
void ReadCommand(QXmlStreamReader& xml, BindsFile& out) {
  const QString command = xml.name().toString();
  out.commands << command;
  std::size_t axisAt = SIZE_MAX;  // this command's bound axis, which a later <Inverted> belongs to
  while (xml.readNextStartElement()) {
    const auto part = xml.name();
    if (part == u"Primary" || part == u"Secondary" || part == u"Binding") {
      Binding b{command, ReadInput(xml.attributes()), {}, part == u"Binding"};
      while (xml.readNextStartElement()) {
        if (xml.name() == u"Modifier") b.modifiers.push_back(ReadInput(xml.attributes()));
        xml.skipCurrentElement();
      }
      if (Unbound(b.input)) continue;
      if (b.axis) axisAt = out.bindings.size();
      out.bindings.push_back(std::move(b));
    } else if (part == u"Inverted") {
      if (axisAt != SIZE_MAX && xml.attributes().value(QLatin1String("Value")) == u"1")
        out.bindings[axisAt].inverted = true;
      xml.skipCurrentElement();
    } else {
      xml.skipCurrentElement();
    }
  }
}

BindsFile Failed(BindsFile::Fault fault, const QString& error) {
  BindsFile out;
  out.fault = fault;
  out.error = error;
  return out;
}

BindsFile TooLarge() {
  return Failed(
      BindsFile::Fault::tooLarge,
      QStringLiteral("larger than ") + QString::number(kMaxBindsBytes / (1024 * 1024)) + QStringLiteral(" MB"));
}

}  // namespace

BindsFile ReadBinds(const QString& path) {
  std::string bytes;
  unsigned long ignored = 0;
  switch (ReadWholeFile(ToWide(path), static_cast<std::size_t>(kMaxBindsBytes), bytes, ignored)) {
    case WholeRead::done:
      return ParseBinds(QByteArray::fromStdString(bytes));
    case WholeRead::tooLarge:
      return TooLarge();
    case WholeRead::failed:
      break;
  }
  return Failed(BindsFile::Fault::unreadable, QStringLiteral("cannot open ") + path);
}

BindsFile ParseBinds(const QByteArray& bytes) {
  if (bytes.size() > kMaxBindsBytes) return TooLarge();
  if (bytes.trimmed().isEmpty()) return Failed(BindsFile::Fault::empty, QStringLiteral("empty"));
  BindsFile out;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    if (xml.tokenType() == QXmlStreamReader::DTD)
      return Failed(BindsFile::Fault::doctype, QStringLiteral("a document type declaration"));
  }
  if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != u"Root")
    return Failed(BindsFile::Fault::malformed,
                  xml.hasError() ? xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber())
                                 : QStringLiteral("no Root element"));
  out.presetName = xml.attributes().value(QLatin1String("PresetName")).toString();
  out.majorVersion = xml.attributes().value(QLatin1String("MajorVersion")).toString();
  out.minorVersion = xml.attributes().value(QLatin1String("MinorVersion")).toString();
  bool first = true;
  while (xml.readNextStartElement()) {
    if (first && xml.name() == u"KeyboardLayout") {
      out.keyboardLayout = xml.readElementText();
    } else if (xml.attributes().hasAttribute(QLatin1String("Value"))) {
      out.values.emplace_back(xml.name().toString(), xml.attributes().value(QLatin1String("Value")).toString());
      xml.skipCurrentElement();
    } else {
      ReadCommand(xml, out);
    }
    first = false;
  }
  while (!xml.atEnd()) xml.readNext();  // anything after the root is an error too
  if (xml.hasError())
    out.error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
  else if (out.keyboardLayout.isEmpty())
    out.error = QStringLiteral("KeyboardLayout missing or not first");
  if (!out.error.isEmpty()) out.fault = BindsFile::Fault::malformed;
  return out;
}

}  // namespace iruvr::keymap
