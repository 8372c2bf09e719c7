/*
 * Decodes uncompressed BMP data into a QImage, checking the headers against the byte count before
 * any pixel is read. ReadBmpResource finds the bytes in the Qt resources and passes them to
 * ReadBmp, which does the decoding. Every failure leaves through Fail as an exception carrying the
 * image's name.
 */
#include "BmpImage.h"

#include <QResource>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail(const QString& name, const char* why) {
  throw std::runtime_error("Cannot load the image " + name.toStdString() + ": " + why);
}

// Little-endian fields of the file and info headers.
uint32_t U32(const QByteArray& b, qsizetype at) {
  // Unsigned bytes keep values above 127 from being sign-extended, and reading them singly works
  // at any alignment. There is no bounds check: the caller must have made sure that four bytes
  // exist at this offset.
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr qsizetype FileHeaderSize = 14;
constexpr uint32_t BiRgb = 0;

}  // namespace

QImage ReadBmp(const QByteArray& bytes, const QString& name) {
  // 40 is the smallest info header accepted, so all the fixed header fields read below lie inside
  // the data.
  if (bytes.size() < FileHeaderSize + 40 || bytes[0] != 'B' || bytes[1] != 'M') Fail(name, "not a BMP file");
  const uint32_t dataOffset = U32(bytes, 10);
  const uint32_t infoSize = U32(bytes, FileHeaderSize);
  if (infoSize < 40 || FileHeaderSize + qsizetype(infoSize) > bytes.size()) Fail(name, "damaged header");
  const auto width = static_cast<int32_t>(U32(bytes, FileHeaderSize + 4));
  const auto height = static_cast<int32_t>(U32(bytes, FileHeaderSize + 8));
  const uint16_t bits = U16(bytes, FileHeaderSize + 14);
  const uint32_t compression = U32(bytes, FileHeaderSize + 16);
  uint32_t colours = U32(bytes, FileHeaderSize + 32);
  if (compression != BiRgb) Fail(name, "compressed");
  if (bits != 8 && bits != 24 && bits != 32) Fail(name, "unsupported depth");
  // A negative height is a picture stored top row first.
  const bool bottomUp = height > 0;
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const int64_t rows = bottomUp ? int64_t(height) : -int64_t(height);
  if (width <= 0 || rows <= 0 || width > 0x8000 || rows > 0x8000) Fail(name, "bad size");
  // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
  // 3 words, so 12 bytes.
  const int64_t stride = (int64_t(width) * bits + 31) / 32 * 4;
  if (int64_t(dataOffset) + stride * rows > bytes.size()) Fail(name, "truncated");

  // Holds all 256 entries, zeroed, so a pixel index beyond a shorter palette still reads inside
  // the array.
  QRgb palette[256] = {};
  if (bits == 8) {
    if (colours == 0) colours = 256;
    const qsizetype paletteAt = FileHeaderSize + infoSize;
    // The palette has to end before the pixel data begins.
    if (colours > 256 || paletteAt + qsizetype(colours) * 4 > qsizetype(dataOffset)) Fail(name, "damaged palette");
    // Entries are stored blue, green, red, spare; read little-endian, the bytes 10 20 30 00 (hex)
    // become 0x302010, and the spare byte gives way to full opacity.
    for (uint32_t i = 0; i < colours; ++i) palette[i] = 0xFF000000u | (U32(bytes, paletteAt + 4 * i) & 0xFFFFFFu);
  }

  QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData()) + dataOffset;
  for (int64_t y = 0; y < rows; ++y) {
    // In a bottom-up picture the first output row is the last one stored: with 10 rows, y = 0
    // reads row 9.
    const unsigned char* in = data + (bottomUp ? rows - 1 - y : y) * stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (int x = 0; x < width; ++x) {
      if (bits == 8) {
        out[x] = palette[in[x]];
      } else {
        // Steps 3 or 4 bytes a pixel; the fourth byte of a 32-bit pixel is ignored.
        const unsigned char* p = in + x * (bits / 8);
        out[x] = qRgb(p[2], p[1], p[0]);
      }
    }
  }
  return image;
}

QImage ReadBmpResource(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) Fail(path, "no such resource");
  // Kept uncompressed in the executable: read in place, not copied.
  const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                         static_cast<qsizetype>(resource.size()))
                               : resource.uncompressedData();
  // The pixels are copied into the image, so the result does not depend on the bytes read in
  // place.
  return ReadBmp(bytes, path);
}
