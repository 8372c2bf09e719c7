#include <gtest/gtest.h>

#include <set>

#include "ResultsSave.h"
#include "URecord.h"

namespace {

// Rows by letter: the history the window read (a, b, c), rows other windows
// added meanwhile (x, y), and this window's wins (v, w).
TRecordTable Row(char name) {
  return TRecord::MakeRow(name, 10, 1, {5, 5}, std::string("2026/12/1") + name);
}
std::vector<TRecordTable> Rows(const std::string& names) {
  std::vector<TRecordTable> rows;
  for (char c : names) rows.push_back(Row(c));
  return rows;
}
std::string Text(const std::string& names) {
  TRecord store;
  for (const TRecordTable& r : Rows(names)) store.Add(r);
  return store.SaveToText();
}

TEST(ResultsSave, StoreKnowsItsWinsAndTheFileRowsItCleared) {
  TRecord store;
  store.LoadFromText(Text("abc"));
  store.Add(Row('v'));
  EXPECT_EQ(store.NewRows(), Rows("v"));
  EXPECT_TRUE(store.ClearedFileRows().empty());

  // A clear takes the file rows along and forgets the wins made before it.
  store.Clear();
  store.Add(Row('w'));
  EXPECT_EQ(store.NewRows(), Rows("w"));
  EXPECT_EQ(store.ClearedFileRows(), Rows("abc"));

  // A second clear adds no file rows twice.
  store.Clear();
  EXPECT_TRUE(store.NewRows().empty());
  EXPECT_EQ(store.ClearedFileRows(), Rows("abc"));
  EXPECT_EQ(store.Count(), 0);
}

TEST(ResultsSave, MergeTable) {
  struct Case {
    const char* what;
    std::string disk;     // the rows on disk at the save
    std::string cleared;  // file rows this window cleared
    std::string wins;     // this window's wins
    std::string saved;    // the rows written
  } cases[] = {
      {"alone, nothing new", "abc", "", "", "abc"},
      {"alone, two wins", "abc", "", "vw", "abcvw"},
      {"alone, cleared, then a win", "abc", "abc", "w", "w"},
      {"alone, cleared, no file", "", "abc", "", ""},
      {"first save to a new file", "", "", "v", "v"},
      {"other window won meanwhile", "abcx", "", "vw", "abcxvw"},
      {"other window won meanwhile, this one cleared", "abcxy", "abc", "w", "xyw"},
      {"other window cleared and won: its clear stays", "x", "", "w", "xw"},
      {"both windows cleared", "x", "abc", "w", "xw"},
      {"other window cleared the first rows only", "bcx", "abc", "", "x"},
      // Another window that had read only "a" cleared it and won a row equal
      // to "a": that new row comes after "b" and stays.
      {"an equal row won later stays", "ba", "ab", "", "a"},
      {"this window's equal win is kept", "abc", "abc", "a", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MergeResults(Text(c.disk), Rows(c.cleared), Rows(c.wins)), Text(c.saved));
  }
}

TEST(ResultsSave, OneWindowAloneWritesWhatItsHistoryWrites) {
  // A file as a person might have edited it: lone line ends, a damaged line,
  // an unreadable time and no end on the last line.
  const std::string disk = "83,21,1,5,5,2008/01/23\nbad line\r7x,3,6,20,12,2026/12/15\r\n-5,0,9,50,-1,";
  TRecord window;
  window.LoadFromText(disk);
  window.Add(Row('v'));
  EXPECT_EQ(MergeResults(disk, window.ClearedFileRows(), window.NewRows()), window.SaveToText());

  window.Clear();
  window.Add(Row('w'));
  EXPECT_EQ(MergeResults(disk, window.ClearedFileRows(), window.NewRows()), window.SaveToText());
}

TEST(ResultsSave, RecoveryFileNamesNeverTakeAnExistingOne) {
  std::set<std::string> taken;
  const auto exists = [&](const std::string& name) { return taken.count(name) > 0; };
  EXPECT_EQ(RecoveryFileName("20261216-031500", exists), "lumo-unsaved-20261216-031500.rnk");
  taken = {"lumo-unsaved-20261216-031500.rnk", "lumo-unsaved-20261216-031500-2.rnk"};
  EXPECT_EQ(RecoveryFileName("20261216-031500", exists), "lumo-unsaved-20261216-031500-3.rnk");
}

}  // namespace
