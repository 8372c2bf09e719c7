#include "MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace {

// Watches the keys of the bar's window for an Alt pressed and let go with
// nothing between. An Alt that comes while a menu is open (a reader hands
// on the Alt of Alt+G after its menu opened) is no lone Alt.
class TLoneAlt : public QObject {
public:
  explicit TLoneAlt(QMenuBar& bar) : QObject(&bar), bar_(bar) { qApp->installEventFilter(this); }

  static void Reach(QMenuBar& bar) {
    if (!bar.isVisible() || QApplication::activePopupWidget()) return;
    const QList<QAction*> menus = bar.actions();
    for (QAction* menu : menus)
      if (menu->isVisible() && menu->isEnabled()) {
        bar.setActiveAction(menu);
        return;
      }
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
        type != QEvent::MouseButtonPress && type != QEvent::WindowDeactivate)
      return false;
    // An Alt that closes a menu (the menu has the keys then) stays the
    // menu's until it is let go.
    const bool altKey = type != QEvent::MouseButtonPress && type != QEvent::WindowDeactivate &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
    if (type == QEvent::KeyPress && altKey && QApplication::activePopupWidget()) closedMenu_ = true;
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool ours = widget && widget->window() == bar_.window();
    // Let go in a menu of its own window: the next Alt starts afresh.
    if (type == QEvent::KeyRelease && altKey && widget && !ours) {
      alone_ = false;
      closedMenu_ = false;
    }
    if (!ours) return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::WindowDeactivate) {
      alone_ = false;
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->key() == Qt::Key_Alt;
    // A key matched as a shortcut (Alt+G) comes only as this.
    if (type == QEvent::ShortcutOverride) {
      if (!alt) alone_ = false;
      return false;
    }
    if (type == QEvent::KeyPress) {
      // A key event goes up from the focus to the window: the first sight counts.
      if (key->isAutoRepeat()) return false;
      // Whether the press itself counts among the modifiers differs by window system.
      alone_ = alt && !closedMenu_ && (key->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier)) == Qt::NoModifier;
    } else if (alt) {
      const bool reach = alone_;
      alone_ = false;
      closedMenu_ = false;
      if (reach) Reach(bar_);
    }
    return false;
  }

private:
  QMenuBar& bar_;
  bool alone_ = false;
  bool closedMenu_ = false;
};

}  // namespace

void ReachMenuBarByKeys(QMenuBar& bar) {
  new TLoneAlt(bar);
  QWidget* window = bar.window();
  auto* f10 = new QAction(window);
  f10->setObjectName(QStringLiteral("actMenuBar"));
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  f10->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(f10, &QAction::triggered, &bar, [&bar] { TLoneAlt::Reach(bar); });
  window->addAction(f10);
}
