/*
 * Exercises the about dialog through its public labels and button, with message boxes and opened
 * links recorded by scripted services instead of reaching the desktop. The fixture gives each test
 * a dialog owned by a plain main widget, and a test may substitute its own version table, which
 * the dialog reads again at every showing. Tests of modal behaviour queue their input or checks on
 * a zero timer before calling exec, because exec returns only once the dialog is closed. The rest
 * check placement against the work area and the designed geometry.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "WindowPlacement.h"
#include "ScriptedServices.h"
#include "AboutDialog.h"
#include "VersionInfo.h"

namespace {

const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);

// Both lookup results are dereferenced without a check, so pass only keys that the built-in table
// holds.
std::string BuiltIn(const char* key) {
  return *FindVersionString(*FindVersionBlock(BuiltInVersionTable(), JapaneseVersionBlock), key);
}

class AboutDialogTest : public ::testing::Test {
protected:
  // The main widget gets a known size and position because the dialog is placed relative to it.
  void SetUp() override {
    main.resize(250, 300);
    main.move(100, 100);
    dlg = new AboutDialog(&main);
    // These tests look at the controls also before the first showing.
    dlg->EnsureBuilt();
  }
  // Tests hand over the address of a table local to their own body, so the substitution has to end
  // here or it would reach into the next test.
  void TearDown() override { SetVersionTableForTesting(nullptr); }

  // sendEvent delivers synchronously, so the label's new look can be checked on the next line
  // without moving a real pointer.
  void Hover(QLabel* label, bool enter) {
    if (enter) {
      QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
      QCoreApplication::sendEvent(label, &event);
    } else {
      QEvent event(QEvent::Leave);
      QCoreApplication::sendEvent(label, &event);
    }
  }

  // Declared before main: members are destroyed in reverse order, so the services outlive main and
  // the dialog that main deletes as its child.
  ScriptedServices services;
  QWidget main;
  AboutDialog* dlg = nullptr;  // owned by main
};

TEST_F(AboutDialogTest, TheBuiltInVersionTable) {
  const TVersionTable& table = BuiltInVersionTable();
  EXPECT_EQ(table.FileVersion, (std::array<uint16_t, 4>{1, 1, 2, 8}));
  EXPECT_EQ(table.ProductVersion, (std::array<uint16_t, 4>{1, 1, 2, 8}));
  EXPECT_EQ(table.Language, 0x0411);
  EXPECT_EQ(table.CodePage, 0x03A4);
  ASSERT_EQ(table.Blocks.size(), 1u);
  // The block name is the language and the code page as four hex digits each: 0x0411 and 0x03A4
  // give 041103A4.
  EXPECT_EQ(table.Blocks[0].Name, "041103A4");
  std::vector<std::string> keys;
  for (const TVersionString& s : table.Blocks[0].Strings) keys.push_back(s.Key);
  // Comparing vectors fixes the order too, which matters because another test reaches FileVersion
  // by its index, 2.
  EXPECT_EQ(keys, (std::vector<std::string>{"CompanyName", "FileDescription", "FileVersion", "InternalName",
                                            "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                                            "ProductVersion", "Comments"}));
  EXPECT_EQ(BuiltIn("FileVersion"), "1.1.2.8");
  EXPECT_EQ(BuiltIn("ProductVersion"), "1.1.2.8");
  EXPECT_EQ(BuiltIn("LegalTrademarks"), "");
  EXPECT_EQ(BuiltIn("Comments"), "");
  EXPECT_NE(BuiltIn("LegalCopyright"), "");
}

TEST_F(AboutDialogTest, EveryShowingReadsTheVersionAndFillsTheLabels) {
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    dlg->show();
    EXPECT_EQ(dlg->lblSoftName->text(), QStringLiteral("Lumo Ver.1.1.2.8 (2008/01/14)"));
    EXPECT_EQ(dlg->lblCopyRight->text(), QString::fromStdString(BuiltIn("LegalCopyright")));
    EXPECT_EQ(dlg->lblMailTo->text(), AboutDialog::MailAddress());
    EXPECT_EQ(dlg->lblURL->text(), AboutDialog::WebAddress());
    EXPECT_EQ(dlg->Image1->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(dlg->focusWidget(), dlg->btnOK);
    dlg->hide();
  }
  EXPECT_FALSE(AboutDialog::MailAddress().contains(QLatin1Char(':')));
  EXPECT_TRUE(AboutDialog::WebAddress().contains(QStringLiteral("://")));
  EXPECT_TRUE(AboutDialog::WebAddress().endsWith(QLatin1Char('/')));
  EXPECT_TRUE(services.shown.isEmpty());
  // A second showing read afresh: a changed table shows.
  TVersionTable table = BuiltInVersionTable();
  table.Blocks[0].Strings[2].Value = "2.0.0.1";
  SetVersionTableForTesting(&table);
  dlg->show();
  EXPECT_EQ(dlg->lblSoftName->text(), QStringLiteral("Lumo Ver.2.0.0.1 (2008/01/14)"));
}

TEST_F(AboutDialogTest, ReadVersionStringFailsWithTheSourcePlaceOfItsCheck) {
  EXPECT_EQ(AboutDialog::ReadVersionString(QStringLiteral("ProductVersion")), QStringLiteral("1.1.2.8"));
  // Turns the exception into its message. If nothing is thrown, the fallback text fails the prefix
  // check below.
  const auto failure = [](const QString& key) -> std::string {
    try {
      AboutDialog::ReadVersionString(key);
    } catch (const EAssertionFailed& e) {
      return e.what();
    }
    return "no failure";
  };
  const std::string missingKey = failure(QStringLiteral("NoSuchKey"));
  // Only the block's name changes. Its FileVersion string is still there, so the failure must come
  // from the block lookup and not from the key lookup.
  TVersionTable otherLanguage = BuiltInVersionTable();
  otherLanguage.Blocks[0].Name = "040904B0";
  SetVersionTableForTesting(&otherLanguage);
  const std::string missingBlock = failure(QStringLiteral("FileVersion"));
  for (const std::string& message : {missingKey, missingBlock}) {
    EXPECT_EQ(message.rfind("アサート失敗 (", 0), 0u) << message;
    EXPECT_NE(message.find("AboutDialog.cpp, "), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with(" 行)")) << message;
  }
  EXPECT_NE(missingKey, missingBlock);  // two checks on two lines
}

TEST_F(AboutDialogTest, AFailedReadIsReportedAndTheDialogOpensWithTheDesignCaptions) {
  TVersionTable noCopyright = BuiltInVersionTable();
  std::erase_if(noCopyright.Blocks[0].Strings, [](const TVersionString& s) { return s.Key == "LegalCopyright"; });
  TVersionTable noVersion = BuiltInVersionTable();
  std::erase_if(noVersion.Blocks[0].Strings, [](const TVersionString& s) { return s.Key == "FileVersion"; });
  TVersionTable noBlock = BuiltInVersionTable();
  noBlock.Blocks.clear();
  // The titles show the order of the reads. Without LegalCopyright the version has already reached
  // the title when the read fails; without FileVersion or the block, the title keeps its design
  // caption too. In all three cases the labels after it stay unfilled.
  const struct {
    const char* name;
    const TVersionTable* table;
    const char* title;
  } cases[] = {
      {"no LegalCopyright", &noCopyright, "Lumo Ver.1.1.2.8 (2008/01/14)"},
      {"no FileVersion", &noVersion, "SoftName"},
      {"no block", &noBlock, "SoftName"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.shown.clear();
    SetVersionTableForTesting(c.table);
    // A new dialog for each case, since one filled by an earlier showing would no longer carry its
    // design captions.
    AboutDialog* fresh = new AboutDialog(&main);
    // Runs inside exec's event loop, after the failed read. The click at its end is what lets exec
    // return.
    QTimer::singleShot(0, fresh, [&] {
      EXPECT_TRUE(fresh->isVisible());
      EXPECT_EQ(fresh->lblSoftName->text(), QString::fromUtf8(c.title));
      EXPECT_EQ(fresh->lblCopyRight->text(), QStringLiteral("CopyRight"));
      EXPECT_EQ(fresh->lblMailTo->text(), QStringLiteral("mail"));
      EXPECT_EQ(fresh->lblURL->text(), QStringLiteral("url"));
      EXPECT_TRUE(fresh->Image1->pixmap().isNull());
      fresh->btnOK->click();
    });
    EXPECT_EQ(fresh->exec(), mrOK);
    // Must be an ASSERT, as the lines below index the first entry.
    ASSERT_EQ(services.shown.size(), 1);
    EXPECT_TRUE(services.shown[0].startsWith(QStringLiteral("error:Lumo - inherited from Ombric|アサート失敗 (")))
        << services.shown[0].toStdString();
    EXPECT_TRUE(services.shown[0].endsWith(QStringLiteral(" 行)")));
    delete fresh;
  }
}

TEST_F(AboutDialogTest, LinksTurnPurpleAndUnderlinedWhileHovered) {
  dlg->show();
  for (QLabel* link : {dlg->lblMailTo, dlg->lblURL}) {
    SCOPED_TRACE(link->objectName().toStdString());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), Blue);
    EXPECT_FALSE(link->font().underline());
    Hover(link, true);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), Purple);
    EXPECT_TRUE(link->font().underline());
    Hover(link, false);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), Blue);
    EXPECT_FALSE(link->font().underline());
  }
  EXPECT_FALSE(dlg->lblLabel1->font().underline());
  EXPECT_NE(dlg->lblLabel1->palette().color(QPalette::WindowText), Purple);
}

TEST_F(AboutDialogTest, ClickingALinkOpensItAndClosesWithOkEvenWhenNothingOpened) {
  for (const bool opens : {true, false}) {
    for (const bool mail : {true, false}) {
      SCOPED_TRACE(testing::Message() << "opens " << opens << " mail " << mail);
      services.opened.clear();
      services.openResult = opens;
      QLabel* link = mail ? dlg->lblMailTo : dlg->lblURL;
      // The click has to be queued first because exec blocks. Capturing link by reference is fine,
      // as exec returns before it goes out of scope.
      QTimer::singleShot(0, dlg, [&] { QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3)); });
      EXPECT_EQ(dlg->exec(), mrOK);
      // The mail address carries no scheme of its own, so mailto: is put in front; the web address
      // already has one.
      const QUrl expected = mail ? QUrl(QStringLiteral("mailto:") + AboutDialog::MailAddress()) : QUrl(AboutDialog::WebAddress());
      EXPECT_EQ(services.opened, std::vector<QUrl>{expected});
    }
  }
  EXPECT_TRUE(services.shown.isEmpty());
}

TEST_F(AboutDialogTest, EnterAndEscapeBothPressOk) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    // The result alone would not show that the key went through the button, so the click is
    // recorded as well.
    bool pressed = false;
    QMetaObject::Connection c = QObject::connect(dlg->btnOK, &QPushButton::clicked, [&] { pressed = true; });
    QTimer::singleShot(0, dlg, [&] { QTest::keyClick(dlg, key); });
    EXPECT_EQ(dlg->exec(), mrOK);
    EXPECT_TRUE(pressed);
    // The lambda refers to this iteration's flag, so it must be disconnected before the flag goes
    // out of scope and the next key clicks the button again.
    QObject::disconnect(c);
  }
  QTimer::singleShot(0, dlg, [&] { dlg->close(); });
  EXPECT_EQ(dlg->exec(), mrOK);
}

TEST_F(AboutDialogTest, OnlyTheFirstShowingMayReachPastTheWorkArea) {
  // Over the right edge, where keeping it inside would move it left.
  const QSize work = WorkAreaSize();
  // Main is 250 wide and starts 200 before the right edge. Leaving window frames aside, the 302
  // wide dialog is centred 26 further left, at width - 226, and so ends 76 past the edge.
  main.move(work.width() - 200, 100);
  dlg->show();
  const int centred = main.frameGeometry().x() + (main.frameGeometry().width() - dlg->frameGeometry().width()) / 2;
  EXPECT_EQ(dlg->frameGeometry().x(), centred);
  dlg->hide();
  // The second showing is pulled back until its right side meets the edge of the work area.
  dlg->show();
  EXPECT_EQ(dlg->frameGeometry().x(), work.width() - dlg->frameGeometry().width());
  EXPECT_EQ(dlg->frameGeometry().y(), CenterOnMainFormPos(work, main.frameGeometry().topLeft(),
                                                          main.frameGeometry().size(), dlg->frameGeometry().size()).y());
}

TEST_F(AboutDialogTest, DesignedFormWithNothingCutOff) {
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("バージョン情報"));
  EXPECT_EQ(dlg->size(), QSize(302, 118));
  // Equal minimum and maximum sizes mean the user cannot resize the dialog.
  EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
  EXPECT_FALSE(dlg->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  EXPECT_EQ(dlg->lblSoftName->pos(), QPoint(64, 4));
  EXPECT_EQ(dlg->lblCopyRight->pos(), QPoint(64, 24));
  EXPECT_EQ(dlg->lblLabel1->pos(), QPoint(68, 44));
  EXPECT_EQ(dlg->lblLabel2->pos(), QPoint(68, 64));
  EXPECT_EQ(dlg->lblMailTo->pos(), QPoint(104, 43));
  EXPECT_EQ(dlg->lblURL->pos(), QPoint(104, 63));
  EXPECT_EQ(dlg->lblLabel1->text(), QStringLiteral("Mail : "));
  EXPECT_EQ(dlg->lblLabel2->text(), QStringLiteral("URL : "));
  EXPECT_EQ(dlg->bvlLine->geometry(), QRect(8, 84, 285, 2));
  EXPECT_EQ(dlg->Image1->geometry(), QRect(16, 24, 32, 32));
  EXPECT_EQ(dlg->btnOK->geometry(), QRect(108, 92, 89, 21));
  EXPECT_TRUE(dlg->btnOK->isDefault());
  // Showing puts the real texts into the labels, so the width checks below measure those and not
  // the design captions.
  dlg->show();
  for (QLabel* label : {dlg->lblSoftName, dlg->lblCopyRight, dlg->lblMailTo, dlg->lblURL}) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    // right() is the last column inside the label, so in a dialog 302 wide it may be at most 301.
    EXPECT_LE(label->geometry().right(), dlg->width() - 1) << label->objectName().toStdString();
  }
  for (const char* name : {"lblSoftName", "lblCopyRight", "lblLabel1", "lblLabel2", "lblMailTo", "lblURL", "bvlLine",
                           "Image1", "btnOK"})
    EXPECT_NE(dlg->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

}  // namespace
