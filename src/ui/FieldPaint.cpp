#include "FieldPaint.h"

#include <QHash>
#include <QString>
#include <stdexcept>

#include "Checked.h"
#include "Common.h"
#include "FieldImage.h"
#include "Services.h"
#include "UVelloq.h"

const QImage& LoadLampImage(const char* name) {
  // Decoded once: the replay and every press redraw the whole field.
  static QHash<QString, QImage> cache;
  const QString key = QString::fromLatin1(name);
  auto it = cache.find(key);
  if (it == cache.end()) {
    QImage image(QStringLiteral(":/res/%1.bmp").arg(key));
    if (image.isNull()) throw std::runtime_error(std::string("Cannot load the image ") + name);
    it = cache.insert(key, image.convertToFormat(QImage::Format_RGB32));
  }
  return *it;
}

void PaintField(TFieldImage& image) {
  image.FillWithBrush();
  const QImage& on = LoadLampImage("LUMO_ON");
  const QImage& off = LoadLampImage("LUMO_OFF");
  const int32_t X = FieldSize.X;
  for (int32_t i = 0; i < Lamps.Length(); ++i) {
    image.Draw(CheckedMul(i % X, CellPixels), CheckedMul(i / X, CellPixels), Lamps[i] ? on : off);
  }
  image.RepaintNow();
}

bool BlinkNextAnswer(TFieldImage& image, TPoint& P, const std::function<bool()>& stop) {
  P = {-1, -1};
  bool found = false;
  const int32_t X = FieldSize.X;
  for (int32_t i = 0; i < Answer.Length(); ++i) {
    if (Answer[i]) {
      P = {i % X, i / X};
      found = true;
      break;
    }
  }
  if (found) {
    bool highlighted = true;
    for (int frame = 0; frame < 6; ++frame) {
      const bool lit = Lamps[CheckedAdd(CheckedMul(P.Y, X), P.X)];
      const char* name = lit ? (highlighted ? "LUMO_ON_ANS" : "LUMO_ON") : (highlighted ? "LUMO_OFF_ANS" : "LUMO_OFF");
      image.Draw(CheckedMul(P.X, CellPixels), CheckedMul(P.Y, CellPixels), LoadLampImage(name));
      image.RepaintNow();
      Services().ProcessMessages();
      Services().Sleep(250);
      highlighted = !highlighted;
      if (stop && stop()) break;
    }
  }
  P = {CheckedMul(P.X, CellPixels), CheckedMul(P.Y, CellPixels)};
  return found;
}

QIcon ApplicationIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/res/LUMO_ICON16.bmp"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/res/LUMO_ICON32.bmp"), QSize(32, 32));
  return icon;
}
