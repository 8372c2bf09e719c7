#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "FieldPaint.h"
#include "FileIO.h"
#include "FirstFrame.h"
#include "Language.h"
#include "Services.h"
#include "ShutdownSignals.h"
#include "TestHook.h"
#include "MainWindow.h"

int main(int argc, char* argv[]) {
  QString language;
  // --help and --version are answered before the window system is asked for.
  if (const auto exitCode = AnswerCommandLine(argc, argv, language)) return *exitCode;
  QApplication app(argc, argv);
  InstallTranslation(PlayLanguage(language));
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
    // A close already waiting for its saves ends by itself, soon.
    if (main->CloseUnattended()) QCoreApplication::exit(0);
  });
  // A desktop session that asks for the game's data before it ends gets the
  // close's save; the wins are on the disk already, the settings are not.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, main.get(), [&main] { main->SaveForSession(); });
  main->show();
  const int code = QApplication::exec();
  // A save that outlasted the close's wait runs on a thread let go; nothing
  // of the process may be torn down under it, and the close has said what
  // it leaves unsaved.
  if (!main->Files().AllDone()) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
  }
  return code;
}
