// The results file read a piece at a time: the same lines, rows, places and
// statuses as a read of the whole file, at every size of piece, and a huge
// history that loads within a memory its bytes would not fit in.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileIO.h"
#include "LinePieces.h"
#include "Results.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Piece sizes that cut every line end, CR LF and byte-order mark somewhere,
// and the real one.
const std::size_t kPieceSizes[] = {1, 2, 3, 4, 5, 7, 13, 64, 4096, ReadPieceSize};

struct TCutLine {
  std::string Text;
  std::uint64_t Begin, End;
  bool Ended, TooLong;
  friend bool operator==(const TCutLine&, const TCutLine&) = default;
};

std::ostream& operator<<(std::ostream& out, const TCutLine& l) {
  return out << '"' << l.Text.substr(0, 20) << "\" [" << l.Begin << ", " << l.End << ")" << (l.Ended ? "" : " unended")
             << (l.TooLong ? " too long" : "");
}

// The lines as the whole-text cutter (ForEachLineSpan) gives them.
std::vector<TCutLine> WholeCut(const std::string& text, std::size_t longest) {
  std::vector<TCutLine> lines;
  ForEachLineSpan(text, [&](std::string_view line, std::size_t begin, std::size_t end) {
    const bool tooLong = line.size() > longest;
    lines.push_back({tooLong ? std::string() : std::string(line), begin, end, line.size() != end - begin, tooLong});
  });
  return lines;
}

std::vector<TCutLine> PieceCut(const std::string& text, std::size_t piece, std::size_t longest) {
  std::vector<TCutLine> lines;
  TLinePieces cutter(longest);
  const auto take = [&](const TLinePieces::TLine& l) {
    lines.push_back({std::string(l.Text), l.Begin, l.End, l.Ended, l.TooLong});
  };
  for (std::size_t at = 0; at < text.size(); at += piece) cutter.Add(std::string_view(text).substr(at, piece), take);
  cutter.Add({}, take);  // an empty piece changes nothing
  cutter.Finish(take);
  return lines;
}

const std::string kRow = "83,21,1,5,5,2008/01/23";

// Hand-made files: every kind of line end, split anywhere, and lines longer
// than the reader keeps.
struct TFileCase {
  const char* What;
  std::string Content;
  int Rows;  // counted by hand
};

std::vector<TFileCase> FileCases() {
  const std::string longDate = "1,2,3,4,5," + std::string(LongestLine - 10, 'd');  // exactly LongestLine
  return {
      {"empty", "", 0},
      {"rows ended by CR LF", kRow + "\r\n" + kRow + "\r\n", 2},
      {"lone CR, lone LF, CR CR LF, LF CR", kRow + "\r" + kRow + "\n" + kRow + "\r\r\n" + kRow + "\n\r" + kRow, 5},
      {"a last line without its end", kRow + "\r\n4000,3,6,20,12,2026/12/15", 2},
      {"a last line cut before its date", kRow + "\r\n1,1,1,5,5,", 1},
      {"a last line cut before its date, then its CR", kRow + "\r\n1,1,1,5,5,\r", 2},
      {"a last CR alone", kRow + "\r", 1},
      {"odd lines between rows", kRow + "\r\n\r\n2,2,2,5,5\r\n3,3,3,5,5,c,\r\n" + kRow + "\n", 2},
      {"NUL bytes", std::string("\0", 1) + kRow + std::string("\0\0\r\n", 4) + "8" + std::string("\0", 1) + kRow, 2},
      {"a byte-order mark", "\xEF\xBB\xBF" + kRow + "\r\n" + kRow + "\r\n", 2},
      {"a byte-order mark and an empty first line", "\xEF\xBB\xBF\r\n" + kRow, 1},
      {"only a byte-order mark", "\xEF\xBB\xBF", 0},
      {"half a byte-order mark", "\xEF\xBB" + kRow, 1},
      {"a row of the longest length kept", kRow + "\r\n" + longDate + "\r\n" + kRow, 3},
      {"a row one byte longer", kRow + "\r\n" + longDate + "d\r\n" + kRow, 2},
      {"a long line without commas at the end", kRow + "\r\n" + std::string(3 * LongestLine, 'x'), 1},
      {"a long row without its end", kRow + "\r\n1,2,3,4,5," + std::string(2 * LongestLine, 'd'), 1},
      {"a long line, then a CR LF", std::string(LongestLine + 1, ',') + "\r\n" + kRow, 1},
  };
}

TEST(LinePieces, CutsAsTheWholeTextIsCutAtEveryPieceSize) {
  for (const TFileCase& c : FileCases()) {
    SCOPED_TRACE(c.What);
    const std::vector<TCutLine> whole = WholeCut(c.Content, LongestLine);
    for (const std::size_t piece : kPieceSizes) {
      SCOPED_TRACE("pieces of " + std::to_string(piece));
      EXPECT_EQ(PieceCut(c.Content, piece, LongestLine), whole);
    }
  }
  // A short limit, so that lines of every length around it meet every cut.
  const std::string text = "ab\r\nabcde\rabcdef\nabcdefg\r\n\r\nabcdefgh";
  const std::vector<TCutLine> expected = {{"ab", 0, 4, true, false},  {"abcde", 4, 10, true, false},
                                          {"", 10, 17, true, true},   {"", 17, 26, true, true},
                                          {"", 26, 28, true, false},  {"", 28, 36, false, true}};
  EXPECT_EQ(WholeCut(text, 5), expected);
  for (std::size_t piece = 1; piece <= text.size() + 1; ++piece) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    EXPECT_EQ(PieceCut(text, piece, 5), expected);
  }
}

// Everything the store knows of its rows: the rows, their places (a clear
// hands them out), the versions and what it knows the file holds.
void ExpectSameStore(Results& pieces, Results& whole, const std::string& content) {
  ASSERT_EQ(pieces.Count(), whole.Count());
  for (int32_t i = 0; i < whole.Count(); ++i) EXPECT_EQ(pieces.GetRow(i), whole.GetRow(i)) << "row " << i;
  ASSERT_EQ(pieces.Versions(), whole.Versions());
  ASSERT_EQ(pieces.Versions().size(), 1u);
  EXPECT_TRUE(pieces.HoldsKnownBytes(1, content));
  if (!content.empty()) {
    // Any byte changed, anywhere, and the file is no longer the one read.
    for (const std::size_t at : {std::size_t{0}, content.size() / 2, content.size() - 1}) {
      std::string changed = content;
      changed[at] = static_cast<char>(changed[at] ^ 0x20);
      EXPECT_FALSE(pieces.HoldsKnownBytes(1, changed)) << "byte " << at << " changed";
    }
    EXPECT_FALSE(pieces.HoldsKnownBytes(1, content.substr(0, content.size() - 1))) << "cut by a byte";
  }
  pieces.Clear();
  whole.Clear();
  ASSERT_EQ(pieces.Cleared().size(), whole.Cleared().size());
  for (std::size_t i = 0; i < whole.Cleared().size(); ++i) {
    const TRowPlace& a = pieces.Cleared()[i].Place;
    const TRowPlace& b = whole.Cleared()[i].Place;
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.Offset, b.Offset) << "row " << i;
    EXPECT_EQ(a.Length, b.Length) << "row " << i;
  }
}

TEST(ResultsInPieces, RowsPlacesAndKnownBytesAreThoseOfTheWholeFileAtEveryPieceSize) {
  TempDir dir;
  const TPath path = dir.File("lumo.rnk");
  for (const TFileCase& c : FileCases()) {
    SCOPED_TRACE(c.What);
    TempDir::Write(path, c.Content);
    const TReadResult file = ReadWholeFile(path);
    ASSERT_EQ(file.Status, TReadStatus::Read);
    const TFileVersion version{file.Id, ReadGeneration(LockFileOf(path))};
    for (const std::size_t piece : kPieceSizes) {
      SCOPED_TRACE("pieces of " + std::to_string(piece));
      Results whole;
      whole.LoadFromText(file.Content, &version);
      EXPECT_EQ(whole.Count(), c.Rows);
      Results pieces;
      pieces.LoadFromFile(path, piece);
      EXPECT_EQ(pieces.LoadStatus(), TReadStatus::Read);
      EXPECT_EQ(pieces.LoadError(), TFileError::None);
      ExpectSameStore(pieces, whole, c.Content);
    }
  }
}

// What a reader of pieces gives back: the result, and the bytes and id in
// the order they came.
struct TPieceRead {
  TReadResult Result;
  std::string Bytes;
  std::vector<TFileId> Opened;
};

TPieceRead ReadInPieces(const TPath& path, std::size_t piece = 3) {
  TPieceRead read;
  read.Result = ReadFileInPieces(
      path, [&](const TFileId& id) { read.Opened.push_back(id); },
      [&](std::string_view bytes) {
        EXPECT_LE(bytes.size(), piece);
        EXPECT_FALSE(read.Opened.empty()) << "a piece before the file's id";
        read.Bytes.append(bytes);
      },
      piece);
  return read;
}

TEST(ReadFileInPieces, OpensRefusesAndTellsAsReadWholeFile) {
  TempDir dir;
  TempDir::Write(dir.File("rows"), kRow + "\r\n" + std::string("\0\xff", 2));
  TempDir::Write(dir.File("empty"), "");
  std::vector<TPath> paths = {dir.File("rows"), dir.File("empty"), dir.File("missing"), dir.File("missing/below"),
                              dir.Path()};
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  TempDir::Write(dir.File("huge"), "x");
  fs::resize_file(dir.File("huge"), LargestFile + 1);  // sparse
  TempDir::Write(dir.File("writeonly"), kRow);
  ::chmod(dir.File("writeonly").c_str(), 0200);  // read by root all the same
  fs::create_symlink(dir.File("rows"), dir.File("link"));
  for (const char* name : {"pipe", "huge", "writeonly", "link"}) paths.push_back(dir.File(name));
  if (fs::exists("/proc/self/status")) paths.push_back("/proc/self/status");  // claims no size
#endif
  for (const TPath& path : paths) {
    SCOPED_TRACE(path.string());
    const TReadResult whole = ReadWholeFile(path);
    const TPieceRead pieces = ReadInPieces(path);
    EXPECT_EQ(pieces.Result.Status, whole.Status);
    EXPECT_EQ(pieces.Result.Error, whole.Error);
    EXPECT_EQ(pieces.Result.Content, "");
    if (whole.Status == TReadStatus::Read) {
      ASSERT_EQ(pieces.Opened.size(), 1u);
      EXPECT_EQ(pieces.Opened[0], whole.Id);
      EXPECT_EQ(pieces.Result.Id, whole.Id);
      if (path != "/proc/self/status") {
        EXPECT_EQ(pieces.Bytes, whole.Content);
      }
    } else {
      EXPECT_EQ(pieces.Bytes, "");
    }
  }
  // The verdicts themselves, so that the two readers cannot agree on a wrong one.
  EXPECT_EQ(ReadInPieces(dir.File("missing")).Result.Status, TReadStatus::Missing);
  EXPECT_EQ(ReadInPieces(dir.File("missing/below")).Result.Status, TReadStatus::Missing);
  EXPECT_EQ(ReadInPieces(dir.Path()).Result.Error, TFileError::IsFolder);
#ifndef _WIN32
  EXPECT_EQ(ReadInPieces(dir.File("pipe")).Result.Error, TFileError::NotRegularFile);
  const TPieceRead huge = ReadInPieces(dir.File("huge"));
  EXPECT_EQ(huge.Result.Error, TFileError::TooLarge);
  EXPECT_TRUE(huge.Opened.empty()) << "a file too large was opened for reading";
  EXPECT_EQ(ReadInPieces(dir.File("writeonly")).Result.Status,
            ::geteuid() == 0 ? TReadStatus::Read : TReadStatus::Failed);
  EXPECT_EQ(ReadInPieces(dir.File("link")).Bytes, TempDir::Read(dir.File("rows")));
#endif
}

TEST(ResultsInPieces, LoadStatusesAreThoseOfTheWholeFile) {
  TempDir dir;
  Results missing;
  missing.LoadFromFile(dir.File("missing.rnk"));
  EXPECT_EQ(missing.LoadStatus(), TReadStatus::Missing);
  EXPECT_EQ(missing.LoadError(), TFileError::None);
  Results folder;
  folder.Add(Results::MakeRow(1, 1, 1, {5, 5}, "held"));
  folder.LoadFromFile(dir.Path());
  EXPECT_EQ(folder.LoadStatus(), TReadStatus::Failed);
  EXPECT_EQ(folder.LoadError(), TFileError::IsFolder);
  EXPECT_EQ(folder.Count(), 1) << "the rows held before stay";
#ifndef _WIN32
  const std::string huge = dir.File("huge.rnk");
  TempDir::Write(huge, kRow + "\r\n");
  fs::resize_file(huge, LargestFile + 1);
  Results tooLarge;
  tooLarge.LoadFromFile(huge);
  EXPECT_EQ(tooLarge.LoadStatus(), TReadStatus::Failed);
  EXPECT_EQ(tooLarge.LoadError(), TFileError::TooLarge);
  EXPECT_EQ(tooLarge.Count(), 0);
#endif
}

#ifndef _WIN32
// A file that cannot be read to its end adds no rows, as when the whole file
// was read before its first line was looked at: not the rows of the pieces
// that came before the failure, which a later save would take for the
// whole history.
TEST(ResultsInPieces, AReadThatFailsPartWayAddsNoRows) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  std::string content;
  for (int i = 0; i < 100; ++i) content += kRow + "\r\n";
  TempDir::Write(path, content);
  struct TUnhook {
    ~TUnhook() { ResetFileHooks(); }
  } unhook;
  for (const int failAt : {1, 2, 5}) {
    SCOPED_TRACE("the read " + std::to_string(failAt) + " fails");
    int reads = 0;
    FileHooks().PieceRead = [&](std::intptr_t handle, char* data, std::size_t size) -> long long {
      if (++reads == failAt) {
        errno = EIO;
        return -1;
      }
      return ::read(static_cast<int>(handle), data, size);
    };
    Results store;
    const ResultRow held = Results::MakeRow(1, 1, 1, {5, 5}, "held");
    store.Add(held);
    store.LoadFromFile(path, 100);
    EXPECT_EQ(store.LoadStatus(), TReadStatus::Failed);
    EXPECT_NE(store.LoadError(), TFileError::None);
    ASSERT_EQ(store.Count(), 1) << "rows of the pieces before the failure stayed";
    EXPECT_EQ(store.GetRow(0), held);
    // Nothing of the file is known as read: no clear can prove a place in it.
    for (std::uint32_t v = 1; v <= store.Versions().size(); ++v) EXPECT_TRUE(store.KnownSpans(v).empty());
    // The same file read whole afterwards gives its rows.
    ResetFileHooks();
    Results again;
    again.LoadFromFile(path, 100);
    EXPECT_EQ(again.LoadStatus(), TReadStatus::Read);
    EXPECT_EQ(again.Count(), 100);
  }
}
#endif

#if defined(_WIN32)
#define LUMO_NO_ADDRESS_LIMIT "fork and RLIMIT_AS are POSIX"
#elif defined(__SANITIZE_ADDRESS__)
#define LUMO_NO_ADDRESS_LIMIT "the address sanitizer reserves far more address space than any limit the test could set"
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMO_NO_ADDRESS_LIMIT "the address sanitizer reserves far more address space than any limit the test could set"
#endif
#endif

#ifndef LUMO_NO_ADDRESS_LIMIT
// The process's address space now, in bytes.
std::uint64_t AddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// Loads `path` in a child whose address space may grow by `room` only;
// returns the child's exit code: 0 when the load gave `rows` rows, read whole.
int LoadWithin(const std::string& path, std::uint64_t room, const std::vector<ResultRow>& rows) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    const std::uint64_t now = AddressSpace();
    if (now == 0) ::_exit(10);
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = static_cast<rlim_t>(now + room);
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(11);
    Results store;
    store.LoadFromFile(path);
    if (store.LoadStatus() != TReadStatus::Read) {
      std::fprintf(stderr, "status %d, error %d\n", static_cast<int>(store.LoadStatus()),
                   static_cast<int>(store.LoadError()));
      ::_exit(2);
    }
    if (store.Count() != static_cast<int32_t>(rows.size())) ::_exit(3);
    for (int32_t i = 0; i < store.Count(); ++i) {
      if (!(store.RowAt(i) == rows[static_cast<std::size_t>(i)])) ::_exit(4);
    }
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#endif

// A history of 200 MiB, more than three times the memory the load may take
// beyond what the process has: a sparse one (a few KiB on the disk, as
// anyone who may write a shared history could plant), and one of a single
// line of 200 MiB, which is written out (a hole reads as NUL bytes, which
// end lines, so a line cannot be sparse). Both load, with the rows around them.
TEST(ResultsInPieces, AHugeHistoryLoadsWithinMemoryFarBelowItsSize) {
#ifdef LUMO_NO_ADDRESS_LIMIT
  GTEST_SKIP() << LUMO_NO_ADDRESS_LIMIT;
#else
  constexpr std::uint64_t Size = std::uint64_t{200} << 20;
  constexpr std::uint64_t Room = std::uint64_t{64} << 20;
  const ResultRow first = Results::MakeRow(83, 21, 1, {5, 5}, "2008/01/23");
  const ResultRow last = Results::MakeRow(4000, 3, 6, {20, 12}, "2026/12/15");
  TempDir dir;
  {
    SCOPED_TRACE("sparse");
    const std::string sparse = dir.File("sparse.rnk");
    TempDir::Write(sparse, Results::LineOf(first));
    fs::resize_file(sparse, Size);
    {
      std::ofstream out(sparse, std::ios::binary | std::ios::in | std::ios::ate);
      out << "\r\n" << Results::LineOf(last);
    }
    ASSERT_GT(fs::file_size(sparse), Size);
    EXPECT_EQ(LoadWithin(sparse, Room, {first, last}), 0) << "2: not read, 3: rows missing, 4: rows wrong";
    fs::remove(sparse);
  }
  {
    SCOPED_TRACE("one long line");
    const std::string line = dir.File("line.rnk");
    {
      std::ofstream out(line, std::ios::binary);
      out << Results::LineOf(first) << "1,2,3,4,5,";
      const std::string block(std::size_t{1} << 20, 'd');
      for (std::uint64_t written = 0; written < Size; written += block.size()) out << block;
      out << "\r\n" << Results::LineOf(last);
      ASSERT_TRUE(out.good()) << "no room for the file";
    }
    EXPECT_EQ(LoadWithin(line, Room, {first, last}), 0) << "2: not read, 3: rows missing, 4: rows wrong";
    fs::remove(line);
  }
#endif
}

}  // namespace
