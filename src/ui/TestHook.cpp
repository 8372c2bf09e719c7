#include "TestHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "FieldImage.h"
#include "WindowFiles.h"
#include "Services.h"
#include "TextHelpers.h"
#include "MainWindow.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <QMetaObject>
#include <QPointer>
#include <thread>
#endif

namespace {

void Say(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  std::fflush(stdout);
}

// The real services, except that boxes are written out instead of shown:
// nobody is there to answer them.
class THookServices final : public TServices {
public:
  explicit THookServices(TServices& real) : real_(real) {}
  bool Confirm(const QString& text) override {
    Say(QStringLiteral("confirm:") + OneLine(text));
    return false;
  }
  void Inform(const QString& text) override { Say(QStringLiteral("inform:") + OneLine(text)); }
  void Warn(const QString& text) override { Say(QStringLiteral("warn:") + OneLine(text)); }
  void ShowError(const QString& title, const QString& message) override {
    Say(QStringLiteral("error:") + title + QLatin1Char('|') + OneLine(message));
  }
  void ProcessMessages() override { real_.ProcessMessages(); }
  void Sleep(int milliseconds) override { real_.Sleep(milliseconds); }
  QDate Today() override { return real_.Today(); }
  QDateTime Now() override { return real_.Now(); }
  bool OpenUrl(const QUrl&) override { return false; }

private:
  static QString OneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")); }
  TServices& real_;
};

// The longest time the event loop went without running a 10 ms timer: how
// long the window stood frozen, as a player would feel it.
class TStallWatch {
public:
  void Start(QObject* owner) {
    if (!timer_) {
      timer_ = new QTimer(owner);
      timer_->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer_, &QTimer::timeout, owner, [this] {
        longest_ = std::max(longest_, since_.restart());
      });
    }
    longest_ = 0;
    since_.start();
    timer_->start(10);
  }
  // The longest gap so far, the time since the last tick included.
  qint64 Longest() const { return timer_ ? std::max(longest_, since_.elapsed()) : -1; }

private:
  QTimer* timer_ = nullptr;
  QElapsedTimer since_;
  qint64 longest_ = 0;
};

TStallWatch& StallWatch() {
  static TStallWatch watch;
  return watch;
}

void Run(MainWindow& main, const QString& line) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.isEmpty()) return;
  const QString& command = words[0];
  // The file work of these is done, and told, once their answer comes.
  const auto answerWhenSaved = [&main, line] { main.Files().WhenDone([line] { Say(QStringLiteral("ok ") + line); }); };
  if (command == QStringLiteral("win") && words.size() == 4) {
    main.WinAs(StrToIntDef(words[1].toStdString(), 0), StrToIntDef(words[2].toStdString(), 0), words[3]);
    return answerWhenSaved();
  } else if (command == QStringLiteral("clear")) {
    main.Files().ClearResults(Services().Now());
    return answerWhenSaved();
  } else if (command == QStringLiteral("session")) {
    main.SaveForSession();
    return answerWhenSaved();
  } else if (command == QStringLiteral("idle")) {
    return answerWhenSaved();
  } else if (command == QStringLiteral("pending")) {
    Say(QStringLiteral("pending %1").arg(main.Files().Pending()));
  } else if (command == QStringLiteral("rows")) {
    const Results* shown = main.Files().LoadedResults();
    Say(QStringLiteral("rows %1%2").arg(shown ? shown->Count() : -1).arg(main.Files().Loading() ? QStringLiteral(" loading") : QString()));
  } else if (command == QStringLiteral("watch")) {
    StallWatch().Start(&main);
  } else if (command == QStringLiteral("stall")) {
    Say(QStringLiteral("stall ") + QString::number(StallWatch().Longest()));
  } else if (command == QStringLiteral("close")) {
    main.close();
  } else if (command == QStringLiteral("field") && main.imgField) {
    // Where a screenshot finds the lamps, in screen pixels.
    const QRect r(main.imgField->mapToGlobal(QPoint(0, 0)), main.imgField->size());
    Say(QStringLiteral("field %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
  } else {
    Say(QStringLiteral("unknown ") + line);
    return;
  }
  Say(QStringLiteral("ok ") + line);
}

#ifdef Q_OS_WIN
// Windows has no notifier for a pipe (QSocketNotifier takes sockets only),
// so a thread of its own waits on standard input and hands each line to the
// GUI thread. It is never joined: it blocks in a read until the pipe closes,
// and the process ends without waiting for it.
void ReadLinesOnAThread(MainWindow& main) {
  QPointer<MainWindow> window(&main);
  std::thread([window] {
    char line[1024];
    while (std::fgets(line, sizeof line, stdin)) {
      const QString text = QString::fromUtf8(line).trimmed();
      QCoreApplication* app = QCoreApplication::instance();
      if (!app) return;
      // The pointer is read on the GUI thread only, where the window dies.
      QMetaObject::invokeMethod(app, [window, text] {
        if (window) Guarded([&] { Run(*window, text); });
      }, Qt::QueuedConnection);
    }
  }).detach();
}
#endif

}  // namespace

bool InstallTestHook(MainWindow& main) {
#if defined(Q_OS_UNIX) || defined(Q_OS_WIN)
  if (qEnvironmentVariable("LUMO_TEST_HOOK") != QStringLiteral("1")) return false;
  static THookServices services(Services());
  SetServices(&services);
#ifdef Q_OS_UNIX
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &main);
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(input, &QSocketNotifier::activated, &main, [&main, input, buffer] {
    char chunk[256];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
      input->setEnabled(false);
      return;
    }
    buffer->append(chunk, static_cast<qsizetype>(n));
    for (qsizetype end; (end = buffer->indexOf('\n')) >= 0;) {
      const QString line = QString::fromUtf8(buffer->left(end)).trimmed();
      buffer->remove(0, end + 1);
      Guarded([&] { Run(main, line); });
    }
  });
#else
  ReadLinesOnAThread(main);
#endif
  QTimer::singleShot(0, &main, [] { Say(QStringLiteral("ready")); });
  return true;
#else
  (void)main;
  return false;
#endif
}
