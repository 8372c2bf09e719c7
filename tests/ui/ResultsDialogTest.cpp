#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableView>

#include "GameFiles.h"
#include "Field.h"
#include "ScriptedServices.h"
#include "ResultsDialog.h"

namespace {

const QString ClearQuestion = QStringLiteral("confirm:これまでの成績データを全て削除しますか？");

class ResultsDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    main.resize(250, 300);
    dlg = new ResultsDialog(&main, files);
    // These tests look at the controls also before the first showing.
    dlg->EnsureBuilt();
  }

  int Shown() const { return dlg->lvwRecord->model()->rowCount(); }
  QStringList Row(int i) const {
    QStringList texts;
    const QAbstractItemModel* model = dlg->lvwRecord->model();
    for (int c = 0; c < model->columnCount(); ++c) texts << model->index(i, c).data().toString();
    return texts;
  }

  ScriptedServices services;
  GameFiles files;
  QWidget main;
  ResultsDialog* dlg = nullptr;  // owned by main
};

TEST_F(ResultsDialogTest, ListsTheStoreNumberedFromOneOldestFirst) {
  files.Records()->Add(Results::MakeRow(75, 12, 3, {5, 5}, "2026/12/15"));
  // What an unreadable time and pattern in the results file come back as.
  files.Records()->Add(Results::MakeRow(2147483647, 0, 0, {20, 3}, "2026/12/16"));
  files.Records()->Add(Results::MakeRow(3599, 7, 6, {12, 20}, "2027/01/02"));
  dlg->show();

  const QAbstractItemModel* model = dlg->lvwRecord->model();
  QStringList captions;
  for (int c = 0; c < model->columnCount(); ++c) {
    captions << model->headerData(c, Qt::Horizontal).toString();
    // Six hour digits do not fit the designed share; every other text does.
    if (c == 1)
      EXPECT_GT(dlg->lvwRecord->columnWidth(c), (474 - 20) / 6);
    else
      EXPECT_EQ(dlg->lvwRecord->columnWidth(c), (474 - 20) / 6) << c;
  }
  EXPECT_EQ(captions, (QStringList{"番号", "時間", "クリック", "パターン", "フィールド", "日付"}));
  ASSERT_EQ(Shown(), 3);
  EXPECT_EQ(Row(0), (QStringList{"1", "00:01:15", "12", "□", " 5 x  5", "2026/12/15"}));
  EXPECT_EQ(Row(1), (QStringList{"2", "596523:14:07", "0", "＋", "20 x  3", "2026/12/16"}));
  EXPECT_EQ(Row(2), (QStringList{"3", "00:59:59", "7", "□抜", "12 x 20", "2027/01/02"}));
  EXPECT_EQ(dlg->focusWidget(), dlg->lvwRecord);

  // Every showing starts afresh from the store: a game won since shows last.
  dlg->hide();
  files.Records()->Add(Results::MakeRow(1, 1, 2, {3, 3}, "2027/01/03"));
  dlg->show();
  ASSERT_EQ(Shown(), 4);
  EXPECT_EQ(Row(3), (QStringList{"4", "00:00:01", "1", "×", " 3 x  3", "2027/01/03"}));
}

TEST_F(ResultsDialogTest, ClearAsksFirstAndEmptiesListAndStoreOnlyOnYes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    files.Records()->Clear();
    files.Records()->Add(Results::MakeRow(10, 5, 1, {5, 5}, "2026/12/15"));
    files.Records()->Add(Results::MakeRow(20, 6, 2, {6, 6}, "2026/12/16"));
    services.shown.clear();
    dlg->show();
    services.answers = {yes};
    dlg->btnClear->click();
    EXPECT_EQ(services.shown, QStringList{ClearQuestion});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Shown(), yes ? 0 : 2);
    EXPECT_EQ(files.Records()->Count(), yes ? 0 : 2);
    // The next showing agrees with the store.
    dlg->hide();
    dlg->show();
    EXPECT_EQ(Shown(), yes ? 0 : 2);
    dlg->hide();
  }
}

TEST_F(ResultsDialogTest, ClearOnAnEmptyStoreStillAsks) {
  dlg->show();
  services.answers = {true};
  dlg->btnClear->click();
  EXPECT_EQ(services.shown, QStringList{ClearQuestion});
  EXPECT_EQ(files.Records()->Count(), 0);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(ResultsDialogTest, OnlyOkClosesItAndEnterPressesOk) {
  files.Records()->Add(Results::MakeRow(10, 5, 1, {5, 5}, "2026/12/15"));
  for (const bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter);
    bool openAfterEscape = false;
    QTimer::singleShot(0, dlg, [&] {
      QTest::keyClick(dlg->lvwRecord, Qt::Key_Escape);
      openAfterEscape = dlg->isVisible();
      if (byEnter)
        QTest::keyClick(dlg->lvwRecord, Qt::Key_Return);
      else
        dlg->btnOK->click();
    });
    EXPECT_EQ(dlg->exec(), mrOK);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(files.Records()->Count(), 1);
  }
}

TEST_F(ResultsDialogTest, DesignedFormWithoutTitleBarButtons) {
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("これまでの成績"));
  EXPECT_EQ(dlg->size(), QSize(474, 335));
  EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
  EXPECT_FALSE(dlg->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  EXPECT_EQ(dlg->lvwRecord->geometry(), QRect(0, 0, 474, 293));
  EXPECT_EQ(dlg->btnOK->geometry(), QRect(368, 302, 89, 25));
  EXPECT_EQ(dlg->btnClear->geometry(), QRect(8, 302, 89, 25));
  EXPECT_EQ(dlg->btnOK->text(), QStringLiteral("OK"));
  EXPECT_EQ(dlg->btnClear->text(), QStringLiteral("成績のクリア"));
  EXPECT_TRUE(dlg->btnOK->isDefault());
  for (const char* name : {"lvwRecord", "btnOK", "btnClear"})
    EXPECT_NE(dlg->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

}  // namespace
