#include "LazyDialog.h"

#include <QCoreApplication>
#include <QEvent>

#include "Services.h"

namespace {

const QEvent::Type BuildEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Waits for the first paint of the main window and then queues the dialog's
// building: the posted event runs once the whole frame is on the screen.
class TFirstPaintWatch final : public QObject {
public:
  TFirstPaintWatch(QWidget& window, QObject& dialog) : QObject(&dialog), window_(window), dialog_(dialog) {
    window.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QCoreApplication::postEvent(&dialog_, new QEvent(BuildEvent));
      deleteLater();
    }
    return false;
  }

private:
  QWidget& window_;
  QObject& dialog_;
};

}  // namespace

TLazyDialog::TLazyDialog(QWidget* mainForm) : QDialog(mainForm) {
  if (mainForm) new TFirstPaintWatch(*mainForm->window(), *this);
}

void TLazyDialog::EnsureBuilt() {
  if (built_) return;
  // Set first: whatever Build calls must not start it again, and a build
  // that failed half-way is not repeated over the half it made.
  built_ = true;
  Build(parentWidget());
}

void TLazyDialog::setVisible(bool visible) {
  if (visible) EnsureBuilt();
  QDialog::setVisible(visible);
}

bool TLazyDialog::event(QEvent* event) {
  if (event->type() != BuildEvent) return QDialog::event(event);
  Guarded([&] { EnsureBuilt(); });
  return true;
}
