// What a screen reader is told when the game changes without the focus
// moving: what a press changed, the start, a pause, a resume, a press that
// is ignored, the win and each step of the answer replay. Only the words;
// TFieldAccess delivers them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

struct TLampState {
  int Row = 0;     // from 0
  int Column = 0;  // from 0
  bool Lit = false;
};

class TAnnouncements {
  Q_DECLARE_TR_FUNCTIONS(TAnnouncements)
public:
  // Up to this many other changed lamps are named one by one; more are counted.
  static constexpr std::size_t ListedLamps = 3;

  // After a press of `pressed` (its state after the press): whether its own
  // lamp changed (the hollow patterns leave it), and the other lamps that
  // changed, in reading order, with their new states.
  static QString Press(const TLampState& pressed, bool pressedChanged, const std::vector<TLampState>& others);
  // A lamp's name ("row, column") and its state, as the field says them.
  static QString LampName(int row, int column);
  static QString LampStateText(bool lit);
  // Both together ("Row 2, column 3 lit"), as a press summary names a lamp.
  static QString Lamp(const TLampState& lamp);

  // Why a press did nothing.
  enum class TIgnored { NoGame, Paused, Replaying };
  static QString Ignored(TIgnored why);

  static QString Started(int lit, int lamps);
  static QString Paused();
  static QString Resumed();
  // The win, with its time (seconds) and clicks.
  static QString Won(int clicks, int seconds);
  // A time in words, as a reader says it ("0 hours 1 minute 15 seconds").
  static QString Duration(int seconds);
  // The field size dialog gave the field a new size; every lamp is dark.
  static QString NewField(int columns, int rows);
  // The replay is about to press this lamp.
  static QString ReplayStep(int row, int column);
};
