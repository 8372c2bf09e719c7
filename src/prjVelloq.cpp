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
  // The name is the X11 window class, which docks match against the desktop
  // entry's StartupWMClass; the title the player sees is the main window's.
  QApplication::setApplicationName(QStringLiteral("lumo"));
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
