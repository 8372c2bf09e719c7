// The field image: a widget showing a bitmap that the game draws into and
// then repaints at once, and that reports every mouse press on it. From the
// keyboard it moves a cursor over the cells and presses the cell under it as
// a click at the cell's centre would.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "FieldCursor.h"

class TFieldImage : public QWidget {
  Q_OBJECT
public:
  explicit TFieldImage(QWidget* parent = nullptr);

  // Gives the bitmap (and the widget) this size; the new bitmap is the brush
  // colour. The cursor keeps to the cells of 36 pixels that fit in it.
  void SetImageSize(int width, int height);
  QImage& Canvas() { return canvas_; }
  const QImage& Canvas() const { return canvas_; }

  void SetBrushColor(const QColor& color) { brush_ = color; }
  QColor BrushColor() const { return brush_; }

  // Fills the whole bitmap with the brush colour.
  void FillWithBrush();
  // Fills what lies outside the top-left `width` by `height` pixels.
  void FillWithBrushOutside(int width, int height);
  // Copies `image` unscaled with its top-left at (x, y).
  void Draw(int x, int y, const QImage& image);
  // Shows what was drawn before returning.
  void RepaintNow() { repaint(); }

  const TFieldCursor& Cursor() const { return cursor_; }

signals:
  // Every button and modifier alike; x and y are pixels on the bitmap. Space
  // and Enter send it too, with the centre of the cursor's cell.
  void MouseDown(int x, int y);
  // After the widget was painted on the screen.
  void Painted();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QRect CursorRect() const;
  // The frame is painted over the bitmap, never into it: what the game drew
  // stays exactly as drawn.
  void PaintCursor(QPainter& painter) const;

  QImage canvas_;
  QColor brush_;
  TFieldCursor cursor_;
};
