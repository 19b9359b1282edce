// SPDX-License-Identifier: MIT
#include "ico_file.h"

#include <QBuffer>
#include <QtEndian>

namespace iruvr::icon {
namespace {

constexpr int kDirSize = 6;
constexpr int kEntrySize = 16;

void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

QByteArray Png(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) return {};
  return data;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> pngs;
  for (const QImage& image : images) {
    if (image.width() != image.height() || image.width() < 1 || image.width() > 256) return {};
    pngs.push_back(Png(image));
    if (pngs.back().isEmpty()) return {};
  }
  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // type: icon
  Put16(out, static_cast<quint16>(images.size()));
  quint32 offset = kDirSize + kEntrySize * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const char side = static_cast<char>(images[i].width() % 256);  // 0 stands for 256
    out.append(side);
    out.append(side);
    out.append('\0');  // no palette
    out.append('\0');  // reserved
    Put16(out, 1);     // colour planes
    Put16(out, 32);    // bits per pixel
    Put32(out, static_cast<quint32>(pngs[i].size()));
    Put32(out, offset);
    offset += static_cast<quint32>(pngs[i].size());
  }
  for (const QByteArray& png : pngs) out.append(png);
  return out;
}

}  // namespace iruvr::icon
