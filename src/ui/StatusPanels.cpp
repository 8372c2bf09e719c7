#include "StatusPanels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QStatusBar>
#include <algorithm>

namespace {

const char* const PanelProperty = "lumoStatusPanel";
enum TPanel { pnState = 1, pnClock = 2 };

// A panel read from what it shows, at the moment the reader asks: QLabel
// announces each new text as a change of name.
class TPanelAccessible : public QAccessibleWidget {
public:
  TPanelAccessible(QLabel* label, int panel) : QAccessibleWidget(label, QAccessible::StaticText), panel_(panel) {}
  QString text(QAccessible::Text t) const override {
    const QString shown = static_cast<const QLabel*>(widget())->text();
    switch (t) {
      case QAccessible::Name:
        return panel_ == pnState ? TStatusPanels::StateSpeech(shown) : TStatusPanels::ClockSpeech(shown);
      case QAccessible::Description:
        return panel_ == pnState ? TStatusPanels::tr("ゲームの状態") : TStatusPanels::tr("経過時間とクリック数");
      default:
        return QAccessibleWidget::text(t);
    }
  }

private:
  int panel_;
};

QAccessibleInterface* PanelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLabel") || !object) return nullptr;
  const int panel = object->property(PanelProperty).toInt();
  if (panel != pnState && panel != pnClock) return nullptr;
  return new TPanelAccessible(static_cast<QLabel*>(object), panel);
}

// Marks `label` as `panel`. Qt may have made the label's plain interface
// already (it makes one for every change it announces), and keeps what it
// made: that one goes, so that the next question finds the panel's.
void MarkPanel(QLabel& label, TPanel panel) {
  label.setProperty(PanelProperty, static_cast<int>(panel));
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
  if (iface && !dynamic_cast<TPanelAccessible*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

TStatusPanels::TStatusPanels(QStatusBar& bar, QLabel& state, QLabel& clock, int clockMinimumWidth)
    : QObject(&bar), bar_(bar), state_(state), clock_(clock), clockMinimumWidth_(clockMinimumWidth) {
  // The window decides the room: the bar itself grows to its panels' minimum.
  static const bool installed = [] {
    QAccessible::installFactory(PanelFactory);
    return true;
  }();
  (void)installed;
  MarkPanel(state_, pnState);
  MarkPanel(clock_, pnClock);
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

void TStatusPanels::SetToolTipText(const QString& toolTip, const QString& spoken) {
  toolTip_ = toolTip;
  spokenToolTip_ = spoken;
  ShowToolTip();
}

QString TStatusPanels::NarrowToolTip(const QString& toolTip, const QString& state) {
  const qsizetype lineEnd = toolTip.indexOf(QStringLiteral("\r\n"));
  if (lineEnd < 0) return toolTip + QStringLiteral(" : ") + state;
  return toolTip.left(lineEnd) + QStringLiteral(" : ") + state + toolTip.mid(lineEnd);
}

QString TStatusPanels::StateSpeech(const QString& state) {
  //: A screen reader's words for the status bar's state panel; %1 is the state shown.
  return tr("状態: %1").arg(state);
}

QString TStatusPanels::ClockSpeech(const QString& clock) {
  static const QRegularExpression shape(QStringLiteral("^(\\d+):(\\d+):(\\d+)#(\\d+)$"));
  const QRegularExpressionMatch m = shape.match(clock);
  if (!m.hasMatch()) return clock;
  //: A screen reader's words for the clock panel "01:02:03#45": hours, minutes, seconds, clicks.
  return tr("経過時間 %1時間%2分%3秒、クリック %4回")
      .arg(m.captured(1).toInt())
      .arg(m.captured(2).toInt())
      .arg(m.captured(3).toInt())
      .arg(m.captured(4).toLongLong());
}

void TStatusPanels::ShowToolTip() {
  bar_.setToolTip(StateShown() ? toolTip_ : NarrowToolTip(toolTip_, state_.text()));
  bar_.setAccessibleDescription(spokenToolTip_.isEmpty()  ? QString()
                                : StateShown()         ? spokenToolTip_
                                                       : NarrowToolTip(spokenToolTip_, state_.text()));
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
    ShowToolTip();
  }
}
