#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Checked.h"

QPoint CenterMainFormPos(QSize work, QSize form) {
  return {CheckedSub(work.width(), form.width()) / 2, CheckedSub(work.height(), form.height()) / 2};
}

namespace {
// Centred along one axis, then moved inside 0..work-form: a negative
// position goes to 0 first, so a dialog larger than the work area starts at
// the screen edge when centring put it above or left of it.
int32_t Place(int32_t mainPos, int32_t mainSize, int32_t formSize, int32_t workSize) {
  int32_t pos = CheckedAdd(mainPos, CheckedSub(mainSize, formSize) / 2);
  if (pos < 0) {
    pos = 0;
  } else if (pos > CheckedSub(workSize, formSize)) {
    pos = workSize - formSize;
  }
  return pos;
}
}  // namespace

QPoint CenterOnMainFormPos(QSize work, QPoint mainPos, QSize main, QSize form) {
  return {Place(mainPos.x(), main.width(), form.width(), work.width()),
          Place(mainPos.y(), main.height(), form.height(), work.height())};
}

QSize WorkAreaSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

namespace {
// The outer size, frame and title bar included, once the window system knows it.
QSize OuterSize(const QWidget& w) { return w.frameGeometry().size(); }
}  // namespace

void CenterMainForm(QWidget& form) { form.move(CenterMainFormPos(WorkAreaSize(), OuterSize(form))); }

void CenterOnMainForm(const QWidget& mainForm, QWidget& form) {
  form.move(CenterOnMainFormPos(WorkAreaSize(), mainForm.frameGeometry().topLeft(), OuterSize(mainForm),
                                OuterSize(form)));
}
