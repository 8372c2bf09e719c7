#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <functional>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableView>

#include "WindowFiles.h"
#include "Field.h"
#include "ScriptedServices.h"
#include "ReaderNotice.h"
#include "ResultsDialog.h"
#include "ResultsModel.h"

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
  WindowFiles files;
  QWidget main;
  ResultsDialog* dlg = nullptr;  // owned by main
};

TEST_F(ResultsDialogTest, ListsTheStoreNumberedFromOneOldestFirst) {
  files.Add(Results::MakeRow(75, 12, 3, {5, 5}, "2026/12/15"));
  // What an unreadable time and pattern in the results file come back as.
  files.Add(Results::MakeRow(2147483647, 0, 0, {20, 3}, "2026/12/16"));
  files.Add(Results::MakeRow(3599, 7, 6, {12, 20}, "2027/01/02"));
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
  files.Add(Results::MakeRow(1, 1, 2, {3, 3}, "2027/01/03"));
  dlg->show();
  ASSERT_EQ(Shown(), 4);
  EXPECT_EQ(Row(3), (QStringList{"4", "00:00:01", "1", "×", " 3 x  3", "2027/01/03"}));
}

TEST_F(ResultsDialogTest, ClearAsksFirstAndEmptiesListAndStoreOnlyOnYes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    files.ReplaceShownResults(Results());
    files.Add(Results::MakeRow(10, 5, 1, {5, 5}, "2026/12/15"));
    files.Add(Results::MakeRow(20, 6, 2, {6, 6}, "2026/12/16"));
    services.shown.clear();
    dlg->show();
    services.answers = {yes};
    dlg->btnClear->click();
    EXPECT_EQ(services.shown, QStringList{ClearQuestion});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Shown(), yes ? 0 : 2);
    EXPECT_EQ(files.LoadedResults()->Count(), yes ? 0 : 2);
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
  EXPECT_EQ(files.LoadedResults()->Count(), 0);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(ResultsDialogTest, OkEnterAndEscapeCloseIt) {
  files.Add(Results::MakeRow(10, 5, 1, {5, 5}, "2026/12/15"));
  const struct {
    const char* how;
    std::function<void(ResultsDialog&)> close;
    int result;
  } cases[] = {
      {"OK", [](ResultsDialog& d) { d.btnOK->click(); }, mrOK},
      {"Enter", [](ResultsDialog& d) { QTest::keyClick(d.lvwRecord, Qt::Key_Return); }, mrOK},
      // As in the field size dialog; the dialog's result is not used.
      {"Escape", [](ResultsDialog& d) { QTest::keyClick(d.lvwRecord, Qt::Key_Escape); }, mrCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    QTimer::singleShot(0, dlg, [&] { c.close(*dlg); });
    EXPECT_EQ(dlg->exec(), c.result);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(files.LoadedResults()->Count(), 1);
  }
}

// Ctrl+1 .. Ctrl+6 sort by the column of that place, the same key again the
// other way; the row in focus keeps the focus, and a reader hears the order.
// Expected orders worked out by hand from the four rows below.
TEST_F(ResultsDialogTest, EveryColumnSortsFromTheKeyboardKeepingTheFocusedRow) {
  files.Add(Results::MakeRow(75, 12, 3, {5, 5}, "2026/12/15"));
  files.Add(Results::MakeRow(9, 30, 1, {20, 3}, "2026/12/16"));
  files.Add(Results::MakeRow(3599, 7, 6, {3, 20}, "2025/01/02"));
  files.Add(Results::MakeRow(300, 9, 2, {7, 7}, "2027/01/03"));
  dlg->show();
  // Keys reach the window that is active, as the dialog is when it opens.
  QApplication::setActiveWindow(dlg);
  QStringList told;
  QObject::connect(&TReaderNotices::Of(*dlg->lvwRecord), &TReaderNotices::Told,
                   [&](const QString& text) { told << text; });
  // The reader is on the third row (store row 2) and its time.
  dlg->lvwRecord->setCurrentIndex(dlg->resultsModel->index(2, ResultsModel::colTime));
  const auto numbers = [&] {
    QStringList out;
    for (int i = 0; i < Shown(); ++i) out << Row(i)[0];
    return out;
  };
  const struct {
    Qt::Key key;
    QStringList order;
    const char* said;
  } steps[] = {
      {Qt::Key_2, {"2", "1", "4", "3"}, "時間の短い順に並べ替えました"},
      {Qt::Key_2, {"3", "4", "1", "2"}, "時間の長い順に並べ替えました"},
      {Qt::Key_3, {"3", "4", "1", "2"}, "クリックの少ない順に並べ替えました"},
      {Qt::Key_3, {"2", "1", "4", "3"}, "クリックの多い順に並べ替えました"},
      {Qt::Key_4, {"2", "4", "1", "3"}, "パターンのメニュー順に並べ替えました"},
      {Qt::Key_4, {"3", "1", "4", "2"}, "パターンのメニューの逆順に並べ替えました"},
      {Qt::Key_5, {"3", "1", "4", "2"}, "フィールドの小さい順に並べ替えました"},
      {Qt::Key_5, {"2", "4", "1", "3"}, "フィールドの大きい順に並べ替えました"},
      {Qt::Key_6, {"3", "1", "2", "4"}, "日付の古い順に並べ替えました"},
      {Qt::Key_6, {"4", "2", "1", "3"}, "日付の新しい順に並べ替えました"},
      {Qt::Key_1, {"1", "2", "3", "4"}, "番号順 (記録した順) に並べ替えました"},
      {Qt::Key_1, {"4", "3", "2", "1"}, "番号の大きい順 (新しい記録から) に並べ替えました"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.said);
    told.clear();
    QTest::keyClick(dlg->lvwRecord, step.key, Qt::ControlModifier);
    EXPECT_EQ(numbers(), step.order);
    EXPECT_EQ(told, QStringList{QString::fromUtf8(step.said)});
    EXPECT_EQ(dlg->focusWidget(), dlg->lvwRecord);
    const QModelIndex current = dlg->lvwRecord->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(dlg->resultsModel->StoreRow(current.row()), 2);
    EXPECT_EQ(current.column(), ResultsModel::colTime);
  }
}

// The screen shows the pattern's symbol; a reader says the menu's words.
TEST_F(ResultsDialogTest, PatternsAreReadAsTheMenusWords) {
  const char* words[] = {"十字", "×字", "□字", "十字中抜き", "×字中抜き", "□字中抜き"};
  for (int32_t p = 1; p <= 6; ++p) files.Add(Results::MakeRow(10, 5, p, {5, 5}, "2026/12/15"));
  // A number the table does not have reads as the first pattern, as it shows.
  files.Add(Results::MakeRow(10, 5, 0, {5, 5}, "2026/12/15"));
  dlg->show();
  ASSERT_EQ(Shown(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const QModelIndex cell = dlg->resultsModel->index(i, ResultsModel::colPattern);
    EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(words[i % 6]));
    // Every other column is read as it shows.
    const QModelIndex time = dlg->resultsModel->index(i, ResultsModel::colTime);
    EXPECT_EQ(time.data(Qt::AccessibleTextRole), time.data(Qt::DisplayRole));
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
