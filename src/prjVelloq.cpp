#include <QApplication>
#include <QFile>

#include "FieldPaint.h"
#include "FileIO.h"
#include "FirstFrame.h"
#include "Services.h"
#include "ShutdownSignals.h"
#include "TestHook.h"
#include "UfrmMain.h"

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
  WatchFirstFrame(*main);
  InstallTestHook(*main);
  // Ends the run as the close button does, also from inside a dialog, a
  // message box or the replay: every nested loop is left, then the main one.
  InstallShutdownSignals([&main](int) {
    main->CloseUnattended();
    QCoreApplication::exit(0);
  });
  main->show();
  return QApplication::exec();
}
