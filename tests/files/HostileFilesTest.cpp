// Damaged, huge and hostile results and settings files, and places where they
// cannot be written. The game keeps a player's history for years: whatever
// it finds, it must start, keep every well-formed row in order, and never
// destroy a file it could not replace properly.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <malloc.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <charconv>
#include <chrono>
#include <climits>
#include <ctime>
#include <csignal>
#include <future>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FileIO.h"
#include "IniFile.h"
#include "RefusingFolder.h"
#include "TextHelpers.h"
#include "TempDir.h"
#include "Results.h"

namespace {

using Rows = std::vector<ResultRow>;

// The line the writer produces for a row, without its line end.
std::string Line(const ResultRow& r) {
  return IntToStr(r.Seconds) + "," + IntToStr(r.Clicks) + "," + IntToStr(r.Pattern) + "," + IntToStr(r.Size.X) + "," +
         IntToStr(r.Size.Y) + "," + r.Date;
}

std::string Canonical(const Rows& rows) {
  std::string text;
  for (const ResultRow& r : rows) text += Line(r) + "\r\n";
  return text;
}

::testing::AssertionResult HoldsRows(const Results& store, const Rows& expected) {
  if (store.Count() != static_cast<int32_t>(expected.size())) {
    return ::testing::AssertionFailure() << store.Count() << " rows, expected " << expected.size();
  }
  for (int32_t i = 0; i < store.Count(); ++i) {
    if (!(store.GetRow(i) == expected[static_cast<std::size_t>(i)])) {
      return ::testing::AssertionFailure() << "row " << i << " is \"" << Line(store.GetRow(i)).substr(0, 80)
                                           << "\", expected \"" << Line(expected[static_cast<std::size_t>(i)]).substr(0, 80)
                                           << '"';
    }
  }
  return ::testing::AssertionSuccess();
}

// Loads `content` from a file, saves over that file and loads it again: each
// stage must hold exactly `expected`, and the saved file is in the writer's form.
void ExpectLoadSaveLoad(const std::string& content, const Rows& expected) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  TempDir::Write(path, content);
  Results store;
  store.LoadFromFile(path);
  EXPECT_TRUE(HoldsRows(store, expected)) << "on loading";
  store.SaveToFile(path);
  EXPECT_TRUE(TempDir::Read(path) == Canonical(expected)) << "the saved file differs";
  Results again;
  again.LoadFromFile(path);
  EXPECT_TRUE(HoldsRows(again, expected)) << "after saving";
}

// The same in memory, for tables too long to give each case its own file.
void ExpectLoadSaveLoadText(const std::string& content, const Rows& expected) {
  Results store;
  store.LoadFromText(content);
  EXPECT_TRUE(HoldsRows(store, expected)) << "on loading";
  const std::string saved = store.SaveToText();
  EXPECT_EQ(saved, Canonical(expected));
  Results again;
  again.LoadFromText(saved);
  EXPECT_TRUE(HoldsRows(again, expected)) << "after saving";
}

TEST(HostileResults, GarbageAndMixedLineEndsBetweenRows) {
  std::mt19937 rng(20080123);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* const ends[] = {"\r\n", "\r", "\n", "\n\r", "\r\r\n", "\n\n"};
  std::string content;
  Rows expected;
  for (int i = 0; i < 3000; ++i) {
    if (pick(2) == 0) {
      std::string date;
      for (int n = pick(12); n > 0; --n) {
        char c;
        do c = static_cast<char>(1 + pick(255)); while (c == ',' || c == '\r' || c == '\n');
        date += c;
      }
      const ResultRow row = Results::MakeRow(static_cast<int32_t>(rng()), pick(100000) - 50, pick(9),
                                                {pick(30) - 5, pick(30) - 5}, date);
      expected.push_back(row);
      content += Line(row);
    } else {
      // Any byte but NUL and a line end, with never exactly five commas: a
      // line of six fields would be a row, however odd its fields.
      std::string junk;
      int commas = 0;
      for (int n = pick(200); n > 0; --n) {
        char c;
        do c = static_cast<char>(1 + pick(255)); while (c == '\r' || c == '\n');
        commas += c == ',';
        junk += c;
      }
      if (commas == 5) junk += ',';
      content += junk;
    }
    content += ends[pick(6)];
  }
  // A last line without its line end, with its date: a whole row.
  const ResultRow last = Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23");
  content += Line(last);
  expected.push_back(last);
  ExpectLoadSaveLoad(content, expected);
}

TEST(HostileResults, NulBytesAndHugeLines) {
  const ResultRow a = Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23");
  const ResultRow b = Results::MakeRow(4000, 3, 6, {20, 12}, "2026/12/15");
  const std::string ab = Line(a) + "\r\n" + Line(b) + "\r\n";
  const std::size_t tenMB = 10 * 1024 * 1024;
  struct Case {
    const char* what;
    std::string content;
    Rows expected;
  };
  const Case cases[] = {
      // A NUL ends its line; the rows after it are still the player's history.
      {"NUL inside a date", Line(a) + "\r\n" + Line(b) + std::string("x\0y", 3) + "\r\n" + Line(a),
       {a, {4000, 3, 6, {20, 12}, "2026/12/15x"}, a}},
      {"NUL at the start", std::string(1, '\0') + ab, {a, b}},
      {"NUL between lines", ab + std::string(1, '\0') + ab, {a, b, a, b}},
      {"NUL inside a number", std::string("8\0", 2) + "3,21,1,5,5,2008/01/23\r\n" + Line(b),
       {{3, 21, 1, {5, 5}, "2008/01/23"}, b}},
      {"10 MB line without commas or line end", ab + std::string(tenMB, 'x'), {a, b}},
      {"10 MB of commas", ab + std::string(tenMB, ',') + "\r\n" + Line(a), {a, b, a}},
      {"10 MB of line ends", std::string(tenMB, '\n') + Line(b), {b}},
      // A line far longer than any row (LongestLine) is no row, however its
      // fields read: the reader never keeps it whole.
      {"10 MB date without line end", ab + "1,2,3,4,5," + std::string(tenMB, 'd'), {a, b}},
      {"10 MB number", std::string(tenMB, '9') + ",1,1,5,5,d\r\n" + Line(a), {a}},
      {"10 MB of blanks before a number", std::string(tenMB, ' ') + "7,1,1,5,5,d", {}},
      {"a number of 60 KB", std::string(60000, '9') + ",1,1,5,5,d\r\n" + Line(a), {{INT_MAX, 1, 1, {5, 5}, "d"}, a}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectLoadSaveLoad(c.content, c.expected);
  }
}

TEST(HostileResults, NumbersAtAndBeyondThe32BitRange) {
  struct Case {
    const char* text;
    bool readable;
    int32_t value;
  };
  const Case cases[] = {
      {"2147483647", true, INT_MAX},    {"-2147483648", true, INT_MIN},  {"$7fffffff", true, INT_MAX},
      {"-0x80000000", true, INT_MIN},   {"2147483648", false, 0},        {"-2147483649", false, 0},
      {"$80000000", false, 0},          {"0xFFFFFFFF", false, 0},        {"4294967296", false, 0},
      {"4294967301", false, 0},         {"-4294967296", false, 0},       {"18446744073709551621", false, 0},
      {"99999999999999999999999999999999999999", false, 0},
  };
  // What each of the five numeric fields reads as when it is unreadable.
  const int32_t defaults[5] = {INT_MAX, INT_MAX, 0, 3, 3};
  for (const Case& c : cases) {
    for (int field = 0; field < 5; ++field) {
      SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(field + 1));
      std::string fields[5] = {"10", "11", "2", "6", "7"};
      int32_t values[5] = {10, 11, 2, 6, 7};
      fields[field] = c.text;
      values[field] = c.readable ? c.value : defaults[field];
      const std::string line = fields[0] + "," + fields[1] + "," + fields[2] + "," + fields[3] + "," + fields[4] + ",d";
      // Values far outside the game's ranges stay as read and are saved so.
      ExpectLoadSaveLoadText(line + "\r\n" + line, Rows(2, Results::MakeRow(values[0], values[1], values[2],
                                                                        {values[3], values[4]}, "d")));
    }
  }
}

TEST(HostileResults, AMillionRowsLoadAndSaveWhole) {
  constexpr int kRows = 1000000;
  // Built with to_chars: the test should spend its time in the code under test.
  std::string text(std::size_t{kRows} * 40, '\0');
  char* out = text.data();
  const auto put = [&](int v, const char* after) {
    out = std::to_chars(out, out + 16, v).ptr;
    while (*after) *out++ = *after++;
  };
  for (int i = 0; i < kRows; ++i) {
    put(i, ",");
    put(i % 977, ",");
    put(1 + i % 6, ",");
    put(3 + i % 18, ",");
    put(3 + i / 7 % 18, ",2026/");
    put(1 + i % 12, "/");
    put(1 + i % 28, "\r\n");
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  Results store;
  store.LoadFromText(text);
  ASSERT_EQ(store.Count(), kRows);
  EXPECT_EQ(store.GetRow(0), Results::MakeRow(0, 0, 1, {3, 3}, "2026/1/1"));
  EXPECT_EQ(store.GetRow(kRows - 1), Results::MakeRow(999999, 528, 4, {12, 12}, "2026/4/8"));
  // Written back byte for byte: every row, in order.
  EXPECT_TRUE(store.SaveToText() == text);
}

// A named pipe where a file should be: opening it for reading would wait for
// a writer forever, and the game would never start.
TEST(HostilePlaces, NamedPipesAreNeitherReadNorReplaced) {
#ifdef _WIN32
  GTEST_SKIP() << "named pipes in the file system are POSIX";
#else
  TempDir dir;
  const std::string rnk = dir.File("lumo.rnk"), ini = dir.File("lumo.ini");
  ASSERT_EQ(::mkfifo(rnk.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
  auto load = std::async(std::launch::async, [&] {
    Results store;
    store.LoadFromFile(rnk);
    return std::pair(store.Count(), TMemIniFile(ini).ReadInteger("Field", "Width", 5));
  });
  if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Release the blocked reader so that the test fails instead of hanging.
    do {
      for (const std::string& p : {rnk, ini}) {
        const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    } while (load.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    FAIL() << "loading blocked on a named pipe";
  }
  EXPECT_EQ(load.get(), std::pair(0, 5));
  Results store;
  store.Add(Results::MakeRow(1, 1, 1, {5, 5}, "d"));
  store.SaveToFile(rnk);
  TMemIniFile settings(ini);
  settings.WriteInteger("Field", "Width", 7);
  EXPECT_THROW(settings.UpdateFile(), EFileError);
  struct stat st {};
  EXPECT_TRUE(::stat(rnk.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
  EXPECT_TRUE(::stat(ini.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
#endif
}

// Both files as the game left them last time, with a history to save over them.
struct OldFiles {
  TempDir dir;
  std::string rnk = dir.File("lumo.rnk"), ini = dir.File("lumo.ini");
  std::string rnkText = "83,21,1,5,5,2008/01/23\r\n", iniText = "[Field]\r\nWidth=7\r\n";
  Results store;
  OldFiles() {
    TempDir::Write(rnk, rnkText);
    TempDir::Write(ini, iniText);
    store.LoadFromFile(rnk);
    for (int i = 0; i < 1000; ++i) store.Add(Results::MakeRow(i, i, 2, {20, 20}, "2026/12/15"));
  }
  // Saves both as the main window does at close; both saves must fail.
  void SaveBothAndExpectOldFilesWhole() {
    EXPECT_NO_THROW(store.SaveToFile(rnk));
    TMemIniFile settings(ini);
    settings.WriteInteger("Field", "Width", 9);
    EXPECT_THROW(settings.UpdateFile(), EFileError);
    EXPECT_EQ(store.Count(), 1001);  // the rows in memory are kept for another try
    // A file made unreadable must be readable again before its bytes can be
    // compared; for a non-root user reading it would otherwise give nothing.
    for (const std::string& p : {rnk, ini}) {
      std::error_code ec;
      std::filesystem::permissions(p, std::filesystem::perms::owner_read, std::filesystem::perm_options::add, ec);
    }
    EXPECT_TRUE(TempDir::Read(rnk) == rnkText) << "the old results file was replaced";
    EXPECT_EQ(TempDir::Read(ini), iniText);
  }
  std::size_t Entries() const { return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()), {})); }
};

TEST(HostilePlaces, AFullDiskLeavesBothFilesWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "the full disk is made with RLIMIT_FSIZE and SIGXFSZ, which Windows lacks";
#else
  OldFiles files;
  // The file-size limit makes writes fail part way, as a full disk does.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  files.SaveBothAndExpectOldFilesWhole();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(files.Entries(), 2u) << "a temporary file was left behind";
#endif
}

TEST(HostilePlaces, ReadOnlyFilesAreLeftWhole) {
  OldFiles files;
  // The read-only attribute on Windows, as Explorer's box sets it.
  std::filesystem::permissions(files.rnk, std::filesystem::perms(0444));
  std::filesystem::permissions(files.ini, std::filesystem::perms(0444));
  files.SaveBothAndExpectOldFilesWhole();
  EXPECT_EQ(files.Entries(), 2u);
}

// A folder that refuses new files (no write permission, or the immutable flag
// for root) while the files in it stay writable: no temporary file can stand
// beside them, so both are rewritten in place, as the game always did.
TEST(HostilePlaces, AFolderRefusingNewFilesGetsBothFilesRewrittenInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << "inode numbers and folder modes are POSIX; PortableFiles covers the in-place rewrite on both";
#else
  OldFiles files;
  struct stat before {};
  ASSERT_EQ(::stat(files.rnk.c_str(), &before), 0);
  {
    RefusingFolder refusing(files.dir.Path());
    if (!refusing.Active()) GTEST_SKIP() << "root without the immutable flag: no folder refuses this process";
    files.store.SaveToFile(files.rnk);
    TMemIniFile settings(files.ini);
    settings.WriteInteger("Field", "Width", 9);
    EXPECT_NO_THROW(settings.UpdateFile());
  }
  EXPECT_TRUE(TempDir::Read(files.rnk) == files.store.SaveToText());
  EXPECT_EQ(TempDir::Read(files.ini), "[Field]\r\nWidth=9\r\n");
  struct stat after {};
  ASSERT_EQ(::stat(files.rnk.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not rewritten";
  EXPECT_EQ(files.Entries(), 2u);
#endif
}

// The same folder with files the player made read-only: nothing is written.
TEST(HostilePlaces, AReadOnlyFolderWithReadOnlyFilesLeavesBothWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "folder modes are POSIX; a folder is not made read-only by an attribute on Windows";
#else
  OldFiles files;
  ASSERT_EQ(::chmod(files.rnk.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(files.ini.c_str(), 0444), 0);
  std::filesystem::permissions(files.dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  files.SaveBothAndExpectOldFilesWhole();
#endif
}

// Files with no permission bits at all: a player's way of saying "hands off".
// A normal user cannot read them and must learn that the read failed (not that
// the file is missing); root reads them. Neither may replace them.
TEST(HostilePlaces, UnreadableFilesAreLeftWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "a file without read permission needs POSIX modes";
#else
  OldFiles files;
  ASSERT_EQ(::chmod(files.rnk.c_str(), 0), 0);
  ASSERT_EQ(::chmod(files.ini.c_str(), 0), 0);
  const TReadResult rnk = ReadWholeFile(files.rnk);
  const TMemIniFile settings(files.ini);
  if (::geteuid() == 0) {
    EXPECT_EQ(rnk.Status, TReadStatus::Read);
    EXPECT_EQ(rnk.Content, files.rnkText);
    EXPECT_EQ(settings.ReadInteger("Field", "Width", 5), 7);
  } else {
    EXPECT_EQ(rnk.Status, TReadStatus::Failed);
    EXPECT_EQ(rnk.Error, TFileError::AccessDenied);
    EXPECT_EQ(settings.LoadStatus(), TReadStatus::Failed);
    EXPECT_EQ(settings.ReadInteger("Field", "Width", 5), 5);
  }
  files.SaveBothAndExpectOldFilesWhole();
#endif
}

TEST(HostileSettings, DamagedFilesReadAsDefaultsAndTakeTheNewValues) {
  std::mt19937 rng(5);
  std::string garbage;
  for (int i = 0; i < 100000; ++i) garbage += static_cast<char>(rng());
  const std::string hugeValue(10 * 1024 * 1024, '7');
  static const char withNuls[] = "[Field]\nWidth=\0" "8\nHeight=6\0\n[Patt\0ern]\nType=2";
  struct Case {
    const char* what;
    std::string text;
    int32_t width, height, type;
  };
  const Case cases[] = {
      {"binary garbage", garbage, 5, 5, 1},
      {"garbage, then the sections without a last line end", garbage + "\n[Field]\nHeight=4\n[Pattern]\r\nType=6", 5, 4, 6},
      {"duplicate sections and keys", "[Pattern]\nType=2\n[Field]\nHeight=4\nheight=9\n[FIELD]\nWidth=8\nHeight=10\n[Pattern]\nType=3\n", 8, 4, 2},
      {"a 10 MB value", "[Field]\nWidth=" + hugeValue + "\nHeight=12\n", 5, 12, 1},
      {"a 10 MB line without a line end", "[Field]\nHeight=12\n[Pattern]\nType=4" + hugeValue, 5, 12, 1},
      {"NUL bytes", std::string(withNuls, sizeof withNuls - 1), 5, 5, 1},
      {"an empty file", "", 5, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("lumo.ini");
    TempDir::Write(path, c.text);
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Field", "Width", 5), c.width);
    EXPECT_EQ(ini.ReadInteger("Field", "Height", 5), c.height);
    EXPECT_EQ(ini.ReadInteger("Pattern", "Type", 1), c.type);
    // The close writes the three keys; the next start must read them back.
    ini.WriteInteger("Field", "Width", 20);
    ini.WriteInteger("Field", "Height", 3);
    ini.WriteInteger("Pattern", "Type", 5);
    ini.UpdateFile();
    const TMemIniFile next(path);
    EXPECT_EQ(next.ReadInteger("Field", "Width", 5), 20);
    EXPECT_EQ(next.ReadInteger("Field", "Height", 5), 3);
    EXPECT_EQ(next.ReadInteger("Pattern", "Type", 1), 5);
  }
}

// Bytes the heap holds now; 0 where a sanitizer keeps its own books, and on
// Windows, whose C runtime keeps no such total: there only the time is checked.
std::size_t HeapInUse() {
#ifdef _WIN32
  return 0;
#else
  const auto info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The processor time this process has used: on a shared machine the wall
// clock mostly measures the other programs.
double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct LoadCost {
  double seconds;  // processor time
  std::size_t heap;  // bytes the loaded object holds
};

template <typename F>
LoadCost Measure(F&& load) {
  const std::size_t before = HeapInUse();
  const double start = CpuSeconds();
  LoadCost cost{};
  load([&] {
    cost.seconds = CpuSeconds() - start;
    const std::size_t after = HeapInUse();
    cost.heap = after > before ? after - before : 0;
  });
  return cost;
}

// A 128 KB file that once needed 4 GB: a 64 KB section name followed by 64 Ki
// blank lines. Memory must follow the file's size, not lines times name.
TEST(HostileSettings, ALongSectionNameOverManyLinesLoadsSmallAndQuick) {
  TempDir dir;
  const std::string path = dir.File("lumo.ini");
  std::string text = "[" + std::string(64 * 1024, 'S') + "]\n" + std::string(64 * 1024, '\n') + "[Field]\nWidth=9\n";
  TempDir::Write(path, text);
  int32_t width = 0;
  const LoadCost cost = Measure([&](auto done) {
    TMemIniFile ini(path);
    width = ini.ReadInteger("Field", "Width", 5);
    done();
  });
  EXPECT_EQ(width, 9);
  EXPECT_LT(cost.seconds, 1.0);
  EXPECT_LT(cost.heap, 16 * text.size()) << cost.heap << " bytes for a file of " << text.size();
}

// Many ordinary lines: the time and memory a load takes grow with the file.
// 20 MB here (the figure for 100 MB is in docs/performance.md); the bounds
// leave room for a slow shared machine and still catch a per-line copy of
// anything, which costs seconds and gigabytes at this size.
TEST(HostileSettings, ALargeFileLoadsInLinearTimeAndMemory) {
  TempDir dir;
  const std::string path = dir.File("lumo.ini");
  std::string text;
  text.reserve(21u << 20);
  for (int s = 0; text.size() < (20u << 20); ++s) {
    text += "[Section" + std::to_string(s) + "]\r\n";
    for (int k = 0; k < 1000; ++k) text += "k" + std::to_string(k) + "=v\r\n";
  }
  text += "[Field]\r\nWidth=11\r\n";
  TempDir::Write(path, text);
  int32_t width = 0;
  std::string written;
  const LoadCost cost = Measure([&](auto done) {
    TMemIniFile ini(path);
    width = ini.ReadInteger("Field", "Width", 5);
    done();
    ini.WriteInteger("Field", "Width", 12);
    written = ini.Text();
  });
  EXPECT_EQ(width, 11);
  RecordProperty("load_cpu_seconds", std::to_string(cost.seconds));
  RecordProperty("heap_bytes", std::to_string(cost.heap));
  EXPECT_LT(cost.seconds, 2.0);
  EXPECT_LT(cost.heap, 3 * text.size()) << cost.heap << " bytes for a file of " << text.size();
  EXPECT_EQ(written.size(), text.size());
  EXPECT_EQ(written.substr(written.size() - 19), "[Field]\r\nWidth=12\r\n");
}

// A byte-order mark in front of the results once made the first row's time
// unreadable (2147483647), and the save wrote that back for good.
TEST(HostileResults, AByteOrderMarkIsNoPartOfTheFirstRow) {
  ExpectLoadSaveLoad("\xEF\xBB\xBF" "83,21,1,5,5,2008/01/23\r\n90,3,2,6,6,2009/02/03\r\n",
                     {Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23"), Results::MakeRow(90, 3, 2, {6, 6}, "2009/02/03")});
  ExpectLoadSaveLoad("\xEF\xBB\xBF", {});
}

}  // namespace
