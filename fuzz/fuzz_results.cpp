// The results file reader, fed arbitrary bytes.
//
// Checks that (1) the reader's own fast field cutting keeps exactly the rows
// the plain line and comma helpers describe, (2) the lines cut from pieces
// of the text are those cut from the whole, and (3) saving what was loaded
// and loading it again gives the same rows, which is what keeps a history
// whole across runs.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "LinePieces.h"
#include "TextHelpers.h"
#include "Results.h"

namespace {

// The rows the file should give, built the slow and obvious way.
Results ReferenceLoad(const std::string& text) {
  constexpr int32_t Unreadable = std::numeric_limits<int32_t>::max();
  Results store;
  // A byte-order mark in front of the first line is not part of its time.
  const std::string body = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text;
  // A last line with no end after it may be a write cut short: without its
  // date it is no row.
  const bool lastLineUnended = !body.empty() && body.back() != '\r' && body.back() != '\n' && body.back() != '\0';
  const std::vector<std::string> lines = SplitLines(body);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line longer than any row is never kept whole, so never a row.
    if (lines[i].size() + (i == 0 ? text.size() - body.size() : 0) > LongestLine) continue;
    const TSplits f = SplitText(lines[i], ",");
    if (f.size() != 6) continue;
    if (lastLineUnended && i + 1 == lines.size() && f[5].empty()) continue;
    store.Add(Results::MakeRow(StrToIntDef(f[0], Unreadable), StrToIntDef(f[1], Unreadable), StrToIntDef(f[2], 0),
                               {StrToIntDef(f[3], 3), StrToIntDef(f[4], 3)}, f[5]));
  }
  return store;
}

// The lines of `text` handed over in pieces of `piece` bytes, with a limit of
// `longest`, against those the whole-text cutter gives.
bool SameLinesInPieces(const std::string& text, std::size_t piece, std::size_t longest) {
  struct TCut {
    std::string Text;
    std::uint64_t Begin, End;
    bool Ended, TooLong;
    bool operator==(const TCut&) const = default;
  };
  std::vector<TCut> whole, pieces;
  ForEachLineSpan(text, [&](std::string_view line, std::size_t begin, std::size_t end) {
    const bool tooLong = line.size() > longest;
    whole.push_back({tooLong ? std::string() : std::string(line), begin, end, line.size() != end - begin, tooLong});
  });
  TLinePieces cutter(longest);
  const auto take = [&](const TLinePieces::TLine& l) {
    pieces.push_back({std::string(l.Text), l.Begin, l.End, l.Ended, l.TooLong});
  };
  for (std::size_t at = 0; at < text.size(); at += piece) cutter.Add(std::string_view(text).substr(at, piece), take);
  cutter.Finish(take);
  return whole == pieces;
}

bool SameRows(const Results& a, const Results& b) {
  if (a.Count() != b.Count()) return false;
  for (int32_t i = 0; i < a.Count(); ++i) {
    if (!(a.GetRow(i) == b.GetRow(i))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  Results loaded;
  loaded.LoadFromText(text);
  FUZZ_CHECK(SameRows(loaded, ReferenceLoad(text)));
  // The file's reader cuts it in pieces: any size of piece, any limit on a
  // line, gives the lines of the whole text.
  if (size > 0) FUZZ_CHECK(SameLinesInPieces(text, 1 + data[0] % 16, data[size - 1] % 32));

  bool commaInDate = false;
  for (int32_t i = 0; i < loaded.Count(); ++i) {
    commaInDate = commaInDate || loaded.GetRow(i).Date.find(',') != std::string::npos;
  }
  const std::string saved = loaded.SaveToText();
  if (!commaInDate) {
    Results reloaded;
    reloaded.LoadFromText(saved);
    FUZZ_CHECK(SameRows(loaded, reloaded));
    FUZZ_CHECK(reloaded.SaveToText() == saved);
  }
  return 0;
}
