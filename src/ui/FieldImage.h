// The field image: a widget showing a bitmap that the game draws into and
// then repaints at once, and that reports every mouse press on it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class TFieldImage : public QWidget {
  Q_OBJECT
public:
  explicit TFieldImage(QWidget* parent = nullptr);

  // Gives the bitmap (and the widget) this size; the new bitmap is the brush colour.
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

signals:
  // Every button and modifier alike; x and y are pixels on the bitmap.
  void MouseDown(int x, int y);
  // After the widget was painted on the screen.
  void Painted();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QImage canvas_;
  QColor brush_;
};
