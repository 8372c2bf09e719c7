// The floor the game's start-up is measured against: a main window with one
// Japanese menu, a label and a status bar message, built with the same Qt,
// compiler and flags as the game, and timed to the same point (FirstFrame).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "FirstFrame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
  window.setCentralWidget(new QLabel(QStringLiteral("Lumo"), &window));
  window.statusBar()->showMessage(QStringLiteral("待機中"));
  WatchFirstFrame(window);
  window.show();
  return QApplication::exec();
}
