// Stands in for the desktop: answers boxes from a script, records what was
// shown, and never really waits.
#pragma once

#include <QDate>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>

#include "Services.h"

class ScriptedServices : public TServices {
public:
  ScriptedServices() { SetServices(this); }
  ~ScriptedServices() override { SetServices(nullptr); }

  bool Confirm(const QString& text) override {
    shown.push_back(QStringLiteral("confirm:") + text);
    if (answers.empty()) throw std::logic_error("unexpected question: " + text.toStdString());
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Inform(const QString& text) override {
    shown.push_back(QStringLiteral("inform:") + text);
    if (onInform) onInform(text);
  }
  void InformDescribed(const QString& text, const QString& description) override {
    described.push_back(description);
    Inform(text);
  }
  void ShowError(const QString& title, const QString& message) override {
    shown.push_back(QStringLiteral("error:") + title + QStringLiteral("|") + message);
  }
  void ProcessMessages() override { ++pumps; }
  void Sleep(int milliseconds) override {
    sleeps.push_back(milliseconds);
    if (onSleep) onSleep(milliseconds);
  }
  void WakeSleep() override { ++wakes; }
  QDate Today() override { return today; }
  QDateTime Now() override { return now; }
  bool OpenUrl(const QUrl& url) override {
    opened.push_back(url);
    return openResult;
  }

  std::deque<bool> answers;  // for Confirm, in order
  QStringList shown;         // every box, prefixed by its kind
  QStringList described;     // what a reader hears of each described box besides its text
  std::vector<int> sleeps;
  int pumps = 0;
  int wakes = 0;  // WakeSleep calls
  QDate today{2026, 12, 15};
  QDateTime now{QDate(2026, 12, 16), QTime(3, 15, 0)};
  std::vector<QUrl> opened;
  bool openResult = true;
  std::function<void(int)> onSleep;
  std::function<void(const QString&)> onInform;
};
