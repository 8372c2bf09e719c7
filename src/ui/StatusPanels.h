// Fits the two panels of the main window's status bar into its width: the
// clock panel is always wide enough for the longest clock the game shows,
// and when the window leaves no room for the state panel beside it, the
// state panel steps aside and its text moves into the bar's hint.
// A screen reader hears both panels in words: the state as "状態: 遊戯中",
// the clock as its hours, minutes, seconds and clicks.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

class TStatusPanels : public QObject {
  Q_OBJECT
public:
  // The longest clock text that must always be readable.
  static constexpr const char* LongestClock = "99:59:59#9999";

  // `state` and `clock` are panels of `bar`, and `bar` is a child of the
  // window whose width it spans; this object becomes a child of `bar`, so
  // all of them outlive it.
  TStatusPanels(QStatusBar& bar, QLabel& state, QLabel& clock, int clockMinimumWidth);

  // The bar's hint as the game words it. It is shown as given while the state
  // panel is shown; otherwise the state text joins its first line.
  // `spoken` is the same hint as a screen reader says it (the pattern in
  // words rather than its symbol): the bar's accessible description, joined
  // by the state as the hint is. Empty: the reader reads the hint itself.
  void SetToolTipText(const QString& toolTip, const QString& spoken = QString());
  bool StateShown() const;
  // The width the clock panel needs to show LongestClock whole.
  int ClockWidth() const;
  // The width a framed panel needs to show `text` whole.
  static int TextWidth(const QLabel& panel, const QString& text);

  // "Now Status\r\nPattern : …" with the state "待機中" gives
  // "Now Status : 待機中\r\nPattern : …".
  static QString NarrowToolTip(const QString& toolTip, const QString& state);

  // What a screen reader says for the state panel showing `state`.
  static QString StateSpeech(const QString& state);
  // What it says for the clock panel showing `clock`: "00:01:15#12" is
  // fifteen seconds past one minute and twelve clicks. Any other text
  // (the empty panel before the first game) is said as it is.
  static QString ClockSpeech(const QString& clock);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Refit();
  void ShowToolTip();

  QStatusBar& bar_;
  QLabel& state_;
  QLabel& clock_;
  int clockMinimumWidth_;
  QString toolTip_;
  QString spokenToolTip_;
};
