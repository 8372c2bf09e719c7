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

// The primary screen's available width and height.
QSize WorkAreaSize();

void CenterMainForm(QWidget& form);
void CenterOnMainForm(const QWidget& mainForm, QWidget& form);
