// The field image: a widget showing a bitmap that the game draws into and
// then repaints at once, and that reports every mouse press on it. From the
// keyboard it moves a cursor over the cells and presses the cell under it as
// a click at the cell's centre would.
// Positions and sizes are logical pixels (36 to a cell); the bitmap itself
// holds device pixels and carries its device pixel ratio, so that a screen
// at 2x shows lamps drawn at 2x rather than blown up.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "FieldCursor.h"

class Field;

class TFieldImage : public QWidget {
  Q_OBJECT
public:
  explicit TFieldImage(QWidget* parent = nullptr);

  // Gives the bitmap (and the widget) this logical size, at the widget's
  // current device pixel ratio; the new bitmap is the brush colour. The
  // cursor keeps to the cells of 36 pixels that fit in it.
  void SetImageSize(int width, int height);
  // The bitmap in device pixels; at ratio 1 they are the logical pixels.
  QImage& Canvas() { return canvas_; }
  const QImage& Canvas() const { return canvas_; }
  // Device pixels of one cell on the bitmap (36 at ratio 1).
  int CellDevicePixels() const { return cellDevicePixels_; }
  // Remakes the bitmap, blank, when the widget's device pixel ratio no longer
  // matches it (the window went to another screen). Returns whether it did.
  bool SyncScale();

  void SetBrushColor(const QColor& color) { brush_ = color; }
  QColor BrushColor() const { return brush_; }

  // Fills the whole bitmap with the brush colour.
  void FillWithBrush();
  // Fills what lies outside the top-left `width` by `height` logical pixels.
  void FillWithBrushOutside(int width, int height);
  // Copies `image` with its top-left at logical (x, y), in its logical size
  // (pixels over its device pixel ratio): an image made for the bitmap's
  // ratio lands pixel for pixel.
  void Draw(int x, int y, const QImage& image);
  // Shows what was drawn before returning.
  void RepaintNow() {
    repaint();
    emit Redrawn();
  }

  // The field last drawn into the bitmap (PaintField); null before the first.
  const Field* ShownField() const { return shownField_; }
  void SetShownField(const Field* field) { shownField_ = field; }

  const TFieldCursor& Cursor() const { return cursor_; }
  // Presses `cell` as Space or Enter on the cursor there would: a MouseDown
  // at its centre. The cursor stays where it is. `cell` must lie in the
  // cursor's field, else std::out_of_range.
  void PressCell(TPoint cell);
  // Puts the cursor, shown, on `cell` (inside the cursor's field, else
  // std::out_of_range) and gives the field the keyboard focus, bringing its
  // window to the front.
  void FocusCell(TPoint cell);

signals:
  // Every button and modifier alike; x and y are logical pixels on the
  // bitmap, rounded down so that a press stays in the cell it is in. Space
  // and Enter send it too, with the centre of the cursor's cell.
  void MouseDown(int x, int y);
  // The device pixel ratio changed and the bitmap was remade blank: the
  // field wants drawing again.
  void ScaleChanged();
  // After the widget was painted on the screen.
  void Painted();
  // After the game drew into the bitmap and showed it (RepaintNow).
  void Redrawn();
  // The cursor moved to another cell, or was shown or hidden.
  void CursorChanged();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

private:
  QRect CursorRect() const;
  // The frame is painted over the bitmap, never into it: what the game drew
  // stays exactly as drawn.
  void PaintCursor(QPainter& painter) const;

  QImage canvas_;
  QSize imageSize_;
  int cellDevicePixels_ = 36;
  QColor brush_;
  TFieldCursor cursor_;
  const Field* shownField_ = nullptr;
};
