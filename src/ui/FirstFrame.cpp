#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

const QEvent::Type FrameDoneEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class TFirstFrameWatch final : public QObject {
public:
  TFirstFrameWatch(QWidget& window, bool report, bool exit)
      : QObject(&window), window_(window), report_(report), exit_(exit) {
    window.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window is painted first, then its children, and the frame is then
    // flushed, all within the event being handled now; an event posted at
    // high priority arrives right after that, ahead of any work the frame
    // set going.
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QCoreApplication::postEvent(this, new QEvent(FrameDoneEvent), Qt::HighEventPriority);
    }
    return false;
  }
  bool event(QEvent* event) override {
    if (event->type() != FrameDoneEvent) return QObject::event(event);
    if (report_) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::fprintf(stderr, "LUMO_FIRST_PAINT %lld\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
      std::fflush(stderr);
    }
    if (exit_) std::_Exit(0);
    deleteLater();
    return true;
  }

private:
  QWidget& window_;
  bool report_;
  bool exit_;
};

}  // namespace

void WatchFirstFrame(QWidget& window) {
  const bool report = !qEnvironmentVariableIsEmpty("LUMO_REPORT_STARTUP");
  const bool exit = !qEnvironmentVariableIsEmpty("LUMO_EXIT_AFTER_FIRST_PAINT");
  if (report || exit) new TFirstFrameWatch(window, report, exit);
}
