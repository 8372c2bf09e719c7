/*
 * Turns lamp states into pixels on the image widget. A full redraw writes raw 32-bit rows straight
 * into the canvas in device pixels, whereas the blink redraws one cell through Draw in logical
 * pixels. Both end each picture with RepaintNow, and the blink handles pending messages between
 * its frames.
 */
#include "FieldPaint.h"

#include <QPixmap>
#include <algorithm>
#include <cstring>

#include "BmpImage.h"
#include "CellPixels.h"
#include "Checked.h"
#include "FieldImage.h"
#include "Services.h"
#include "Field.h"
#include "FieldAccessible.h"

namespace {
// Copies a lamp into the canvas row by row: both are 32-bit images, and a
// click must reach the screen well inside a frame even on a 20 by 20 field.
void CopyCell(uchar* canvas, qsizetype stride, QSize size, int x, int y, const QImage& lamp) {
  // Cuts the lamp at the right and bottom edges: at x = 700 on a canvas 720 wide, a 36-pixel lamp
  // copies 20 pixels per row. A negative position is skipped whole.
  const int w = std::min(lamp.width(), size.width() - x);
  const int h = std::min(lamp.height(), size.height() - y);
  if (x < 0 || y < 0 || w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    std::memcpy(canvas + (y + row) * stride + static_cast<qsizetype>(x) * 4, lamp.constScanLine(row),
                static_cast<std::size_t>(w) * 4);
  }
}
}  // namespace

void PaintField(TFieldImage& image, const Field& field) {
  const TCells& lamps = field.Lamps();
  const int32_t X = field.Size().X;
  // With no lamps and X = 0 the divisor 1 gives Y = 0, and the loop below, which divides by X,
  // never runs.
  const int32_t Y = lamps.Length() / std::max(X, 1);
  // Must precede reading the cell size and the pixel pointer, as it may replace the bitmap.
  image.SyncScale();
  // Only what the cells leave uncovered needs the brush.
  image.FillWithBrushOutside(CheckedMul(X, CellPixels), CheckedMul(Y, CellPixels));
  const int cell = image.CellDevicePixels();
  const QImage& on = LampImage("LUMO_ON", cell);
  const QImage& off = LampImage("LUMO_OFF", cell);
  QImage& canvas = image.Canvas();
  uchar* bits = canvas.bits();
  for (int32_t i = 0; i < lamps.Length(); ++i) {
    // Lamps lie row by row: with X = 5 and 36-pixel cells, lamp 7 lands at (72, 36).
    CopyCell(bits, canvas.bytesPerLine(), canvas.size(), CheckedMul(i % X, cell), CheckedMul(i / X, cell),
             lamps[i] ? on : off);
  }
  // Set before the repaint, so that whoever receives Redrawn already finds this field.
  image.SetShownField(&field);
  image.RepaintNow();
}

void BlinkAnswerCell(TFieldImage& image, const Field& field, TPoint cell, const std::function<bool()>& stop) {
  const int32_t index = CheckedAdd(CheckedMul(cell.Y, field.Size().X), cell.X);
  ShowReplayStepOnField(image, cell);
  bool highlighted = true;
  for (int frame = 0; frame < 6; ++frame) {
    // Read anew each frame, since messages handled in between may change the lamp.
    const bool lit = field.Lamps()[index];
    const char* name = lit ? (highlighted ? "LUMO_ON_ANS" : "LUMO_ON") : (highlighted ? "LUMO_OFF_ANS" : "LUMO_OFF");
    image.Draw(CheckedMul(cell.X, CellPixels), CheckedMul(cell.Y, CellPixels), LampImage(name, image.CellDevicePixels()));
    image.RepaintNow();
    Services().ProcessMessages();
    Services().Sleep(250);
    highlighted = !highlighted;
    // Asked only after the pause; stopping after the first, third or fifth frame leaves the
    // highlighted image showing.
    if (stop && stop()) break;
  }
}

QIcon ApplicationIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ReadBmpResource(QStringLiteral(":/res/LUMO_ICON16.bmp"))));
  icon.addPixmap(QPixmap::fromImage(ReadBmpResource(QStringLiteral(":/res/LUMO_ICON32.bmp"))));
  return icon;
}
