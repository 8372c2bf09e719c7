// The windows as a player sees them at scale 1, compared pixel for pixel with
// pictures of them kept in tests/ui/pixels/. The pictures were taken with the
// fonts Debian's fonts-ipafont-gothic, fonts-wine and fonts-dejavu-core
// install; without them the test is skipped.
//
// To retake the pictures after a change that is meant to alter the look:
//   LUMO_PIXELS_WRITE=1 build/tests/ui/ui_tests --gtest_filter='PixelTest.*'
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "GameFiles.h"
#include "Field.h"
#include "GameAccess.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "Field.h"
#include "AboutDialog.h"
#include "MainWindow.h"
#include "ResultsDialog.h"
#include "FieldSizeDialog.h"

namespace {

QString PicturePath(const QString& name) {
  return QStringLiteral(LUMO_PIXELS_DIR "/") + name + QStringLiteral(".png");
}

// Writes the picture where the test keeps it when asked to retake it;
// otherwise the first differing pixel and how many differ, with the picture
// taken now written beside the temp folder for a look.
void ExpectSamePixels(const QString& name, const QPixmap& taken) {
  SCOPED_TRACE(name.toStdString());
  const QImage actual = taken.toImage().convertToFormat(QImage::Format_ARGB32);
  if (!qEnvironmentVariableIsEmpty("LUMO_PIXELS_WRITE")) {
    ASSERT_TRUE(actual.save(PicturePath(name)));
    return;
  }
  const QImage expected = QImage(PicturePath(name)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(expected.isNull()) << PicturePath(name).toStdString() << " is missing";
  const QString saved = QDir::temp().filePath(QStringLiteral("lumo-pixels-") + name + QStringLiteral(".png"));
  ASSERT_EQ(actual.size(), expected.size()) << "this time's picture: " << (actual.save(saved), saved.toStdString());
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
  EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y()
                          << "; this time's picture: " << (actual.save(saved), saved.toStdString());
}

bool MachineHasTheFonts() {
  for (const char* file : {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", "/usr/share/wine/fonts/tahoma.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
    if (!QFile::exists(QString::fromLatin1(file))) return false;
  return true;
}

class PixelTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!MachineHasTheFonts()) GTEST_SKIP() << "the pictures were taken with the IPA, Wine Tahoma and DejaVu fonts";
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0) GTEST_SKIP() << "the pictures are at scale 1";
    // A caret that blinks would be on in one picture and off in the next.
    flashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
  }
  void TearDown() override {
    if (main) main->close();
    main.reset();
    QApplication::setCursorFlashTime(flashTime_);
  }

  void ShowMain() {
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // The history is in, so no pending text can show in a picture.
    ASSERT_TRUE(RunFileJobs(*main));
  }
  // Rows of a long-time player: every pattern, small and large fields, and
  // a time too long for its column.
  void FillHistory() {
    main->Files().Add(Results::MakeRow(75, 12, 1, {5, 5}, "2026/12/15"));
    main->Files().Add(Results::MakeRow(2147483647, 0, 2, {20, 3}, "2026/12/16"));
    main->Files().Add(Results::MakeRow(3599, 7, 3, {12, 20}, "2027/01/02"));
    main->Files().Add(Results::MakeRow(41, 9, 4, {3, 3}, "2027/01/03"));
    main->Files().Add(Results::MakeRow(604, 130, 5, {8, 9}, "2027/02/28"));
    main->Files().Add(Results::MakeRow(90061, 4321, 6, {20, 20}, "2027/12/31"));
  }
  void ExpectDialog(const QString& name, QDialog& dialog) {
    dialog.show();
    QCoreApplication::processEvents();
    ExpectSamePixels(name, dialog.grab());
    dialog.hide();
  }
  void ExpectMenu(const QString& name, QMenu& menu) {
    menu.popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    ExpectSamePixels(name, menu.grab());
    menu.hide();
  }
  void ExpectEveryDialog() {
    FillHistory();
    ExpectDialog(QStringLiteral("about"), *main->aboutDialog);
    ExpectDialog(QStringLiteral("field-size"), *main->fieldSizeDialog);
    ExpectDialog(QStringLiteral("results"), *main->resultsDialog);
  }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
  int flashTime_ = 0;
};

TEST_F(PixelTest, TheMainWindowWaitingAndPlaying) {
  ShowMain();
  QCoreApplication::processEvents();
  ExpectSamePixels(QStringLiteral("main-waiting"), main->grab());
  ExpectMenu(QStringLiteral("menu-game"), *main->mnuGame);
  ExpectMenu(QStringLiteral("menu-others"), *main->mnuOthers);

  main->mnuStart->trigger();
  // The clock stands still for the picture; the field is one of known lamps.
  main->timGame->stop();
  Arrange(*main, {});
  main->PressField(2 * 36 + 5, 2 * 36 + 5);
  main->PressField(4 * 36 + 30, 0 * 36 + 30);
  ExpectSamePixels(QStringLiteral("main-playing"), main->grab());
  ExpectMenu(QStringLiteral("menu-game-playing"), *main->mnuGame);
}

// The dialogs once the game has settled after its first frame.
TEST_F(PixelTest, TheDialogsAfterTheFirstFrame) {
  ShowMain();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ExpectEveryDialog();
}

// The dialogs opened at once, before the main window has drawn anything.
TEST_F(PixelTest, TheDialogsBeforeTheFirstFrame) {
  main->show();
  ExpectEveryDialog();
}

}  // namespace
