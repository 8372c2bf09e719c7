// Every outside service the windows use: message boxes, the event pump,
// sleeps, today's date, opening links and the error box. The game calls only
// these, so tests can answer the boxes and run the replay without waiting.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <exception>

class TServices {
public:
  virtual ~TServices() = default;
  // Confirmation box "確認" with "はい(&Y)" (default) and "いいえ(&N)"; true on Yes.
  virtual bool Confirm(const QString& text) = 0;
  // Information box "情報" with "OK".
  virtual void Inform(const QString& text) = 0;
  // The same box, with `description` as what a screen reader says of it
  // besides its text; the text on the screen stays exactly `text`.
  virtual void InformDescribed(const QString& text, const QString& description) {
    (void)description;
    Inform(text);
  }
  // Warning box "警告" with "OK", for what the player loses unless they act
  // (wins that could not be saved). Tests that do not tell it apart see Inform.
  virtual void Warn(const QString& text) { Inform(text); }
  // The error box for a failure nothing else handled.
  virtual void ShowError(const QString& title, const QString& message) = 0;
  // Lets pending window events run.
  virtual void ProcessMessages() = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Ends the Sleep in progress now rather than when its time is up, so that
  // a command the player gave during it (Escape in the replay) takes effect
  // at once. Does nothing when no Sleep is running.
  virtual void WakeSleep() {}
  virtual QDate Today() = 0;
  // The local date and time, for naming a file.
  virtual QDateTime Now() = 0;
  // Hands a mailto: or web address to the desktop; false when nothing opened it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The services in force: the Qt ones unless a test installed its own.
TServices& Services();
// Installs `services` (not owned); nullptr brings back the Qt ones.
void SetServices(TServices* services);

// The application title, also the title of the error box.
inline const char* const ApplicationTitle = "Lumo - inherited from Ombric";

// Reports a failure that escaped an event handler, the way the error box does.
void ReportException(const std::exception& e);

// Runs an event handler; whatever it throws is reported and the program goes on.
template <typename F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportException(e);
  }
}

// Modal results as the game counts them.
constexpr int mrOK = 1;
constexpr int mrCancel = 2;
