/*
 * Compares ReadBmp and ReadBmpResource with Qt's own reader, with pixels worked out by hand, and
 * with damaged or unsupported input that has to throw. Bmp assembles a file in memory through
 * Put16 and Put32; the same bytes then go to ReadBmp and, by way of QtReads, to Qt, so a mistake
 * in the builder shows up too. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <stdexcept>
#include <vector>

#include "BmpImage.h"

namespace {

// Low byte first, as BMP stores its numbers: 0x1234 at 10 puts 0x34 in b[10] and 0x12 in b[11].
// The array must already be long enough.
void Put16(QByteArray& b, int at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
void Put32(QByteArray& b, int at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A BMP file as Windows writes one: 14-byte file header, 40-byte info
// header, `palette` (0x00RRGGBB) and `rows` as they lie in the file.
QByteArray Bmp(int width, int height, uint16_t bits, const std::vector<uint32_t>& palette, const QByteArray& rows,
               uint32_t compression = 0) {
  // Where the pixels begin: four palette entries give 54 + 16 = 70, no palette gives 54.
  const int offset = 14 + 40 + static_cast<int>(palette.size()) * 4;
  // Zero-filled, so header fields not written below stay 0.
  QByteArray b(offset, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(offset + rows.size()));
  Put32(b, 10, static_cast<uint32_t>(offset));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(width));
  // A negative height goes in as two's complement: -2 becomes 0xFFFFFFFE, which marks the top row
  // as coming first.
  Put32(b, 22, static_cast<uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  Put32(b, 46, static_cast<uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) Put32(b, 54 + static_cast<int>(i) * 4, palette[i]);
  // Rows are appended unchecked against width, height and bits, which lets a caller build a file
  // with too few pixels.
  return b + rows;
}

QImage QtReads(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "bmp");
  // QImage's == is false for differing formats, so both sides of a comparison have to be RGB32.
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST(BmpImage, TheGamesBitmapsReadAsQtsOwnReaderReadsThem) {
  const QStringList files = QDir(QStringLiteral(":/res")).entryList({QStringLiteral("*.bmp")});
  // Without the count, an empty listing would skip the loop and pass.
  ASSERT_EQ(files.size(), 14);  // four lamps at three scales, two icon sizes
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QString path = QStringLiteral(":/res/") + file;
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    const QImage mine = ReadBmpResource(path);
    EXPECT_EQ(mine.format(), QImage::Format_RGB32);
    EXPECT_EQ(mine, expected);
  }
}

// Worked by hand: rows padded to four bytes, bottom row first unless the
// height is negative, blue-green-red order in the pixels.
TEST(BmpImage, DepthsRowOrderAndPadding) {
  const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  // The byte strings contain zeros, so each QByteArray gets its length explicitly; otherwise it
  // would end at the first zero. In the 8-bit case 02 03 00 is the bottom row: palette entries
  // blue, white, red, then one padding byte.
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      {"8 bits, 3 wide: one byte of padding a row",
       Bmp(3, 2, 8, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, QByteArray("\x02\x03\x00\x00\x00\x01\x02\x00", 8))},
      {"24 bits, 3 wide: three bytes of padding a row",
       Bmp(3, 2, 24, {},
           QByteArray("\xFF\x00\x00\xFF\xFF\xFF\x00\x00\xFF\x00\x00\x00"
                      "\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\x00\x00\x00",
                      24))},
      {"32 bits, top row first",
       Bmp(3, -2, 32, {},
           QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00"
                      "\xFF\x00\x00\x00\xFF\xFF\xFF\x00\x00\x00\xFF\x00",
                      24))},
  };
  // Top row red, green, blue; bottom row blue, white, red.
  const QRgb expected[2][3] = {{red, green, blue}, {blue, white, red}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage image = ReadBmp(c.file, QStringLiteral("test"));
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(image, QtReads(c.file));
  }
}

TEST(BmpImage, AnythingElseIsRefusedWithTheFilesName) {
  const QByteArray good = Bmp(1, 1, 8, {0x123456}, QByteArray(4, '\0'));
  QByteArray wrongMagic = good;
  wrongMagic[0] = 'X';
  QByteArray offsetPastEnd = good;
  // Still positive as a signed 32-bit number, yet far beyond the 62 bytes of this file.
  Put32(offsetPastEnd, 10, 0x7FFFFFF0);
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      {"empty", QByteArray()},
      {"not a bitmap", wrongMagic},
      {"headers only", good.left(54)},
      {"pixels cut short", Bmp(4, 4, 24, {}, QByteArray(20, '\0'))},
      {"pixels beyond the end", offsetPastEnd},
      {"run-length compressed", Bmp(1, 1, 8, {0x123456}, QByteArray(4, '\0'), 1)},
      {"4 bits a pixel", Bmp(1, 1, 4, {0x123456}, QByteArray(4, '\0'))},
      {"no width", Bmp(0, 1, 24, {}, QByteArray(4, '\0'))},
      {"more colours than 8 bits index", Bmp(1, 1, 8, std::vector<uint32_t>(257, 0), QByteArray(4, '\0'))},
  };
  // The base file has to be readable, or the cases derived from it could be refused for some other
  // reason.
  EXPECT_NO_THROW(ReadBmp(good, QStringLiteral("good.bmp")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Caught by hand because the message is checked as well as the type.
    try {
      ReadBmp(c.file, QStringLiteral("broken.bmp"));
      ADD_FAILURE() << "read without complaint";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("broken.bmp"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReadBmpResource(QStringLiteral(":/res/NO_SUCH.bmp")), std::runtime_error);
}

}  // namespace
