#include "Announcements.h"


QString TAnnouncements::Lamp(const TLampState& lamp) {
  //: A lamp and its state in a screen reader's summary of a press: %1 the lamp ("Row 2, column 3"), %2 its state.
  return tr("%1 %2").arg(LampName(lamp.Row, lamp.Column), LampStateText(lamp.Lit));
}

QString TAnnouncements::Press(const TLampState& pressed, bool pressedChanged, const std::vector<TLampState>& others) {
  const QString head =
      pressedChanged ? Lamp(pressed)
                     //: A press of a hollow pattern leaves the pressed lamp as it was; %1 the lamp, %2 its state.
                     : tr("%1 を押しました (%2のまま)")
                           .arg(TAnnouncements::LampName(pressed.Row, pressed.Column),
                                TAnnouncements::LampStateText(pressed.Lit));
  if (others.empty()) return head;
  QString tail;
  if (others.size() <= ListedLamps) {
    QStringList names;
    for (const TLampState& lamp : others) names << Lamp(lamp);
    //: Joins the lamps of a press summary's list.
    const QString list = names.join(tr("、"));
    //: After the pressed lamp: the other lamps the press changed; %1 lists them with their states.
    tail = tr("ほかに変わったランプ: %1").arg(list);
  } else {
    int lit = 0;
    for (const TLampState& lamp : others) lit += lamp.Lit ? 1 : 0;
    //: After the pressed lamp, when many others changed: %n how many, %1 how many of them are lit now.
    tail = tr("ほかに %n 個が変わり、うち %1 個が点灯", nullptr, static_cast<int>(others.size())).arg(lit);
  }
  //: The two parts of a press summary: %1 the pressed lamp, %2 the others.
  return tr("%1。%2").arg(head, tail);
}

QString TAnnouncements::Ignored(TIgnored why) {
  switch (why) {
    case TIgnored::NoGame:
      //: A lamp was pressed while no game runs.
      return tr("ゲームが始まっていません。F2 キーで始めます。");
    case TIgnored::Paused:
      //: A lamp was pressed during a pause.
      return tr("休憩中はランプを押せません。P キーで再開します。");
    case TIgnored::Replaying:
      //: A lamp was pressed while the answer is replayed.
      return tr("答えの再生中はランプを押せません。");
  }
  return {};
}

QString TAnnouncements::Started(int lit, int lamps) {
  //: A game has started; %1 lamps of %2 are lit.
  return tr("ゲーム開始。%2 個のうち %1 個が点灯しています。").arg(lit).arg(lamps);
}

QString TAnnouncements::Paused() {
  //: The game was paused.
  return tr("休憩中。P キーで再開します。");
}

QString TAnnouncements::Resumed() {
  //: The game goes on after a pause.
  return tr("再開しました。");
}

QString TAnnouncements::Won(int clicks, int seconds) {
  //: Every lamp is alike: the game is won in the time %1 (in words) with %n clicks.
  return tr("全部そろいました。時間 %1、クリック %n 回。", nullptr, clicks).arg(Duration(seconds));
}

QString TAnnouncements::Duration(int seconds) {
  //: A time in words for a screen reader: %1 hours, %2 minutes, %3 seconds.
  return tr("%1時間%2分%3秒").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60);
}

QString TAnnouncements::NewField(int columns, int rows) {
  //: The field got a new size from the field size dialog: %1 lamps across, %2 down, all dark.
  return tr("フィールドを よこ %1、たて %2 にしました。ランプはすべて消灯しています。").arg(columns).arg(rows);
}

QString TAnnouncements::ReplayStep(int row, int column) {
  //: The answer replay is about to press this lamp; %1 the lamp.
  return tr("答え: %1 を押します").arg(TAnnouncements::LampName(row, column));
}

// The lamp words keep the field's translation context: a reader hears the
// same words whether the field or an announcement says them.
QString TAnnouncements::LampName(int row, int column) {
  //: A lamp of the field as a screen reader names it; %1 is its row, %2 its column, both counted from 1.
  return QCoreApplication::translate("TFieldAccess", "%1行目 %2列目").arg(row + 1).arg(column + 1);
}

QString TAnnouncements::LampStateText(bool lit) {
  //: Said by a screen reader after a lamp's name.
  return lit ? QCoreApplication::translate("TFieldAccess", "点灯") : QCoreApplication::translate("TFieldAccess", "消灯");
}
