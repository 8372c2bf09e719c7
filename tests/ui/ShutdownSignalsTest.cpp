#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "GameFiles.h"
#include "Field.h"
#include "GameAccess.h"
#include "FieldImage.h"
#include "ScriptedServices.h"
#include "ShutdownSignals.h"
#include "TempDir.h"
#include "Field.h"
#include "MainWindow.h"

namespace {

// The signal reaches the event loop that is running at that moment: a
// dialog's, a message box's or the replay's. The game then closes and saves.
class ShutdownSignalsTest : public ::testing::Test {
protected:
  void SetUp() override {
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    ASSERT_TRUE(InstallShutdownSignals([this](int sig) {
      received.push_back(sig);
      modalAtSignal = QApplication::activeModalWidget();
      main->CloseUnattended();
      // The game leaves every loop with QCoreApplication::exit; a test must
      // keep its own loops, so it only ends the modal one.
      if (modalAtSignal) modalAtSignal->close();
    }));
  }
  void TearDown() override {
    InstallShutdownSignals({});
    // A signal still on its way is taken here, with nobody listening, and
    // not by the next test's callback.
    QCoreApplication::processEvents();
    main.reset();
  }
  bool Saved() const {
    return TempDir::Read(dir.File("lumo.ini")) == "[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=1\r\n" &&
           std::filesystem::exists(dir.File("lumo.rnk"));
  }

  TempDir dir;
  std::unique_ptr<MainWindow> main;
  std::vector<int> received;
  QWidget* modalAtSignal = nullptr;
};

TEST_F(ShutdownSignalsTest, ASignalDuringAModalDialogClosesTheGame) {
  QDialog dialog(main.get());
  // Both timers die with the dialog, so neither can fire in a later test.
  QTimer::singleShot(0, &dialog, [] { ::raise(SIGTERM); });
  QTimer::singleShot(5000, &dialog, &QDialog::reject);  // never hang the suite
  dialog.exec();
  EXPECT_EQ(received, std::vector<int>{SIGTERM});
  EXPECT_EQ(modalAtSignal, &dialog);
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(main->isVisible());
}

TEST_F(ShutdownSignalsTest, ASignalDuringAMessageBoxClosesTheGame) {
  SetServices(nullptr);  // the real boxes
  // The timers die with this test: a late one would raise the signal, or
  // close a box, in whichever test runs then.
  QObject scope;
  QTimer::singleShot(0, &scope, [] { ::raise(SIGHUP); });
  QTimer::singleShot(5000, &scope, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  Services().Inform(QStringLiteral("くりあ"));
  EXPECT_EQ(received, std::vector<int>{SIGHUP});
  EXPECT_NE(modalAtSignal, nullptr);
  EXPECT_TRUE(Saved());
}

TEST_F(ShutdownSignalsTest, ASignalDuringTheReplayStopsItAndClosesTheGame) {
  ScriptedServices services;
  main->mnuStart->trigger();
  services.answers = {true, true};
  services.onSleep = [&](int) {
    if (received.empty()) {
      ::raise(SIGINT);
      QCoreApplication::processEvents();
    }
  };
  main->mnuGiveUp->trigger();
  EXPECT_EQ(received, std::vector<int>{SIGINT});
  EXPECT_EQ(services.sleeps.size(), 1u);
  EXPECT_FALSE(services.shown.contains(QStringLiteral("inform:以上です。\r\n次回も頑張ってください。")));
  EXPECT_TRUE(Saved());
}

TEST_F(ShutdownSignalsTest, ASignalDuringTheWinBoxStillSavesTheWin) {
  ScriptedServices services;
  std::filesystem::create_directory(dir.File("lumo.ini"));  // the settings cannot be saved
  main->mnuStart->trigger();
  Arrange(*main, {{1, 1}});
  services.onInform = [&](const QString&) {
    ::raise(SIGTERM);
    QCoreApplication::processEvents();
  };
  QTest::mouseClick(main->imgField, Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(received, std::vector<int>{SIGTERM});
  // Only the win box: nobody is left to answer one about the settings file.
  EXPECT_EQ(services.shown, QStringList{QStringLiteral("inform:くりあ\r\n\r\nクリック : 1 回")});
  const std::string rows = TempDir::Read(dir.File("lumo.rnk"));
  EXPECT_EQ(rows.rfind("0,1,1,5,5,", 0), 0u) << rows;
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1);
}

}  // namespace
