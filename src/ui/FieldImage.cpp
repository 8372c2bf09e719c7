#include "FieldImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "CellPixels.h"
#include "Field.h"
#include "FieldAccessible.h"
#include "LampImages.h"

namespace {
// Device pixels for a logical length at `cell` device pixels per 36, rounded
// up so that the bitmap always covers the widget.
int DeviceLength(int logical, int cell) { return (logical * cell + 35) / 36; }
}  // namespace

TFieldImage::TFieldImage(QWidget* parent) : QWidget(parent), brush_(palette().color(QPalette::Button)) {
  // First: Qt keeps the first interface it makes for a widget, and naming
  // the widget below makes one.
  AttachFieldAccessibility(*this);
  setMinimumSize(96, 96);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // In the game's language, like every caption a player reads.
  setAccessibleName(tr("フィールド"));
  setAccessibleDescription(
      tr("ランプの並ぶ盤面です。矢印キーでカーソルを動かし、スペースキーかEnterキーでランプを押します。"));
  SetImageSize(96, 96);
}

void TFieldImage::SetImageSize(int width, int height, int shownCell) {
  imageSize_ = QSize(width, height);
  shownCell_ = std::clamp(shownCell, 1, CellPixels);
  shownSize_ = QSize(width / CellPixels * shownCell_ + width % CellPixels * shownCell_ / CellPixels,
                     height / CellPixels * shownCell_ + height % CellPixels * shownCell_ / CellPixels);
  cellDevicePixels_ = ::CellDevicePixels(devicePixelRatioF() * shownCell_ / CellPixels);
  canvas_ = QImage(DeviceLength(width, cellDevicePixels_), DeviceLength(height, cellDevicePixels_),
                   QImage::Format_RGB32);
  // Exactly cells-to-logical, which is the screen's ratio except where that
  // would put cells between device pixels.
  canvas_.setDevicePixelRatio(cellDevicePixels_ / 36.0);
  canvas_.fill(brush_);
  setFixedSize(std::max(shownSize_.width(), minimumWidth()), std::max(shownSize_.height(), minimumHeight()));
  const TPoint cell = cursor_.Cell();
  cursor_.SetFieldSize({std::max(width / CellPixels, 1), std::max(height / CellPixels, 1)});
  if (cursor_.Cell() != cell) emit CursorChanged();
}

bool TFieldImage::SyncScale() {
  if (::CellDevicePixels(devicePixelRatioF() * shownCell_ / CellPixels) == cellDevicePixels_) return false;
  SetImageSize(imageSize_.width(), imageSize_.height(), shownCell_);
  return true;
}

void TFieldImage::FillWithBrush() { canvas_.fill(brush_); }

void TFieldImage::FillWithBrushOutside(int width, int height) {
  width = DeviceLength(width, cellDevicePixels_);
  height = DeviceLength(height, cellDevicePixels_);
  if (width >= canvas_.width() && height >= canvas_.height()) return;
  if (width <= 0 || height <= 0) {
    FillWithBrush();
    return;
  }
  // Device pixels: the painter would otherwise scale these rectangles.
  const QColor brush = brush_;
  const auto fill = [this, &brush](const QRect& r) {
    if (r.isEmpty()) return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
      std::fill(line + r.left(), line + r.right() + 1, brush.rgb());
    }
  };
  fill(QRect(width, 0, canvas_.width() - width, canvas_.height()));
  fill(QRect(0, height, std::min(width, canvas_.width()), canvas_.height() - height));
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
  const QRect logical(QPoint(0, 0), shownSize_);
  const QRect part = r & logical;
  if (!part.isEmpty()) {
    // Bitmap pixels to one of the widget's.
    const qreal scale = static_cast<qreal>(cellDevicePixels_) / shownCell_;
    if (scale == devicePixelRatioF()) {
      // Bitmap and screen agree: painting in device pixels lets Qt copy the
      // rows as they are instead of sampling them through a scale.
      const QRect device = QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale)
                               .toAlignedRect() & canvas_.rect();
      p.save();
      p.scale(1 / scale, 1 / scale);
      p.drawImage(QRectF(device), canvas_, QRectF(device));
      p.restore();
    } else {
      // Only a ratio the cells could not follow exactly (say 1.04) stretches.
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(QRectF(part), canvas_,
                  QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale));
    }
  }
  // The widget never shrinks below its minimum, which can exceed the bitmap.
  const QRegion outside = QRegion(r) - QRegion(logical);
  for (const QRect& rest : outside) p.fillRect(rest, brush_);
  if (cursor_.Visible()) PaintCursor(p);
  emit Painted();
}

QRect TFieldImage::CursorRect() const {
  const TPoint cell = cursor_.Cell();
  return QRect(cell.X * shownCell_, cell.Y * shownCell_, shownCell_, shownCell_);
}

// Black, white, black, one pixel each, just inside the cell: the white line
// stands out on the navy of a dark lamp, the black ones on the cream of a lit one.
void TFieldImage::PaintCursor(QPainter& painter) const {
  const QRect r = CursorRect();
  const QColor rings[] = {Qt::black, Qt::white, Qt::black};
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (int i = 0; i < 3; ++i) {
    const QRect ring = r.adjusted(i, i, -i, -i);
    const QColor& c = rings[i];
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), c);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), c);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), c);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), c);
  }
}

void TFieldImage::HideCursor() {
  if (!cursor_.Visible()) return;
  cursor_.Hide();
  update(CursorRect());
  emit CursorChanged();
}

void TFieldImage::mousePressEvent(QMouseEvent* event) {
  // A mouse player sees the field exactly as the game drew it.
  HideCursor();
  // At a fractional ratio a press near a cell's right or lower edge arrives
  // as, say, 35.6: rounding would hand it to the next cell.
  // A field drawn smaller maps back onto its cells of 36, each shown pixel
  // onto the game's pixels it covers: a press stays in the cell it is in.
  const QPointF pos = event->position() * CellPixels / shownCell_;
  emit MouseDown(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

void TFieldImage::keyPressEvent(QKeyEvent* event) {
  // Ctrl, Alt and Meta belong to the menus and the window.
  if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const QRect before = CursorRect();
  const auto move = [&](TFieldCursor::TMove m) {
    if (cursor_.Move(m)) {
      update(before);
      update(CursorRect());
      emit CursorChanged();
    }
  };
  switch (event->key()) {
    case Qt::Key_Left: move(TFieldCursor::TMove::Left); break;
    case Qt::Key_Right: move(TFieldCursor::TMove::Right); break;
    case Qt::Key_Up: move(TFieldCursor::TMove::Up); break;
    case Qt::Key_Down: move(TFieldCursor::TMove::Down); break;
    case Qt::Key_Home: move(TFieldCursor::TMove::RowStart); break;
    case Qt::Key_End: move(TFieldCursor::TMove::RowEnd); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key presses once, as a held mouse button does; a hidden
      // cursor is only shown, so that no unseen cell is pressed.
      if (event->isAutoRepeat()) break;
      if (cursor_.Show()) {
        update(CursorRect());
        emit CursorChanged();
      } else {
        const TPoint p = CellCentrePixel(cursor_.Cell());
        emit MouseDown(p.X, p.Y);
      }
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TFieldImage::PressCell(TPoint cell) {
  const TPoint cells = cursor_.FieldSizeInCells();
  if (cell.X < 0 || cell.Y < 0 || cell.X >= cells.X || cell.Y >= cells.Y) throw std::out_of_range("no such cell");
  const TPoint p = CellCentrePixel(cell);
  emit MouseDown(p.X, p.Y);
}

void TFieldImage::FocusCell(TPoint cell) {
  const TPoint cells = cursor_.FieldSizeInCells();
  if (cell.X < 0 || cell.Y < 0 || cell.X >= cells.X || cell.Y >= cells.Y) throw std::out_of_range("no such cell");
  const QRect before = CursorRect();
  const bool wasVisible = cursor_.Visible();
  const TPoint was = cursor_.Cell();
  // The cursor knows only the player's moves; these reach every cell.
  cursor_.Move(TFieldCursor::TMove::RowStart);
  while (cursor_.Cell().Y > cell.Y && cursor_.Move(TFieldCursor::TMove::Up)) {
  }
  while (cursor_.Cell().Y < cell.Y && cursor_.Move(TFieldCursor::TMove::Down)) {
  }
  while (cursor_.Cell().X < cell.X && cursor_.Move(TFieldCursor::TMove::Right)) {
  }
  // The keyboard's focus, asked for: in a window behind others it would
  // only be the focus that window gives back when it comes to the front.
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  if (cursor_.Cell() != was || !wasVisible) {
    update(before);
    update(CursorRect());
    emit CursorChanged();
  }
}

// Qt delivers the second press of a double click as a double click only; it
// is a press of its own.
void TFieldImage::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

bool TFieldImage::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
      || event->type() == QEvent::DevicePixelRatioChange
#endif
  ) {
    if (SyncScale()) emit ScaleChanged();
  }
  return handled;
}
