#include "LampImages.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "BmpImage.h"
#include "CellPixels.h"

namespace {
QImage LoadVariant(const char* name, int scale) {
  const QString file = scale == 1 ? QStringLiteral(":/res/%1.bmp").arg(QString::fromLatin1(name))
                                  : QStringLiteral(":/res/%1@%2x.bmp").arg(QString::fromLatin1(name)).arg(scale);
  QImage image = ReadBmpResource(file);
  image.setDevicePixelRatio(scale);
  return image;
}
}  // namespace

const QImage& LoadLampImage(const char* name) { return LampImage(name, CellPixels); }

int CellDevicePixels(qreal devicePixelRatio) {
  return std::max(1, static_cast<int>(std::lround(CellPixels * devicePixelRatio)));
}

int LampSourceScale(int cellPixels) {
  for (int scale = 1; scale < 3; ++scale)
    if (cellPixels <= scale * CellPixels) return scale;
  return 3;
}

const QImage& LampImage(const char* name, int cellPixels) {
  // Decoded (and resampled) once: the replay and every press redraw the
  // whole field.
  static QHash<QString, QImage> cache;
  const QString key = QStringLiteral("%1/%2").arg(QString::fromLatin1(name)).arg(cellPixels);
  auto it = cache.find(key);
  if (it == cache.end()) {
    const int scale = LampSourceScale(cellPixels);
    QImage image = LoadVariant(name, scale);
    if (cellPixels != scale * CellPixels) {
      // Between two drawings (1.5x, 1.25x): the larger drawing averaged down
      // stays sharper than the smaller one blown up, and keeps the colours.
      image = image.scaled(cellPixels, cellPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
      image.setDevicePixelRatio(static_cast<qreal>(cellPixels) / CellPixels);
    }
    it = cache.insert(key, image);
  }
  return *it;
}
