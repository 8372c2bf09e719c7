#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "GameFiles.h"
#include "Field.h"
#include "ScriptedServices.h"
#include "FieldSizeDialog.h"
#include "ReaderNotice.h"

namespace {

class FieldSizeDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    main.resize(250, 300);
    dlg = new FieldSizeDialog(&main);
    dlg->SetFieldSize({7, 12});
    // These tests look at the controls also before the first showing.
    dlg->EnsureBuilt();
  }

  // Shows the dialog and leaves the caret at the end of the width entry.
  TFieldEntry& ShownEntry(const QString& text) {
    dlg->show();
    dlg->txtFieldX->setPlainText(text);
    dlg->txtFieldX->moveCursor(QTextCursor::End);
    return *dlg->txtFieldX;
  }

  ScriptedServices services;
  QWidget main;
  FieldSizeDialog* dlg = nullptr;  // owned by main
};

TEST_F(FieldSizeDialogTest, ShowingFillsFromFieldSizeAndSelectsTheWidth) {
  dlg->show();
  EXPECT_EQ(dlg->lblFieldX->text(), QStringLiteral("よこ幅 (3 ～ 20)"));
  EXPECT_EQ(dlg->lblFieldY->text(), QStringLiteral("たて幅 (3 ～ 20)"));
  EXPECT_EQ(dlg->txtFieldX->toPlainText(), QStringLiteral("7"));
  EXPECT_EQ(dlg->txtFieldY->toPlainText(), QStringLiteral("12"));
  EXPECT_EQ(dlg->udbFieldX->Min(), 3);
  EXPECT_EQ(dlg->udbFieldX->Max(), 20);
  EXPECT_EQ(dlg->udbFieldY->Min(), 3);
  EXPECT_EQ(dlg->udbFieldY->Max(), 20);
  EXPECT_EQ(dlg->focusWidget(), dlg->txtFieldX);
  EXPECT_EQ(dlg->txtFieldX->textCursor().selectedText(), QStringLiteral("7"));
  EXPECT_TRUE(services.shown.isEmpty());
}

TEST_F(FieldSizeDialogTest, EnteringAnEntrySelectsItButComingBackFromAMenuDoesNot) {
  dlg->show();
  QApplication::setActiveWindow(dlg);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
  dlg->txtFieldY->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg->txtFieldY->textCursor().selectedText(), QStringLiteral("12"));
  dlg->txtFieldX->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(dlg->txtFieldX->textCursor().selectedText(), QStringLiteral("7"));
  dlg->txtFieldX->moveCursor(QTextCursor::End);
  dlg->txtFieldY->setFocus(Qt::PopupFocusReason);
  dlg->txtFieldX->setFocus(Qt::PopupFocusReason);
  EXPECT_EQ(dlg->txtFieldX->textCursor().selectedText(), QString());
}

TEST_F(FieldSizeDialogTest, OnlyDigitsAndBackspaceAreTyped) {
  TFieldEntry& entry = ShownEntry(QStringLiteral("1"));
  QApplication::clipboard()->setText(QStringLiteral("9"));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* after;
  } steps[] = {
      {Qt::Key_1, {}, "11"},
      {Qt::Key_A, {}, "11"},
      {Qt::Key_Minus, {}, "11"},
      {Qt::Key_Space, {}, "11"},
      {Qt::Key_Period, {}, "11"},
      {Qt::Key_Plus, {}, "11"},
      {Qt::Key_1, Qt::ControlModifier, "11"},
      // Ctrl+V is a typed control character and goes the same way; Shift+Insert
      // still pastes.
      {Qt::Key_V, Qt::ControlModifier, "11"},
      {Qt::Key_Backspace, {}, "1"},
      {Qt::Key_2, Qt::KeypadModifier, "12"},
      {Qt::Key_Left, {}, "12"},
      {Qt::Key_0, {}, "20"},  // "102" is more than 20: brought to 20 (told below)
      {Qt::Key_Home, {}, "20"},
      {Qt::Key_Delete, {}, "0"},
      {Qt::Key_Insert, Qt::ShiftModifier, "90"},
  };
  for (const auto& s : steps) {
    QTest::keyClick(&entry, s.key, s.mods);
    EXPECT_EQ(entry.toPlainText().toStdString(), s.after) << QKeySequence(s.key | s.mods).toString().toStdString();
  }
  EXPECT_TRUE(dlg->isVisible());
}

// Enter presses the default button and Escape the cancel button, from
// either entry, as the buttons take those keys before the entry's filter.
TEST_F(FieldSizeDialogTest, EnterPressesOkAndEscapeCancelFromEitherEntry) {
  const struct {
    bool height;  // typed into the height entry, else the width entry
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int result;
    TPoint stored;
  } cases[] = {
      {false, Qt::Key_Return, {}, mrOK, {9, 12}},
      {true, Qt::Key_Return, {}, mrOK, {7, 9}},
      {true, Qt::Key_Enter, Qt::KeypadModifier, mrOK, {7, 9}},
      {false, Qt::Key_Escape, {}, mrCancel, {7, 12}},
      {true, Qt::Key_Escape, {}, mrCancel, {7, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString() + (c.height ? " in height" : " in width"));
    dlg->SetFieldSize({7, 12});
    // A key that does not close the dialog would leave exec() waiting for
    // ever; the guard closes it then, and the case is named. It starts once
    // the key has been handled, which closes the dialog there and then.
    bool guardClosed = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, dlg, [&] {
      guardClosed = true;
      dlg->done(-1);
    });
    QTimer::singleShot(0, dlg, [&] {
      TFieldEntry* entry = c.height ? dlg->txtFieldY : dlg->txtFieldX;
      entry->setFocus();
      entry->setPlainText(QStringLiteral("9"));
      QTest::keyClick(entry, c.key, c.mods);
      // Never typed as a line break, whatever happened to the dialog.
      EXPECT_EQ(entry->toPlainText(), QStringLiteral("9"));
      guard.start(5000);
    });
    const int result = dlg->exec();
    guard.stop();
    EXPECT_FALSE(guardClosed) << "the key left the dialog open";
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dlg->FieldSize(), c.stored);
  }
}

// A character kept out of an entry is told: shown beside it and made the
// entry's description, which a screen reader speaks on change. The range is
// in the description all along; the next accepted edit brings it back.
TEST_F(FieldSizeDialogTest, ARefusedCharacterIsSaidAndShownAndTheRangeIsDescribed) {
  TFieldEntry& entry = ShownEntry(QStringLiteral("5"));
  const QString range = FieldSizeDialog::RangeText(false);
  EXPECT_TRUE(range.contains(QLatin1String("3")) && range.contains(QLatin1String("20"))) << range.toStdString();
  EXPECT_EQ(dlg->txtFieldX->accessibleDescription(), range);
  // Both entries share the group's accelerator: the descriptions tell them apart.
  EXPECT_EQ(dlg->txtFieldY->accessibleDescription(), FieldSizeDialog::RangeText(true));
  EXPECT_NE(FieldSizeDialog::RangeText(true), range);
  QStringList told;
  QObject::connect(&TReaderNotices::Of(*dlg), &TReaderNotices::Told, [&](const QString& text) { told << text; });

  QTest::keyClick(&entry, Qt::Key_A);
  EXPECT_EQ(entry.toPlainText(), QStringLiteral("5"));
  const QString refusal = FieldSizeDialog::RefusalText(QStringLiteral("a"));
  EXPECT_TRUE(refusal.contains(QLatin1String("a")) && refusal.contains(QLatin1String("20"))) << refusal.toStdString();
  EXPECT_EQ(dlg->LastRefusal(), refusal);
  EXPECT_EQ(entry.accessibleDescription(), refusal);
  // Said the moment it happens, not only when the reader asks.
  EXPECT_EQ(told, QStringList{refusal});
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
  EXPECT_EQ(QToolTip::text(), refusal);

  // Keys that type nothing, or are commands, are no refusal.
  entry.setAccessibleDescription(range);
  QTest::keyClick(&entry, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&entry, Qt::Key_Left);
  EXPECT_EQ(entry.accessibleDescription(), range);

  QTest::keyClick(&entry, Qt::Key_Minus);
  EXPECT_EQ(entry.accessibleDescription(), FieldSizeDialog::RefusalText(QStringLiteral("-")));
  QTest::keyClick(&entry, Qt::Key_7);
  EXPECT_EQ(entry.accessibleDescription(), range);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

// A number out of range is brought to the nearer limit with a word: a typed
// one above 20 at once (more digits only make it larger), one below 3 when
// the player leaves the entry; each step of Up or Down says its number.
TEST_F(FieldSizeDialogTest, NumbersOutOfRangeAndEachStepAreSaid) {
  TFieldEntry& entry = ShownEntry(QStringLiteral("2"));
  // Focus moves between the entries of the window that is active.
  QApplication::setActiveWindow(dlg);
  QStringList told;
  QObject::connect(&TReaderNotices::Of(*dlg), &TReaderNotices::Told, [&](const QString& text) { told << text; });
  QTest::keyClick(&entry, Qt::Key_5);
  EXPECT_EQ(entry.toPlainText(), QStringLiteral("20"));
  EXPECT_EQ(told, QStringList{QStringLiteral("20 が最大です")});
  // The next digit replaces the whole, as on entering the entry.
  QTest::keyClick(&entry, Qt::Key_1);
  EXPECT_EQ(entry.toPlainText(), QStringLiteral("1"));
  told.clear();
  QTest::keyClick(&entry, Qt::Key_Tab);
  EXPECT_EQ(entry.toPlainText(), QStringLiteral("3"));
  EXPECT_EQ(told, QStringList{QStringLiteral("3 が最小です")});
  // Up and Down in the height entry: each new number, then the limit it stays at.
  ASSERT_EQ(dlg->focusWidget(), dlg->txtFieldY);
  dlg->txtFieldY->setPlainText(QStringLiteral("19"));
  told.clear();
  for (int i = 0; i < 3; ++i) QTest::keyClick(dlg->txtFieldY, Qt::Key_Up);
  QTest::keyClick(dlg->txtFieldY, Qt::Key_Down);
  EXPECT_EQ(told, (QStringList{"20", "20 が最大です", "20 が最大です", "19"}));
  dlg->txtFieldY->setPlainText(QStringLiteral("3"));
  told.clear();
  QTest::keyClick(dlg->txtFieldY, Qt::Key_Down);
  EXPECT_EQ(told, QStringList{QStringLiteral("3 が最小です")});
  // A text that is no number is left for OK, which reads it as 5.
  dlg->txtFieldX->setPlainText(QString());
  dlg->txtFieldX->setFocus(Qt::TabFocusReason);
  told.clear();
  QTest::keyClick(dlg->txtFieldX, Qt::Key_Tab);
  EXPECT_TRUE(dlg->txtFieldX->toPlainText().isEmpty());
  EXPECT_TRUE(told.isEmpty());
}

TEST_F(FieldSizeDialogTest, CtrlASelectsTheWholeEntry) {
  TFieldEntry& entry = ShownEntry(QStringLiteral("17"));
  ASSERT_TRUE(entry.textCursor().selectedText().isEmpty());
  QTest::keyClick(&entry, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(entry.textCursor().selectedText(), QStringLiteral("17"));
  EXPECT_EQ(entry.toPlainText(), QStringLiteral("17"));
  QTest::keyClick(&entry, Qt::Key_9);
  EXPECT_EQ(entry.toPlainText(), QStringLiteral("9"));
}

TEST_F(FieldSizeDialogTest, TextArrivingWithLineBreaksIsCutAtTheFirstOne) {
  const struct {
    const char* text;
    const char* kept;        // set into an empty entry
    const char* pastedInto;  // pasted between the digits of "48"
  } cases[] = {
      {"12\r\n", "12", "412"}, {"12\n34", "12", "412"}, {"1\n2\r3", "1", "41"}, {"7\r8", "7", "47"},
      {"\r\n5", "", "4"},      {"\n", "", "4"},          {"15", "15", "4158"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TFieldEntry& entry = ShownEntry(QString());
    entry.insertPlainText(QString::fromUtf8(c.text));
    EXPECT_EQ(entry.toPlainText().toStdString(), c.kept);
    entry.setPlainText(QStringLiteral("48"));
    QTextCursor cursor = entry.textCursor();
    cursor.setPosition(1);
    entry.setTextCursor(cursor);
    QApplication::clipboard()->setText(QString::fromUtf8(c.text));
    entry.paste();
    EXPECT_EQ(entry.toPlainText().toStdString(), c.pastedInto);
    dlg->hide();
  }
}

TEST_F(FieldSizeDialogTest, OkReadsEachEntryAsAWholeNumberWithinTheLimits) {
  const struct {
    const char* text;
    int32_t stored;
  } cases[] = {
      {"", 5},         {"0", 3},     {"1", 3},      {"2", 3},   {"3", 3},     {"20", 20},  {"21", 20},
      {"99", 20},      {"007", 7},   {"99999999999", 5},        {"2147483647", 20},       {"12abc", 5},
      {" 9", 9},       {"-4", 3},    {"$C", 12},    {"0x10", 16}, {"１２", 5}, {"\r\n9", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    dlg->SetFieldSize({7, 12});
    dlg->show();
    dlg->txtFieldX->setPlainText(QString::fromUtf8(c.text));
    dlg->txtFieldY->setPlainText(QString::fromUtf8(c.text));
    dlg->btnOK->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), mrOK);
    EXPECT_EQ(dlg->FieldSize().X, c.stored);
    EXPECT_EQ(dlg->FieldSize().Y, c.stored);
  }
}

TEST_F(FieldSizeDialogTest, OkWithTheValuesUnchangedStillEndsWithOk) {
  QTimer::singleShot(0, dlg, [&] { QTest::keyClick(dlg->btnOK, Qt::Key_Space); });
  EXPECT_EQ(dlg->exec(), mrOK);
  EXPECT_EQ(dlg->FieldSize(), (TPoint{7, 12}));
}

TEST_F(FieldSizeDialogTest, CancelChangesNothingAndTheNextShowingShowsTheOldSize) {
  const std::function<void()> cancels[] = {
      [&] { dlg->Button1->click(); },
      [&] { QTest::keyClick(dlg->txtFieldY, Qt::Key_Escape); },
      [&] { QTest::keyClick(dlg->btnOK, Qt::Key_Escape); },
      [&] { dlg->close(); },
  };
  for (std::size_t i = 0; i < std::size(cancels); ++i) {
    SCOPED_TRACE(i);
    QTimer::singleShot(0, dlg, [&] {
      dlg->txtFieldX->setPlainText(QStringLiteral("15"));
      dlg->txtFieldY->setPlainText(QStringLiteral("4"));
      cancels[i]();
    });
    EXPECT_EQ(dlg->exec(), mrCancel);
    EXPECT_EQ(dlg->FieldSize(), (TPoint{7, 12}));
    dlg->show();
    EXPECT_EQ(dlg->txtFieldX->toPlainText(), QStringLiteral("7"));
    EXPECT_EQ(dlg->txtFieldY->toPlainText(), QStringLiteral("12"));
    dlg->hide();
  }
}

TEST_F(FieldSizeDialogTest, SpinnersStepFromTheEntryAndStopAtTheLimits) {
  const struct {
    const char* from;
    int steps;  // up when positive
    const char* to;
  } cases[] = {
      {"7", 1, "8"},   {"7", -1, "6"},  {"19", 3, "20"}, {"20", 1, "20"}, {"4", -3, "3"}, {"3", -1, "3"},
      // Outside the range a step lands on the nearer limit.
      {"99", -1, "20"}, {"0", 1, "3"},  {"2147483647", 1, "20"},
      // Text that is no whole number counts as 5, as OK would read it.
      {"", 1, "6"},    {"abc", -1, "4"}, {"99999999999", 1, "6"},
      // Hexadecimal is a number too; the spinner writes decimal.
      {"$a", 1, "11"},
  };
  dlg->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    dlg->txtFieldY->setPlainText(QString::fromUtf8(c.from));
    QToolButton* arrow = c.steps > 0 ? dlg->udbFieldY->UpButton : dlg->udbFieldY->DownButton;
    for (int i = 0; i < std::abs(c.steps); ++i) QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(dlg->txtFieldY->toPlainText().toStdString(), c.to);
    EXPECT_EQ(dlg->txtFieldX->toPlainText(), QStringLiteral("7"));
  }
  // The arrow keys in an entry step its own spinner.
  dlg->txtFieldX->setPlainText(QStringLiteral("19"));
  QTest::keyClick(dlg->txtFieldX, Qt::Key_Up);
  QTest::keyClick(dlg->txtFieldX, Qt::Key_Up);
  EXPECT_EQ(dlg->txtFieldX->toPlainText(), QStringLiteral("20"));
  dlg->txtFieldY->setPlainText(QStringLiteral("4"));
  QTest::keyClick(dlg->txtFieldY, Qt::Key_Down);
  QTest::keyClick(dlg->txtFieldY, Qt::Key_Down);
  EXPECT_EQ(dlg->txtFieldY->toPlainText(), QStringLiteral("3"));
  EXPECT_EQ(dlg->txtFieldX->toPlainText(), QStringLiteral("20"));
}

TEST_F(FieldSizeDialogTest, DesignedFormWithoutTitleBarButtonsAndNothingCutOff) {
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("フィールドの設定"));
  EXPECT_EQ(dlg->size(), QSize(181, 118));
  EXPECT_FALSE(dlg->windowFlags() &
               (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
  EXPECT_EQ(dlg->gbxFieldSize->geometry(), QRect(4, 4, 173, 73));
  EXPECT_EQ(dlg->gbxFieldSize->title(), QStringLiteral("サイズ(&S)"));
  EXPECT_EQ(dlg->txtFieldX->geometry(), QRect(102, 16, 39, 21));
  EXPECT_EQ(dlg->txtFieldY->geometry(), QRect(102, 43, 39, 21));
  EXPECT_EQ(dlg->udbFieldX->geometry(), QRect(141, 16, 15, 21));
  EXPECT_EQ(dlg->udbFieldY->geometry(), QRect(141, 43, 15, 21));
  EXPECT_EQ(dlg->btnOK->geometry(), QRect(12, 88, 73, 22));
  // Cancel: where it was drawn, widened for its caption (below).
  EXPECT_EQ(dlg->Button1->geometry().topLeft(), QPoint(95, 88));
  EXPECT_EQ(dlg->Button1->height(), 22);
  EXPECT_EQ(dlg->btnOK->text(), QStringLiteral("&OK"));
  EXPECT_EQ(dlg->Button1->text(), QStringLiteral("キャンセル(&C)"));
  EXPECT_TRUE(dlg->btnOK->isDefault());
  dlg->show();
  for (QLabel* label : {dlg->lblFieldX, dlg->lblFieldY}) {
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    EXPECT_LT(label->geometry().right(), dlg->txtFieldX->x());
  }
  for (const char* name : {"gbxFieldSize", "txtFieldX", "txtFieldY", "lblFieldX", "lblFieldY", "udbFieldX",
                           "udbFieldY", "btnOK", "Button1"})
    EXPECT_NE(dlg->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(FieldSizeDialogTest, TheCancelCaptionFitsItsButton) {
  dlg->show();
  for (QPushButton* button : {dlg->btnOK, dlg->Button1}) {
    SCOPED_TRACE(button->text().toStdString());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style draws the caption centred in the contents rectangle; it must
    // keep the style's margin clear on both sides.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    EXPECT_LE(caption + margin, contents.width());
  }
  // Widened into the free margin: clear of OK, inside the group box's right
  // edge, and no wider than the caption needs.
  const QRect cancel = dlg->Button1->geometry();
  EXPECT_GT(cancel.left(), dlg->btnOK->geometry().right() + 4);
  EXPECT_LE(cancel.right(), dlg->gbxFieldSize->geometry().right());
  EXPECT_GE(cancel.width(), 73);
  EXPECT_LT(cancel.width(), dlg->Button1->sizeHint().width() + 8);
}

}  // namespace
