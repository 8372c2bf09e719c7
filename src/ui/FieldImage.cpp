#include "FieldImage.h"

#include <QMouseEvent>
#include <QPainter>

TFieldImage::TFieldImage(QWidget* parent) : QWidget(parent), brush_(palette().color(QPalette::Button)) {
  setMinimumSize(96, 96);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetImageSize(96, 96);
}

void TFieldImage::SetImageSize(int width, int height) {
  canvas_ = QImage(width, height, QImage::Format_RGB32);
  canvas_.fill(brush_);
  setFixedSize(std::max(width, minimumWidth()), std::max(height, minimumHeight()));
}

void TFieldImage::FillWithBrush() { canvas_.fill(brush_); }

void TFieldImage::FillWithBrushOutside(int width, int height) {
  if (width >= canvas_.width() && height >= canvas_.height()) return;
  if (width <= 0 || height <= 0) {
    FillWithBrush();
    return;
  }
  QPainter p(&canvas_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(QRect(width, 0, canvas_.width() - width, canvas_.height()), brush_);
  p.fillRect(QRect(0, height, width, canvas_.height() - height), brush_);
}

void TFieldImage::Draw(int x, int y, const QImage& image) {
  QPainter p(&canvas_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, image);
}

void TFieldImage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(r.topLeft(), canvas_, r);
  // The widget never shrinks below its minimum, which can exceed the bitmap.
  const QRegion outside = QRegion(r) - QRegion(canvas_.rect());
  for (const QRect& rest : outside) p.fillRect(rest, brush_);
  emit Painted();
}

void TFieldImage::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit MouseDown(pos.x(), pos.y());
}

// Qt delivers the second press of a double click as a double click only; it
// is a press of its own.
void TFieldImage::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
