#include "MenuAltGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

class TMenuAltGuard : public QObject {
public:
  explicit TMenuAltGuard(QMenu& menu) : QObject(&menu) { menu.installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        // The application's modifiers follow the keys as the window system
        // reports them, before any reader holds them back: Alt is down here
        // when the menu opened from an Alt+letter key.
        altHeldAtOpen_ = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
        break;
      case QEvent::Hide:
        altHeldAtOpen_ = false;
        break;
      case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) altHeldAtOpen_ = false;
        break;
      case QEvent::KeyPress:
        if (altHeldAtOpen_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
          event->accept();
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

private:
  bool altHeldAtOpen_ = false;
};

}  // namespace

void GuardAgainstLateAlt(QMenu& menu) { new TMenuAltGuard(menu); }
