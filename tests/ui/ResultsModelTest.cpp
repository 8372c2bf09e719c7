#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "WindowFiles.h"
#include "Field.h"
#include "ResultsModel.h"
#include "DateReading.h"
#include "ScriptedServices.h"
#include "ResultsDialog.h"

namespace {

using Col = ResultsModel::Column;

// The file-order numbers down the list, as the player reads them.
QStringList Numbers(const QAbstractItemModel& model) {
  QStringList out;
  for (int r = 0; r < model.rowCount(); ++r) out << model.index(r, Col::colNo).data().toString();
  return out;
}

bool IsBold(const QAbstractItemModel& model, int row) {
  return model.index(row, Col::colTime).data(Qt::FontRole).value<QFont>().bold();
}

// Rows whose order differs in every column, with ties where sorting must
// keep file order, numbers that sort wrongly as text (9 before 10), and a
// date that is no date.
Results SortFixture() {
  Results store;
  store.Add(Results::MakeRow(75, 10, 3, {5, 5}, "2026/12/15"));       // 1
  store.Add(Results::MakeRow(2147483647, 9, 0, {20, 3}, "2026/9/2"));  // 2
  store.Add(Results::MakeRow(9, 100, 6, {12, 20}, "壊れた日付"));     // 3
  store.Add(Results::MakeRow(75, -1, 2, {5, 5}, "2025/12/31"));       // 4
  store.Add(Results::MakeRow(600, 9, 1, {3, 12}, "2026/12/15"));      // 5
  return store;
}

// The six texts of each fixture row as the list shows them, worked out by
// hand: hours, minutes and seconds of two digits at least, the short name
// of the pattern, each side of the field right-aligned in two places.
const QStringList kFixtureTexts[] = {
    {"1", "00:01:15", "10", "□", " 5 x  5", "2026/12/15"},
    {"2", "596523:14:07", "9", "＋", "20 x  3", "2026/9/2"},
    {"3", "00:00:09", "100", "□抜", "12 x 20", "壊れた日付"},
    {"4", "00:01:15", "-1", "×", " 5 x  5", "2025/12/31"},
    {"5", "00:10:00", "9", "＋", " 3 x 12", "2026/12/15"},
};

QStringList RowTexts(const QAbstractItemModel& model, int row) {
  QStringList texts;
  for (int c = 0; c < model.columnCount(); ++c) texts << model.index(row, c).data().toString();
  return texts;
}

TEST(ResultsModel, ShowsTheStoreInFileOrderWithTheSameTextsAsTheList) {
  Results store = SortFixture();
  ResultsModel model;
  EXPECT_EQ(model.rowCount(), 0);
  model.Refresh(&store);
  ASSERT_EQ(model.rowCount(), 5);
  ASSERT_EQ(model.columnCount(), 6);
  QStringList captions;
  for (int c = 0; c < 6; ++c) captions << model.headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(captions, (QStringList{"番号", "時間", "クリック", "パターン", "フィールド", "日付"}));
  for (int r = 0; r < 5; ++r) EXPECT_EQ(RowTexts(model, r), kFixtureTexts[r]) << r;
  model.Refresh(nullptr);
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(ResultsModel, SortsEachColumnBothWaysKeepingNumbersAndBack) {
  struct Case {
    int column;
    QStringList ascending, descending;
  };
  const Case cases[] = {
      {Col::colNo, {"1", "2", "3", "4", "5"}, {"5", "4", "3", "2", "1"}},
      // Equal times (rows 1 and 4) stay in file order both ways.
      {Col::colTime, {"3", "1", "4", "5", "2"}, {"2", "5", "1", "4", "3"}},
      // Numbers as numbers: -1 < 9 < 10 < 100.
      {Col::colClicks, {"4", "2", "5", "1", "3"}, {"3", "1", "2", "5", "4"}},
      // Pattern 0 shows as "＋" and sorts with the cross.
      {Col::colPattern, {"2", "5", "4", "1", "3"}, {"3", "1", "4", "2", "5"}},
      // Width first, then height: 3x12 < 5x5 < 12x20 < 20x3.
      {Col::colField, {"5", "1", "4", "3", "2"}, {"2", "3", "1", "4", "5"}},
      // Days, not text ("2026/9/2" before "2026/12/15"); no date goes last, both ways.
      {Col::colDate, {"4", "2", "1", "5", "3"}, {"1", "5", "2", "4", "3"}},
  };
  Results store = SortFixture();
  ResultsModel model;
  model.Refresh(&store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    model.sort(c.column, Qt::AscendingOrder);
    EXPECT_EQ(Numbers(model), c.ascending);
    model.sort(c.column, Qt::DescendingOrder);
    EXPECT_EQ(Numbers(model), c.descending);
    // A row's cells travel together.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(RowTexts(model, r), kFixtureTexts[c.descending[r].toInt() - 1]) << r;
    model.sort(-1, Qt::AscendingOrder);
    EXPECT_EQ(Numbers(model), (QStringList{"1", "2", "3", "4", "5"}));
  }
}

TEST(ResultsModel, SortsDamagedValuesAsTheyAreShown) {
  // A negative width shows as a ten-digit unsigned number, and a negative
  // time or click count as what it is: each sorts where its text stands.
  Results store;
  store.Add(Results::MakeRow(-5, -2147483647 - 1, 1, {-1, 5}, "d"));
  store.Add(Results::MakeRow(2147483647, 2147483647, 1, {20, 3}, "d"));
  store.Add(Results::MakeRow(0, 0, 1, {20, -3}, "d"));
  ResultsModel model;
  model.Refresh(&store);
  model.sort(Col::colField, Qt::AscendingOrder);
  EXPECT_EQ(Numbers(model), (QStringList{"2", "3", "1"}));
  model.sort(Col::colClicks, Qt::AscendingOrder);
  EXPECT_EQ(Numbers(model), (QStringList{"1", "3", "2"}));
  model.sort(Col::colTime, Qt::DescendingOrder);
  EXPECT_EQ(Numbers(model), (QStringList{"2", "3", "1"}));
}

TEST(ResultsModel, MarksTheBestTimeOfEachPatternAndSizeIncludingTies) {
  Results store;
  store.Add(Results::MakeRow(50, 1, 1, {5, 5}, "d"));  // tie for best of cross 5x5
  store.Add(Results::MakeRow(70, 1, 1, {5, 5}, "d"));
  store.Add(Results::MakeRow(50, 9, 0, {5, 5}, "d"));  // pattern 0 shows as cross: the tie
  store.Add(Results::MakeRow(90, 1, 1, {5, 6}, "d"));  // alone in its size: best
  store.Add(Results::MakeRow(40, 1, 2, {5, 5}, "d"));  // another pattern: best
  store.Add(Results::MakeRow(45, 1, 2, {5, 5}, "d"));
  ResultsModel model;
  model.Refresh(&store);
  const bool expected[] = {true, false, true, true, true, false};
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(IsBold(model, r), expected[r]) << r;
    // Only the time is marked; the rest of the row keeps the list's font.
    for (int c = 0; c < 6; ++c) {
      if (c == Col::colTime) continue;
      EXPECT_FALSE(model.index(r, c).data(Qt::FontRole).isValid()) << r << "," << c;
    }
  }
  // The mark belongs to the row, wherever sorting puts it.
  model.sort(Col::colTime, Qt::DescendingOrder);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(IsBold(model, r), expected[model.StoreRow(r)]) << r;
  // A faster game won later takes the mark at the next showing.
  store.Add(Results::MakeRow(30, 1, 1, {5, 5}, "d"));
  model.Refresh(&store);
  EXPECT_FALSE(IsBold(model, 0));
  EXPECT_FALSE(IsBold(model, 2));
  EXPECT_TRUE(IsBold(model, 6));
}

// The dialog, with a header a player clicks.
class ResultsListTest : public ::testing::Test {
protected:
  void SetUp() override {
    main.resize(250, 300);
    dlg = new ResultsDialog(&main, files);
  }
  void TearDown() override {
    QLocale::setDefault(locale);
  }
  void ClickCaption(int column) {
    QHeaderView* header = dlg->lvwRecord->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }
  const QAbstractItemModel& Model() const { return *dlg->lvwRecord->model(); }

  ScriptedServices services;
  const QLocale locale;  // the default before a test changes it
  WindowFiles files;
  QWidget main;
  ResultsDialog* dlg = nullptr;  // owned by main
};

TEST_F(ResultsListTest, CaptionClicksSortAndReverseAndEachShowingStartsInFileOrder) {
  files.ReplaceShownResults(SortFixture());
  dlg->show();
  EXPECT_EQ(Numbers(Model()), (QStringList{"1", "2", "3", "4", "5"}));
  // The player's row stays selected while the list is sorted under it.
  dlg->lvwRecord->selectRow(2);  // No. 3

  ClickCaption(Col::colClicks);
  EXPECT_EQ(Numbers(Model()), (QStringList{"4", "2", "5", "1", "3"}));
  ClickCaption(Col::colClicks);
  EXPECT_EQ(Numbers(Model()), (QStringList{"3", "1", "2", "5", "4"}));
  EXPECT_EQ(dlg->lvwRecord->currentIndex().row(), 0);
  EXPECT_EQ(dlg->lvwRecord->currentIndex().siblingAtColumn(Col::colNo).data().toString(), "3");

  // Another column starts ascending, whatever the last order was.
  ClickCaption(Col::colTime);
  EXPECT_EQ(Numbers(Model()), (QStringList{"3", "1", "4", "5", "2"}));
  // The number column takes the list back to file order.
  ClickCaption(Col::colNo);
  EXPECT_EQ(Numbers(Model()), (QStringList{"1", "2", "3", "4", "5"}));

  ClickCaption(Col::colDate);
  dlg->hide();
  files.Add(Results::MakeRow(1, 1, 1, {3, 3}, "2020/01/01"));
  dlg->show();
  EXPECT_EQ(Numbers(Model()), (QStringList{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(dlg->lvwRecord->horizontalHeader()->sortIndicatorSection(), -1);

  // A clear leaves an empty list that still sorts without complaint.
  services.answers = {true};
  dlg->btnClear->click();
  ClickCaption(Col::colTime);
  EXPECT_EQ(Model().rowCount(), 0);
  EXPECT_TRUE(services.shown.filter(QStringLiteral("error:")).isEmpty());
}

TEST_F(ResultsListTest, NoTextIsCutAndWideColumnsScrollSideways) {
  // Dates as a British system writes them, short and long, stored beside
  // Japanese ones; the longest time the file can hold; damaged values whose
  // texts are as long as they get.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const QDate day(2026, 12, 16);
  const std::string ukShort = QLocale().toString(day, QLocale::ShortFormat).toStdString();
  const std::string ukLong = QLocale().toString(day, QLocale::LongFormat).toStdString();
  files.Add(Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23"));
  files.Add(Results::MakeRow(2147483647, 2147483647, 4, {20, 20}, ukShort));
  files.Add(Results::MakeRow(-2147483647 - 1, -2147483647 - 1, 6, {-1, 50}, "16 Dec 2026"));
  files.Add(Results::MakeRow(100, 3, 5, {12, 7}, ukLong));
  dlg->show();

  const QTableView& view = *dlg->lvwRecord;
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  int total = 0;
  for (int c = 0; c < 6; ++c) {
    const int width = view.columnWidth(c);
    total += width;
    EXPECT_GE(width, 75) << c;
    for (int r = 0; r < Model().rowCount(); ++r) {
      QFont font = view.font();
      font.setBold(Model().index(r, c).data(Qt::FontRole).value<QFont>().bold());
      const QString text = Model().index(r, c).data().toString();
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(text) + 2 * margin, width) << r << "," << c << ": " << text.toStdString();
    }
    const QString caption = Model().headerData(c, Qt::Horizontal).toString();
    EXPECT_LE(QFontMetrics(view.horizontalHeader()->font()).horizontalAdvance(caption), width) << c;
  }
  // The texts fill more than the list is wide: the list scrolls sideways.
  ASSERT_GT(total, view.viewport()->width());
  EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);

  // Back to rows that fit: the designed share, and no sideways scrolling.
  dlg->hide();
  files.ReplaceShownResults(Results());
  files.Add(Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23"));
  dlg->show();
  for (int c = 0; c < 6; ++c) EXPECT_EQ(view.columnWidth(c), 75) << c;
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

// A session that ends closes the main window, which frees the store, while
// the list may still be open; nothing may read the store after that.
TEST_F(ResultsListTest, LetsGoOfTheStoreWhenTheMainWindowClosesOrItHides) {
  files.ReplaceShownResults(SortFixture());
  dlg->show();
  ASSERT_EQ(Model().rowCount(), 5);
  main.close();
  EXPECT_EQ(Model().rowCount(), 0);
  files.Free();
  dlg->lvwRecord->viewport()->repaint();

  dlg->hide();
  files.ReplaceShownResults(SortFixture());
  dlg->show();
  EXPECT_EQ(Model().rowCount(), 5);
  dlg->hide();
  EXPECT_EQ(Model().rowCount(), 0);
}

TEST(ResultsModel, ColumnFormsBoundEveryText) {
  Results store;
  store.Add(Results::MakeRow(5, 7, 1, {5, 5}, "2026/12/15"));
  store.Add(Results::MakeRow(-5, -12, 2, {-1, 3}, "2026/12/16"));  // same form as the date above
  store.Add(Results::MakeRow(36000, 1234, 3, {10, 3}, "16 Dec 2026"));
  const auto forms = ColumnForms(store);
  EXPECT_EQ(forms[Col::colNo].forms, QStringList{"0"});
  // Negative parts print as unsigned: ten digits for the seconds.
  EXPECT_EQ(forms[Col::colTime].forms, QStringList{"00:00:0000000000"});
  EXPECT_EQ(forms[Col::colClicks].forms, (QStringList{"-00", "0000"}));
  EXPECT_EQ(forms[Col::colPattern].forms, (QStringList{"＋", "×", "□"}));
  EXPECT_EQ(forms[Col::colField].forms, QStringList{"0000000000 x 00"});
  EXPECT_EQ(forms[Col::colDate].forms, (QStringList{"0000/00/00", "00 Dec 0000"}));
  EXPECT_EQ(forms[Col::colDate].unlistedChars, 0);
}

}  // namespace

// A history written under several locales: each row sorts by the day it
// means. Worked by hand: 16 Dec 2026 in the United States, German and
// Japanese short forms, 2 Mar 2009 day first, 5 Jan 2027 month first; the
// two texts no form reads go last in file order, whichever way.
TEST(ResultsModel, DatesOfSeveralLocalesSortByTheDayTheyMean) {
  Results store;
  const char* const dates[] = {"12/16/26", "garbage", "16.12.26", "2/3/2009", "2026/12/15", "1/5/27", "", "2026-12-17"};
  for (const char* d : dates) store.Add(Results::MakeRow(1, 1, 1, {5, 5}, d));
  ResultsModel model;
  model.Refresh(&store);
  model.sort(Col::colDate, Qt::AscendingOrder);
  EXPECT_EQ(Numbers(model), (QStringList{"4", "5", "1", "3", "8", "6", "2", "7"}));
  model.sort(Col::colDate, Qt::DescendingOrder);
  EXPECT_EQ(Numbers(model), (QStringList{"6", "8", "1", "3", "5", "4", "2", "7"}));
  // The file's bytes are the file's: only the order shown changes.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(store.RowAt(i).Date, dates[i]);
}

TEST(ReadHistoryDate, EachFormReadsItsDayAndTwoDigitYearsAreThisCentury) {
  const struct {
    const char* text;
    QDate day;
  } cases[] = {
      {"2026/12/16", {2026, 12, 16}}, {"12/16/26", {2026, 12, 16}}, {"16.12.26", {2026, 12, 16}},
      {"16/12/2026", {2026, 12, 16}}, {"2026-12-16", {2026, 12, 16}}, {"1/23/08", {2008, 1, 23}},
      {"31.12.99", {1999, 12, 31}},   {"13/13/26", {}},               {"", {}},
      {"Dec 16", {}},
      // The edge between the centuries: 69 is the last year of this one, 70
      // the first of the last, in every two-digit form.
      {"12/31/69", {2069, 12, 31}},   {"1/1/70", {1970, 1, 1}},       {"31.12.69", {2069, 12, 31}},
      {"1.1.70", {1970, 1, 1}},       {"31-12-69", {2069, 12, 31}},   {"70-1-1", {1970, 1, 1}},
      {"69/12/31", {2069, 12, 31}},   {"1/1/00", {2000, 1, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadHistoryDate(QString::fromUtf8(c.text)).toString(Qt::ISODate).toStdString(),
              c.day.toString(Qt::ISODate).toStdString())
        << c.text;
}
