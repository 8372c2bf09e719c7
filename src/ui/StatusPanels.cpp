#include "StatusPanels.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <algorithm>

TStatusPanels::TStatusPanels(QStatusBar& bar, QLabel& state, QLabel& clock, int clockMinimumWidth)
    : QObject(&bar), bar_(bar), state_(state), clock_(clock), clockMinimumWidth_(clockMinimumWidth) {
  // The window decides the room: the bar itself grows to its panels' minimum.
  if (QWidget* window = bar_.parentWidget()) window->installEventFilter(this);
  clock_.installEventFilter(this);
  Refit();
}

int TStatusPanels::ClockWidth() const { return TextWidth(clock_, QString::fromLatin1(LongestClock)); }

int TStatusPanels::TextWidth(const QLabel& panel, const QString& text) {
  // A label with a frame indents its text by half an "x" (QLabel's documented
  // rule); the same room on the right keeps the last character off the frame.
  const QFontMetrics fm(panel.font());
  int indent = panel.indent();
  if (indent < 0) indent = panel.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  const QMargins m = panel.contentsMargins();
  return m.left() + m.right() + 2 * panel.margin() + 2 * indent + fm.horizontalAdvance(text);
}

bool TStatusPanels::StateShown() const { return !state_.isHidden(); }

void TStatusPanels::SetHint(const QString& hint) {
  hint_ = hint;
  ShowHint();
}

QString TStatusPanels::NarrowHint(const QString& hint, const QString& state) {
  const qsizetype lineEnd = hint.indexOf(QStringLiteral("\r\n"));
  if (lineEnd < 0) return hint + QStringLiteral(" : ") + state;
  return hint.left(lineEnd) + QStringLiteral(" : ") + state + hint.mid(lineEnd);
}

void TStatusPanels::ShowHint() {
  bar_.setToolTip(StateShown() ? hint_ : NarrowHint(hint_, state_.text()));
}

bool TStatusPanels::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == bar_.parentWidget() && event->type() == QEvent::Resize) ||
      (watched == &clock_ && event->type() == QEvent::FontChange))
    Refit();
  return QObject::eventFilter(watched, event);
}

// Asks the bar's own layout whether both panels fit, so that its margins and
// spacing count as the style sets them.
void TStatusPanels::Refit() {
  clock_.setMinimumWidth(std::max(clockMinimumWidth_, ClockWidth()));
  QLayout* layout = bar_.layout();
  if (!layout) return;
  const bool wasShown = StateShown();
  if (!wasShown) state_.show();
  layout->invalidate();
  const int room = bar_.parentWidget() ? bar_.parentWidget()->contentsRect().width() : bar_.width();
  const bool fits = layout->minimumSize().width() <= room;
  if (!fits) state_.hide();
  if (fits != wasShown) {
    layout->invalidate();
    ShowHint();
  }
}
