/*
 * Checks how result rows travel between memory and the comma-separated results file: saving,
 * appending on load, and tolerance for damaged text. Files are compared byte by byte in a
 * temporary folder, while the parsing cases feed text straight to the store. The line splitter has
 * its own test at the end, because the parser's handling of stray line ends and NUL rests on the
 * same rules.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Checked.h"
#include "TempDir.h"
#include "URecord.h"

namespace {

const TRecordTable kRowA = TRecord::MakeRow(83, 21, 1, {5, 5}, "2008/01/23");
const TRecordTable kRowB = TRecord::MakeRow(4000, 3, 6, {20, 12}, "2026/12/15");
// Negative numbers and an empty date: the saved line ends in a comma and must still load as six
// fields.
const TRecordTable kRowC = TRecord::MakeRow(-5, 0, 9, {50, -1}, "");

TEST(URecord, FileFormatAndRoundTrip) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  TRecord store;
  for (const auto& r : {kRowA, kRowB, kRowC}) store.Add(r);
  store.SaveToFile(path);
  EXPECT_EQ(TempDir::Read(path), "83,21,1,5,5,2008/01/23\r\n4000,3,6,20,12,2026/12/15\r\n-5,0,9,50,-1,\r\n");

  TRecord loaded;
  loaded.Add(kRowB);  // loading appends after what is held
  loaded.LoadFromFile(path);
  ASSERT_EQ(loaded.Count(), 4);
  EXPECT_EQ(loaded.GetRow(0), kRowB);
  EXPECT_EQ(loaded.GetRow(1), kRowA);
  EXPECT_EQ(loaded.GetRow(2), kRowB);
  EXPECT_EQ(loaded.GetRow(3), kRowC);
}

TEST(URecord, EmptyStoreWritesAnEmptyFileAndMissingFileLoadsNothing) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  // Old content is put there first, so an empty result shows that the save replaced it.
  TempDir::Write(path, "old,content\r\n");
  TRecord store;
  store.SaveToFile(path);
  EXPECT_EQ(TempDir::Read(path), "");
  store.LoadFromFile(path);
  EXPECT_EQ(store.Count(), 0);
  store.LoadFromFile(dir.File("missing.rnk"));
  store.LoadFromFile(dir.Path().string());  // a folder
  EXPECT_EQ(store.Count(), 0);
}

TEST(URecord, OddLinesAreSkippedAndTheRestLoadsInOrder) {
  TRecord store;
  store.LoadFromText(
      "1,1,1,5,5,a\r\n"
      "\r\n"
      "2,2,2,5,5\r\n"           // five fields
      "3,3,3,5,5,c,\r\n"        // trailing comma: seven
      "4,4,4,5,5,d\r"           // lone CR
      "5,5,5,5,5,e\n"           // lone LF
      "\n\r"
      "6,6,6,5,5,f");           // no line end
  ASSERT_EQ(store.Count(), 4);
  EXPECT_EQ(store.GetRow(0).Date, "a");
  EXPECT_EQ(store.GetRow(1).Date, "d");
  EXPECT_EQ(store.GetRow(2).Date, "e");
  EXPECT_EQ(store.GetRow(3).Date, "f");
}

TEST(URecord, UnreadableFieldsTakeTheirDefaults) {
  TRecord store;
  store.LoadFromText(
      "x,y,z,w,v,\r\n"
      "  12, 7,$3,0x14,-4,d\r\n"
      "12 ,7 ,3 ,5 ,5 ,d\r\n"
      "99999999999,,,,,日付\r\n");
  ASSERT_EQ(store.Count(), 4);
  // Each column has its own default: INT_MAX for the first two, 0 for the third and 3 for both
  // sizes.
  EXPECT_EQ(store.GetRow(0), TRecord::MakeRow(INT_MAX, INT_MAX, 0, {3, 3}, ""));
  // Leading spaces are accepted, and both $3 and 0x14 are read as hexadecimal, giving 3 and 20.
  EXPECT_EQ(store.GetRow(1), TRecord::MakeRow(12, 7, 3, {20, -4}, "d"));
  // A space after the digits makes a number unreadable, so "12 " gives INT_MAX and not 12.
  EXPECT_EQ(store.GetRow(2), TRecord::MakeRow(INT_MAX, INT_MAX, 0, {3, 3}, "d"));
  // 99999999999 does not fit in 32 bits and the next four fields are empty; all take their
  // defaults.
  EXPECT_EQ(store.GetRow(3), TRecord::MakeRow(INT_MAX, INT_MAX, 0, {3, 3}, "日付"));
}

TEST(URecord, NulEndsItsLineAndTheRowsAfterItStillLoad) {
  TRecord store;
  // The length is explicit because a plain literal would stop at the NUL: 13 + 14 + 13 = 40 bytes.
  store.LoadFromText(std::string("1,1,1,5,5,a\r\n2,2,2,5,5,b\0\r\n3,3,3,5,5,c\r\n", 40));
  ASSERT_EQ(store.Count(), 3);
  EXPECT_EQ(store.GetRow(1).Date, "b");
  EXPECT_EQ(store.GetRow(2).Date, "c");
}

TEST(URecord, GetRowIsGuardedAndClearEmpties) {
  TRecord store;
  store.Add(kRowA);
  EXPECT_THROW(store.GetRow(1), ERangeError);
  EXPECT_THROW(store.GetRow(-1), ERangeError);
  store.Clear();
  EXPECT_EQ(store.Count(), 0);
}

TEST(URecord, FailedSaveIsSwallowedAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("sub/lumo.rnk");  // folder does not exist
  TRecord store;
  store.Add(kRowA);
  EXPECT_NO_THROW(store.SaveToFile(path));
  // The row stays in memory after the failed save.
  EXPECT_EQ(store.Count(), 1);
  EXPECT_NO_THROW(store.SaveToFile(dir.Path().string()));  // a folder
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(URecord, PatternNamesAndFieldSizeTexts) {
  const std::pair<int32_t, const char*> names[] = {{1, "＋"}, {2, "×"},  {3, "□"},  {4, "＋抜"}, {5, "×抜"},
                                                   {6, "□抜"}, {0, "＋"}, {7, "＋"}, {-1, "＋"}};
  // Numbers outside 1 to 6 get the name of pattern 1.
  for (const auto& [pattern, name] : names) EXPECT_EQ(TRecord::PatternName(pattern), name) << pattern;
  EXPECT_EQ(TRecord::FieldSizeText({5, 5}), " 5 x  5");
  EXPECT_EQ(TRecord::FieldSizeText({3, 3}), " 3 x  3");
  EXPECT_EQ(TRecord::FieldSizeText({12, 20}), "12 x 20");
  EXPECT_EQ(TRecord::FieldSizeText({20, 20}), "20 x 20");
  // Sides are padded to two places and printed as unsigned, so -1 becomes 4294967295; longer
  // numbers are not cut.
  EXPECT_EQ(TRecord::FieldSizeText({-1, 100}), "4294967295 x 100");
}

TEST(SplitLines, LineEnds) {
  EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
  EXPECT_EQ(SplitLines("a"), std::vector<std::string>{"a"});
  EXPECT_EQ(SplitLines("a\r\n"), std::vector<std::string>{"a"});
  // Only CR followed by LF counts as one end: here the first CR ends "a" and the pair ends an
  // empty line.
  EXPECT_EQ(SplitLines("a\r\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
  // NUL ends a line by itself, leaving an empty line before "abc".
  EXPECT_EQ(SplitLines(std::string("\0abc", 4)), (std::vector<std::string>{"", "abc"}));
}

}  // namespace
