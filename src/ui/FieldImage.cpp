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

void TFieldImage::Draw(int x, int y, const QImage& image) {
  QPainter p(&canvas_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, image);
}

void TFieldImage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  p.fillRect(r, brush_);
  p.drawImage(r.topLeft(), canvas_, r);
}

void TFieldImage::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit MouseDown(pos.x(), pos.y());
}

// Qt delivers the second press of a double click as a double click only; it
// is a press of its own.
void TFieldImage::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
