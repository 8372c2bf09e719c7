/*
 * Checks when a dialog derived from TLazyDialog gets its controls: none at construction, then the
 * full set, built a single time, at a showing, at a public call that needs them or after the main
 * window's first frame. Kinds() tables the game's three dialogs, and the tests that use it build
 * each through that table or take it from the real main window, then count its child widgets. The
 * last two tests derive small dialogs of their own, whose Build counts its runs, to see repeated
 * and failing builds from inside.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>

#include "WindowFiles.h"
#include "Field.h"
#include "LazyDialog.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "AboutDialog.h"
#include "MainWindow.h"
#include "ResultsDialog.h"
#include "FieldSizeDialog.h"

namespace {

// Each dialog with the controls its layout names: all of them, once each,
// is what a complete dialog holds.
struct TDialogKind {
  const char* name;
  std::function<TLazyDialog*(QWidget*, WindowFiles&)> make;
  std::vector<const char*> controls;
};

// The order counts: the tests below pick entries by index, 0 for about, 1 for field size and 2 for
// results. The static lives to the end of the program, so references to its entries stay valid.
const std::vector<TDialogKind>& Kinds() {
  static const std::vector<TDialogKind> kinds = {
      {"about", [](QWidget* main, WindowFiles&) { return new AboutDialog(main); },
       {"lblSoftName", "lblCopyRight", "lblLabel1", "lblLabel2", "lblMailTo", "lblURL", "bvlLine", "Image1", "btnOK"}},
      {"field size", [](QWidget* main, WindowFiles&) { return new FieldSizeDialog(main); },
       {"gbxFieldSize", "txtFieldX", "txtFieldY", "lblFieldX", "lblFieldY", "udbFieldX", "udbFieldY", "btnOK",
        "Button1"}},
      {"results", [](QWidget* main, WindowFiles& files) { return new ResultsDialog(main, files); }, {"lvwRecord", "btnOK", "btnClear"}},
  };
  return kinds;
}

// findChildren searches at every depth, so controls inside a group box count too. Asking for
// exactly one catches a missing control as well as a second build, which would give two.
void ExpectComplete(const TDialogKind& kind, const QDialog& dialog) {
  for (const char* control : kind.controls)
    EXPECT_EQ(dialog.findChildren<QWidget*>(QString::fromLatin1(control)).size(), 1) << kind.name << ": " << control;
}

void ExpectEmpty(const TDialogKind& kind, const QDialog& dialog) {
  EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty()) << kind.name;
}

class LazyDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    main.resize(250, 300);
  }
  void TearDown() override {
  }

  ScriptedServices services;
  WindowFiles files;
  // Declared last and so destroyed first: it deletes the dialogs still parented to it while
  // `files` and `services` exist.
  QWidget main;
};

TEST_F(LazyDialogTest, ADialogIsCompleteAtItsFirstShowingAndBuiltOnce) {
  for (const TDialogKind& kind : Kinds()) {
    TLazyDialog* dialog = kind.make(&main, files);
    ExpectEmpty(kind, *dialog);
    EXPECT_FALSE(dialog->IsBuilt()) << kind.name;
    // Modal, as the menu opens it: the first key the dialog can get already
    // finds it whole.
    bool completeWhenOpen = false;
    // Queued before exec() blocks, so it runs inside the dialog's own event loop. Without an OK
    // button it closes the dialog with mrCancel, and the test fails instead of hanging.
    QTimer::singleShot(0, dialog, [&] {
      auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
      completeWhenOpen = QApplication::activeModalWidget() == dialog && ok;
      if (ok) ok->click(); else dialog->done(mrCancel);
    });
    EXPECT_EQ(dialog->exec(), mrOK) << kind.name;
    EXPECT_TRUE(completeWhenOpen) << kind.name;
    // A second showing: had it built again, ExpectComplete would find each control twice.
    dialog->show();
    dialog->hide();
    ExpectComplete(kind, *dialog);
    // Deleting a child takes it off its parent's list, so `main` does not delete it again.
    delete dialog;
  }
}

TEST_F(LazyDialogTest, APublicCallThatNeedsTheControlsBuildsFirst) {
  QPlainTextEdit elsewhere;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  const struct {
    // Index into Kinds(); it must name the class that `run` casts to, since static_cast checks
    // nothing.
    std::size_t kind;
    const char* call;
    std::function<void(TLazyDialog&)> run;
  } calls[] = {
      {0, "fAboutShow", [](TLazyDialog& d) { static_cast<AboutDialog&>(d).fAboutShow(); }},
      {0, "reject", [](TLazyDialog& d) { static_cast<AboutDialog&>(d).reject(); }},
      {1, "FormShow", [](TLazyDialog& d) { static_cast<FieldSizeDialog&>(d).FormShow(); }},
      {1, "btnOKClick", [](TLazyDialog& d) { static_cast<FieldSizeDialog&>(d).btnOKClick(); }},
      {1, "txtFieldKeyPress",
       [&](TLazyDialog& d) { EXPECT_TRUE(static_cast<FieldSizeDialog&>(d).txtFieldKeyPress(elsewhere, escape)); }},
      {2, "FormShow", [](TLazyDialog& d) { static_cast<ResultsDialog&>(d).FormShow(); }},
      {2, "btnClearClick", [](TLazyDialog& d) { static_cast<ResultsDialog&>(d).btnClearClick(); }},
  };
  services.answers = {false};  // keeps the history the clear button asks about
  for (const auto& c : calls) {
    const TDialogKind& kind = Kinds()[c.kind];
    SCOPED_TRACE(std::string(kind.name) + " " + c.call);
    std::unique_ptr<TLazyDialog> dialog(kind.make(&main, files));
    ASSERT_FALSE(dialog->IsBuilt());
    c.run(*dialog);
    ExpectComplete(kind, *dialog);
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(LazyDialogTest, TheMainWindowsFirstFrameBuildsEveryDialogWithoutShowingIt) {
  TempDir dir;
  auto game = CreateForms(QString::fromStdString(dir.File("lumo")));
  const std::pair<const TDialogKind&, TLazyDialog*> dialogs[] = {
      {Kinds()[0], game->aboutDialog}, {Kinds()[1], game->fieldSizeDialog}, {Kinds()[2], game->resultsDialog}};
  // Every window exists from the start; what is in them waits.
  for (const auto& [kind, dialog] : dialogs) {
    ASSERT_NE(dialog, nullptr) << kind.name;
    EXPECT_EQ(dialog->parentWidget(), game.get()) << kind.name;
    ExpectEmpty(kind, *dialog);
  }
  game->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(game.get()));
  // Waits for at most 50 turns of 10 ms, half a second, and stops early once all three are built.
  // If time runs out, the checks below name the incomplete dialog.
  for (int i = 0; i < 50 && !(game->aboutDialog->IsBuilt() && game->fieldSizeDialog->IsBuilt() && game->resultsDialog->IsBuilt()); ++i)
    QTest::qWait(10);
  for (const auto& [kind, dialog] : dialogs) {
    ExpectComplete(kind, *dialog);
    EXPECT_FALSE(dialog->isVisible()) << kind.name;
  }
  // A build that failed would have left an "error:" entry here, as the last test shows.
  EXPECT_TRUE(services.shown.isEmpty()) << services.shown.join(QLatin1Char('|')).toStdString();
  game->close();
}

// What a dialog of its own sees of the building.
class TCountingDialog : public TLazyDialog {
public:
  using TLazyDialog::TLazyDialog;
  int builds = 0;
  QWidget* builtFor = nullptr;
  // Starts true, so the test's EXPECT_FALSE can pass only if Build ran and saw the dialog hidden.
  bool visibleWhileBuilding = true;

protected:
  void Build(QWidget* mainForm) override {
    ++builds;
    builtFor = mainForm;
    visibleWhileBuilding = isVisible();
    new QLabel(QStringLiteral("x"), this);
    // Whatever the building calls that wants the insides does not start it again.
    EnsureBuilt();
  }
};

TEST_F(LazyDialogTest, EveryWayInBuildsOnceWithTheParent) {
  TCountingDialog dialog(&main);
  EXPECT_EQ(dialog.builds, 0);
  dialog.show();
  EXPECT_EQ(dialog.builds, 1);
  EXPECT_EQ(dialog.builtFor, &main);
  EXPECT_FALSE(dialog.visibleWhileBuilding);  // built before it shows, not while
  dialog.hide();
  dialog.EnsureBuilt();
  dialog.show();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // Nothing is expected to change, so there is no condition to poll for; this gives work queued by
  // the first frame time to run and show up as a second build.
  QTest::qWait(20);
  EXPECT_EQ(dialog.builds, 1);
  EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 1);
}

TEST_F(LazyDialogTest, AFailedBuildAfterTheFirstFrameIsReportedAndNotRepeated) {
  class TFailingDialog : public TLazyDialog {
  public:
    using TLazyDialog::TLazyDialog;
    int builds = 0;

  protected:
    void Build(QWidget*) override {
      ++builds;
      throw std::runtime_error("no room");
    }
  };
  // On the heap without a delete: `main` owns it.
  auto* dialog = new TFailingDialog(&main);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  for (int i = 0; i < 50 && dialog->builds == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(dialog->builds, 1);
  ASSERT_EQ(services.shown.size(), 1);
  EXPECT_TRUE(services.shown[0].startsWith(QStringLiteral("error:"))) << services.shown[0].toStdString();
  EXPECT_TRUE(services.shown[0].endsWith(QStringLiteral("no room"))) << services.shown[0].toStdString();
  // The failed attempt counts as the only one: this call must neither throw nor run Build again,
  // so `builds` stays at 1.
  dialog->EnsureBuilt();
  EXPECT_EQ(dialog->builds, 1);
}

}  // namespace
