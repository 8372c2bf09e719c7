#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>

#include "FieldImage.h"
#include "FieldPaint.h"
#include "FileIO.h"
#include "Services.h"
#include "ShutdownSignals.h"
#include "TestHook.h"
#include "UfrmMain.h"

namespace {

// With LUMO_REPORT_STARTUP set, prints the wall clock (microseconds since the
// epoch) when the field first reaches the screen, so start-up can be timed
// from outside the process.
void ReportFirstPaint(TFieldImage& image) {
  if (qEnvironmentVariableIsEmpty("LUMO_REPORT_STARTUP")) return;
  QObject::connect(
      &image, &TFieldImage::Painted, &image,
      [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "LUMO_FIRST_PAINT %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stderr);
      },
      Qt::SingleShotConnection);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  QApplication::setWindowIcon(ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral(LUMO_APP_ID));
  // The path as the system holds its bytes: a folder name that is not valid
  // in the locale's encoding must still lead to the game's own files.
  TPath exe = ExecutablePath();
  if (exe.empty()) exe = QFile::encodeName(QApplication::applicationFilePath()).toStdString();
  const auto main = CreateForms(exe);
  ReportFirstPaint(*main->imgField);
  InstallTestHook(*main);
  // Ends the run as the close button does, also from inside a dialog, a
  // message box or the replay: every nested loop is left, then the main one.
  InstallShutdownSignals([&main](int) {
    main->CloseUnattended();
    QCoreApplication::exit(0);
  });
  // A desktop session that asks for the game's data before it ends gets the
  // close's save; the wins are on the disk already, the settings are not.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, main.get(), [&main] { main->SaveForSession(); });
  main->show();
  return QApplication::exec();
}
