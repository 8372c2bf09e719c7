/*
 * Pins down the text form of a results list by saving rows to disk or parsing literal text, then
 * comparing bytes, whole rows or just the Date that marks which line survived. Line splitting
 * comes first in that path, then field parsing, so the splitter has its own cases at the end. The
 * tests share only constant rows and each builds its own store, so they can run in any order. The
 * full-disk case changes process-wide state and must put it back before later tests write files.
 */
#include <gtest/gtest.h>

#include <climits>
#include <csignal>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "Checked.h"
#include "TempDir.h"
#include "Results.h"

namespace {

const ResultRow kRowA = Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23");
const ResultRow kRowB = Results::MakeRow(4000, 3, 6, {20, 12}, "2026/12/15");
// Negative numbers and an empty date: the saved line ends in a bare comma, and it must still count
// as six fields when read back.
const ResultRow kRowC = Results::MakeRow(-5, 0, 9, {50, -1}, "");

TEST(Results, FileFormatAndRoundTrip) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  Results store;
  for (const auto& r : {kRowA, kRowB, kRowC}) store.Add(r);
  store.SaveToFile(path);
  EXPECT_EQ(TempDir::Read(path), "83,21,1,5,5,2008/01/23\r\n4000,3,6,20,12,2026/12/15\r\n-5,0,9,50,-1,\r\n");

  Results loaded;
  loaded.Add(kRowB);  // loading appends after what is held
  loaded.LoadFromFile(path);
  ASSERT_EQ(loaded.Count(), 4);
  EXPECT_EQ(loaded.GetRow(0), kRowB);
  EXPECT_EQ(loaded.GetRow(1), kRowA);
  EXPECT_EQ(loaded.GetRow(2), kRowB);
  EXPECT_EQ(loaded.GetRow(3), kRowC);
}

TEST(Results, EmptyStoreWritesAnEmptyFileAndMissingFileLoadsNothing) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  // Old content is put there first, so an empty file afterwards proves that saving no rows
  // replaces the file rather than skipping the write.
  TempDir::Write(path, "old,content\r\n");
  Results store;
  store.SaveToFile(path);
  EXPECT_EQ(TempDir::Read(path), "");
  store.LoadFromFile(path);
  EXPECT_EQ(store.Count(), 0);
  store.LoadFromFile(dir.File("missing.rnk"));
  store.LoadFromFile(dir.Path().string());  // a folder
  EXPECT_EQ(store.Count(), 0);
}

TEST(Results, OddLinesAreSkippedAndTheRestLoadsInOrder) {
  Results store;
  store.LoadFromText(
      "1,1,1,5,5,a\r\n"
      "\r\n"
      "2,2,2,5,5\r\n"           // five fields
      "3,3,3,5,5,c,\r\n"        // trailing comma: seven
      "4,4,4,5,5,d\r"           // lone CR
      "5,5,5,5,5,e\n"           // lone LF
      "\n\r"
      "6,6,6,5,5,f");           // no line end
  // Rows a, d, e and f remain. The LF and CR in "\n\r" each end an empty line, and those are
  // dropped without shifting the rows around them.
  ASSERT_EQ(store.Count(), 4);
  EXPECT_EQ(store.GetRow(0).Date, "a");
  EXPECT_EQ(store.GetRow(1).Date, "d");
  EXPECT_EQ(store.GetRow(2).Date, "e");
  EXPECT_EQ(store.GetRow(3).Date, "f");
}

TEST(Results, UnreadableFieldsTakeTheirDefaults) {
  Results store;
  store.LoadFromText(
      "x,y,z,w,v,\r\n"
      "  12, 7,$3,0x14,-4,d\r\n"
      "12 ,7 ,3 ,5 ,5 ,d\r\n"
      "99999999999,,,,,日付\r\n");
  ASSERT_EQ(store.Count(), 4);
  EXPECT_EQ(store.GetRow(0), Results::MakeRow(INT_MAX, INT_MAX, 0, {3, 3}, ""));
  // Blanks before a number are accepted, and both $ and 0x mark hex, so 0x14 reads as 20. Blanks
  // after a number make it unreadable, as the next row shows.
  EXPECT_EQ(store.GetRow(1), Results::MakeRow(12, 7, 3, {20, -4}, "d"));
  EXPECT_EQ(store.GetRow(2), Results::MakeRow(INT_MAX, INT_MAX, 0, {3, 3}, "d"));
  // 99999999999 does not fit in 32 bits, so it takes the default like the empty fields beside it.
  EXPECT_EQ(store.GetRow(3), Results::MakeRow(INT_MAX, INT_MAX, 0, {3, 3}, "日付"));
}

TEST(Results, NulEndsItsLineAndTheRowsAfterItStillLoad) {
  Results store;
  // The length is passed because a plain literal would stop at the NUL: 13 + 14 + 13 = 40 bytes.
  // The CR LF after the NUL then ends an empty line, which is skipped.
  store.LoadFromText(std::string("1,1,1,5,5,a\r\n2,2,2,5,5,b\0\r\n3,3,3,5,5,c\r\n", 40));
  ASSERT_EQ(store.Count(), 3);
  EXPECT_EQ(store.GetRow(1).Date, "b");
  EXPECT_EQ(store.GetRow(2).Date, "c");
}

TEST(Results, GetRowIsGuardedAndClearEmpties) {
  Results store;
  store.Add(kRowA);
  EXPECT_THROW(store.GetRow(1), ERangeError);
  EXPECT_THROW(store.GetRow(-1), ERangeError);
  store.Clear();
  EXPECT_EQ(store.Count(), 0);
}

TEST(Results, FailedSaveIsSwallowedAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("sub/lumo.rnk");  // folder does not exist
  Results store;
  store.Add(kRowA);
  EXPECT_NO_THROW(store.SaveToFile(path));
  EXPECT_EQ(store.Count(), 1);
  EXPECT_NO_THROW(store.SaveToFile(dir.Path().string()));  // a folder
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));

  // A save that is refused, and one that fails part way through writing (the
  // disk fills up): the history already on disk stays byte for byte.
  const std::string old = "1,2,3,4,5,old\r\n9,9,9,9,9,\r\n";
  store.Add(kRowB);
  store.Add(kRowC);
  {
    SCOPED_TRACE("read-only file");
    TempDir::Write(dir.File("lumo.rnk"), old);
    std::filesystem::permissions(dir.File("lumo.rnk"), std::filesystem::perms::owner_read);
    EXPECT_NO_THROW(store.SaveToFile(dir.File("lumo.rnk")));
    EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk")), old);
    EXPECT_EQ(store.Count(), 3);
  }
#ifndef _WIN32
  {
    SCOPED_TRACE("full disk");
    TempDir::Write(dir.File("full.rnk"), old);
    // The file-size limit fails writes past 8 bytes, as a full disk would.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Copying keeps the hard limit, so the soft one can be raised again afterwards. Ignoring
    // SIGXFSZ matters too: its default action would end the process instead of letting the write
    // fail.
    rlimit small = limit;
    small.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_NO_THROW(store.SaveToFile(dir.File("full.rnk")));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(TempDir::Read(dir.File("full.rnk")), old);
    EXPECT_EQ(store.Count(), 3);
  }
#endif
}

TEST(Results, PatternNamesAndFieldSizeTexts) {
  const std::pair<int32_t, const char*> names[] = {{1, "＋"}, {2, "×"},  {3, "□"},  {4, "＋抜"}, {5, "×抜"},
                                                   {6, "□抜"}, {0, "＋"}, {99, "＋"}, {-1, "＋"}};
  // 0, 99 and -1 lie outside 1 to 6 and fall back to the name of pattern 1.
  for (const auto& [pattern, name] : names) EXPECT_EQ(Results::PatternName(pattern), name) << pattern;
  EXPECT_EQ(Results::FieldSizeText({5, 5}), " 5 x  5");
  EXPECT_EQ(Results::FieldSizeText({3, 3}), " 3 x  3");
  EXPECT_EQ(Results::FieldSizeText({12, 20}), "12 x 20");
  EXPECT_EQ(Results::FieldSizeText({20, 20}), "20 x 20");
  // Sizes print as unsigned, so -1 becomes 2^32 - 1. Two columns is a minimum width, not a
  // cut-off.
  EXPECT_EQ(Results::FieldSizeText({-1, 100}), "4294967295 x 100");
}

TEST(SplitLines, LineEnds) {
  EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
  EXPECT_EQ(SplitLines("a"), std::vector<std::string>{"a"});
  EXPECT_EQ(SplitLines("a\r\n"), std::vector<std::string>{"a"});
  // The first CR ends "a" and the CR LF pair ends an empty line: two line ends, not three.
  EXPECT_EQ(SplitLines("a\r\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
  // A NUL ends a line just as CR or LF does, here leaving an empty line before "abc".
  EXPECT_EQ(SplitLines(std::string("\0abc", 4)), (std::vector<std::string>{"", "abc"}));
}

}  // namespace
