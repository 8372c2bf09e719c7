#include <QApplication>

#include "FieldPaint.h"
#include "Services.h"
#include "UfrmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
  QApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
  QApplication::setWindowIcon(ApplicationIcon());
  const auto main = CreateForms(QApplication::applicationFilePath());
  main->show();
  return QApplication::exec();
}
