/*
 * Answers the windows' requests with Qt: modal message boxes, event processing, the clock and the
 * desktop's link opener. Callers reach it through Services(), which picks the installed
 * replacement or else the built-in object on each call, so a switch takes effect from the next
 * call. Boxes and Sleep block their caller but run an event loop of their own, so other handlers
 * can run before they return.
 */
#include "Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

void CenterOnScreen(QWidget& box) {
  // The size must be settled before the move, since the position is worked out from it: a box 300
  // wide on a screen 1920 wide starting at x = 0 goes to x = 810.
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    box.move(area.x() + (area.width() - box.width()) / 2, area.y() + (area.height() - box.height()) / 2);
  }
}

class TQtServices final : public TServices {
public:
  bool Confirm(const QString& text) override {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Services", "確認"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QAbstractButton* yes = box.addButton(QCoreApplication::translate("Services", "はい(&Y)"), QMessageBox::YesRole);
    box.addButton(QCoreApplication::translate("Services", "いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    CenterOnScreen(box);
    box.exec();
    // With buttons of its own, exec() returns no standard button value, so the answer is read from
    // the button clicked. Leaving the box any other way counts as No.
    return box.clickedButton() == yes;
  }

  void Inform(const QString& text) override { InformDescribed(text, QString()); }

  void InformDescribed(const QString& text, const QString& description) override {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("Services", "情報"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QCoreApplication::translate("Services", "OK"), QMessageBox::AcceptRole);
    if (!description.isEmpty()) box.setAccessibleDescription(description);
    CenterOnScreen(box);
    box.exec();
  }

  void Warn(const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Services", "警告"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QCoreApplication::translate("Services", "OK"), QMessageBox::AcceptRole);
    CenterOnScreen(box);
    box.exec();
  }

  void ShowError(const QString& title, const QString& message) override {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(QCoreApplication::translate("Services", "OK"), QMessageBox::AcceptRole);
    CenterOnScreen(box);
    box.exec();
  }

  void ProcessMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

  // Waits with the window still painting and answering: a frozen window
  // during the replay would look like a hang.
  void Sleep(int milliseconds) override {
    QEventLoop loop;
    // The loop is the timer's context object, so a timer still pending after an early wake is
    // dropped with the loop.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // A handler run by this loop may call Sleep again; restoring the outer loop afterwards keeps
    // WakeSleep from quitting one that is gone.
    QEventLoop* const outer = sleeping_;
    sleeping_ = &loop;
    loop.exec();
    sleeping_ = outer;
  }

  void WakeSleep() override {
    if (sleeping_) sleeping_->quit();
  }

  QDate Today() override { return QDate::currentDate(); }

  QDateTime Now() override { return QDateTime::currentDateTime(); }

  bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

private:
  // The innermost Sleep's loop, while one runs.
  QEventLoop* sleeping_ = nullptr;
};

// Not owned: the object must live until another is installed or nullptr is set.
TServices* installed = nullptr;

}  // namespace

TServices& Services() {
  static TQtServices qt;
  return installed ? *installed : qt;
}

void SetServices(TServices* services) { installed = services; }

void ReportException(const std::exception& e) {
  Services().ShowError(QString::fromUtf8(ApplicationTitle), QString::fromUtf8(e.what()));
}
