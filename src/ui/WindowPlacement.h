// Placing the windows: the main window centred in the work area, each dialog
// centred over the main window and kept inside the work area. Positions count
// from the screen's top-left corner; only the work area's size enters.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Top-left of a window of outer size `form` centred in a work area of `work`.
// No clamping: a window larger than the work area sticks out on both sides.
QPoint CenterMainFormPos(QSize work, QSize form);

// Top-left of a dialog of outer size `form` centred over a main window at
// `mainPos` of outer size `main`, moved inside the work area.
QPoint CenterOnMainFormPos(QSize work, QPoint mainPos, QSize main, QSize form);

// Pixels a cell of the field is drawn square so that `columns` by `rows`
// cells plus `chrome` (the frame, menu bar and status bar around them) fit
// in `work`: 36 whenever that fits, else the largest size that does, but
// never below MinShownCell (a field that small no longer fits is left to
// stick out, as a window larger than the screen always did).
constexpr int MinShownCell = 8;
int FittedCellPixels(int columns, int rows, QSize work, QSize chrome);

// What the window system's frame adds to `window`'s size. Before the frame
// is known (the window not yet framed), the style's title bar height is
// counted for it, so that a window sized then still fits once framed.
QSize WindowFrameExtent(const QWidget& window);

// The primary screen's available width and height.
QSize WorkAreaSize();

void CenterMainForm(QWidget& form);
void CenterOnMainForm(const QWidget& mainForm, QWidget& form);
