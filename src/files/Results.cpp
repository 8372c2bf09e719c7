#include "Results.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <cstdio>
#include <limits>
#include <new>

#include "Checked.h"
#include "FileIO.h"
#include "LinePieces.h"
#include "Patterns.h"
#include "TextHelpers.h"

void Results::Clear() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (stored_[i] == TStored::InFile && places_[i].Version != 0) {
      cleared_.push_back({std::move(rows_[i]), places_[i]});
    }
  }
  rows_.clear();
  stored_.clear();
  places_.clear();
  storedBefore_ = 0;
}

void Results::Add(const ResultRow& row) {
  if (rows_.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw EIntOverflow("the number of results");
  }
  // The vectors grow together or not at all, also when memory runs out.
  rows_.push_back(row);
  try {
    stored_.push_back(TStored::Nowhere);
    places_.emplace_back();
  } catch (...) {
    rows_.pop_back();
    if (stored_.size() > rows_.size()) stored_.pop_back();
    throw;
  }
}

std::vector<ResultRow> Results::NewRows() const {
  std::vector<ResultRow> rows;
  for (std::size_t i = storedBefore_; i < rows_.size(); ++i) {
    if (stored_[i] == TStored::Nowhere) rows.push_back(rows_[i]);
  }
  return rows;
}

std::vector<ResultRow> Results::RecoveredRows() const {
  std::vector<ResultRow> rows;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (stored_[i] == TStored::InRecovery) rows.push_back(rows_[i]);
  }
  return rows;
}

std::uint32_t Results::VersionIndex(const TFileVersion& version) {
  for (std::size_t i = 0; i < versions_.size(); ++i) {
    if (versions_[i] == version) return static_cast<std::uint32_t>(i + 1);
  }
  versions_.push_back(version);
  try {
    known_.emplace_back();
  } catch (...) {
    versions_.pop_back();
    throw;
  }
  return static_cast<std::uint32_t>(versions_.size());
}

std::size_t Results::DigestOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

void Results::KnowWholeFile(const TFileVersion& version, std::string_view content) {
  const std::uint32_t index = VersionIndex(version);
  known_[index - 1] = {{0, content.size(), DigestOf(content)}};
}

bool Results::HoldsKnownBytes(std::uint32_t index, std::string_view disk) const {
  for (const TKnownSpan& span : known_[index - 1]) {
    if (span.End > disk.size() || span.Begin > span.End) return false;
    const auto begin = static_cast<std::size_t>(span.Begin);
    if (DigestOf(disk.substr(begin, static_cast<std::size_t>(span.End) - begin)) != span.Digest) return false;
  }
  return true;
}

void Results::MarkAppended(TStored from, const TFileVersion* version, std::uint64_t offset, TStored otherwise) {
  const std::uint32_t index = version ? VersionIndex(*version) : 0;
  // Rows InRecovery may stand anywhere; new rows only after storedBefore_.
  for (std::size_t i = from == TStored::Nowhere ? storedBefore_ : 0; i < stored_.size(); ++i) {
    if (stored_[i] != from) continue;
    if (!version) {
      stored_[i] = otherwise;
      continue;
    }
    const std::string line = LineOf(rows_[i]);
    const auto length = static_cast<std::uint32_t>(line.size());
    stored_[i] = TStored::InFile;
    places_[i] = {index, length, offset};
    // The line is what this copy wrote there.
    known_[index - 1].push_back({offset, offset + length, DigestOf(line)});
    offset += length;
  }
  // Rows before the first new one that is stored nowhere are all stored.
  while (storedBefore_ < stored_.size() && stored_[storedBefore_] != TStored::Nowhere) ++storedBefore_;
}

void Results::MarkNewRowsAppended(const TFileVersion& version, std::uint64_t offset) {
  MarkAppended(TStored::Nowhere, &version, offset, TStored::InFile);
}

void Results::MarkNewRowsRecovered() { MarkAppended(TStored::Nowhere, nullptr, 0, TStored::InRecovery); }

void Results::MarkRecoveredRowsHome(const TFileVersion* version, std::uint64_t offset) {
  MarkAppended(TStored::InRecovery, version, offset, TStored::LeftInRecovery);
}

void Results::Rebase(const TFileVersion& from, const TFileVersion& to,
                     const std::vector<std::pair<std::uint64_t, std::uint64_t>>& removed) {
  std::uint32_t oldIndex = 0;
  for (std::size_t i = 0; i < versions_.size(); ++i) {
    if (versions_[i] == from) oldIndex = static_cast<std::uint32_t>(i + 1);
  }
  if (oldIndex == 0) return;
  const std::uint32_t newIndex = VersionIndex(to);
  // removedBefore[k]: bytes taken out by the first k ranges.
  std::vector<std::uint64_t> removedBefore(removed.size() + 1, 0);
  for (std::size_t k = 0; k < removed.size(); ++k) {
    removedBefore[k + 1] = removedBefore[k] + (removed[k].second - removed[k].first);
  }
  const auto move = [&](TRowPlace& place) {
    if (place.Version != oldIndex) return;
    // The ranges that end at or before this row.
    const auto k = static_cast<std::size_t>(
        std::upper_bound(removed.begin(), removed.end(), place.Offset,
                         [](std::uint64_t offset, const auto& range) { return offset < range.second; }) -
        removed.begin());
    if (k < removed.size() && removed[k].first <= place.Offset) {
      place = {};  // taken out: no longer in the file
      return;
    }
    place.Offset -= removedBefore[k];
    place.Version = newIndex;
  };
  for (TRowPlace& place : places_) move(place);
  for (TClearedRow& row : cleared_) move(row.Place);
}

ResultRow Results::GetRow(int32_t index) const {
  CheckIndex(index, Count());
  return rows_[static_cast<std::size_t>(index)];
}

const ResultRow& Results::RowAt(int32_t index) const {
  CheckIndex(index, Count());
  return rows_[static_cast<std::size_t>(index)];
}

ResultRow Results::MakeRow(int32_t seconds, int32_t clicks, int32_t pattern,
                              TPoint size, const std::string& date) {
  return ResultRow{seconds, clicks, pattern, size, date};
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

namespace {

// Whether the six fields of a last line without its end hold a whole row: a
// write cut short there (a power cut) leaves the row without its date, and
// such a line is left alone, never read as a row nor completed into one.
bool WholeRow(const std::string_view (&f)[6]) { return !f[5].empty(); }

}  // namespace

void Results::AddLine(std::string_view line, std::uint64_t begin, std::uint64_t end, bool ended,
                      std::uint32_t index) {
  constexpr int32_t Unreadable = std::numeric_limits<int32_t>::max();
  // A byte-order mark, as some Windows editors put in front of the text, is
  // no part of the first row: read as one, it would spoil that row's time.
  // It belongs to the first row's line all the same: a clear of it takes the
  // mark along.
  if (begin == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  if (line.empty()) return;
  // Cuts the line at commas exactly as SplitText(line, ",") would, without
  // building strings: a long history must load quickly at start-up.
  std::string_view f[6];
  std::size_t count = 0, start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    if (count == 6) return;  // a seventh field
    f[count++] = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (count != 6) return;
  if (!ended && !WholeRow(f)) return;  // an unended last line, cut short
  Add(MakeRow(StrToIntDef(f[0], Unreadable), StrToIntDef(f[1], Unreadable), StrToIntDef(f[2], 0),
              {StrToIntDef(f[3], 3), StrToIntDef(f[4], 3)}, std::string(f[5])));
  stored_.back() = TStored::InFile;
  if (index != 0) places_.back() = {index, static_cast<std::uint32_t>(end - begin), begin};
}

void Results::LoadFromText(const std::string& text, const TFileVersion* version) {
  const std::uint32_t index = version ? VersionIndex(*version) : 0;
  if (index != 0) known_[index - 1].push_back({0, text.size(), DigestOf(text)});
  ForEachLineSpan(text, [&](std::string_view line, std::size_t begin, std::size_t end) {
    // Never kept whole by the file's reader (LinePieces.h), so never a row.
    if (line.size() > LongestLine) return;
    AddLine(line, begin, end, line.size() != end - begin, index);
  });
  while (storedBefore_ < stored_.size() && stored_[storedBefore_] != TStored::Nowhere) ++storedBefore_;
}

void Results::LoadFromFile(const TPath& path, std::size_t pieceSize) {
  const std::size_t rowsBefore = rows_.size();
  std::uint32_t index = 0;
  std::size_t spansBefore = 0;
  try {
    // The generation before the bytes: a rewrite in place between the two
    // reads then looks like a newer file, whose rows no clear takes.
    const std::uint64_t generation = ReadGeneration(LockFileOf(path));
    TLinePieces lines(LongestLine);
    std::uint64_t offset = 0;
    const auto addLine = [&](const TLinePieces::TLine& line) {
      // An empty line is no row: passed by at once, since a sparse file is
      // nothing but NUL bytes, each ending an empty line.
      if (!line.TooLong && !line.Text.empty()) AddLine(line.Text, line.Begin, line.End, line.Ended, index);
    };
    const TReadResult file = ReadFileInPieces(
        path,
        [&](const TFileId& id) {
          index = VersionIndex({id, generation});
          spansBefore = known_[index - 1].size();
        },
        [&](std::string_view piece) {
          // What this copy read there, a span a piece: they prove a row's
          // place as one span of the whole file would.
          known_[index - 1].push_back({offset, offset + piece.size(), DigestOf(piece)});
          offset += piece.size();
          lines.Add(piece, addLine);
        },
        pieceSize);
    loadStatus_ = file.Status;
    loadError_ = file.Error;
    if (file.Status == TReadStatus::Read) {
      lines.Finish(addLine);
    } else if (index != 0) {
      // A file that cannot be read whole adds no rows, as when it was read
      // whole before its first line was looked at.
      rows_.resize(rowsBefore);
      stored_.resize(rowsBefore);
      places_.resize(rowsBefore);
      known_[index - 1].resize(spansBefore);
    }
  } catch (const std::bad_alloc&) {
    // Memory ran out part way: the rows read so far stay, and the store
    // remembers that the file holds more than it does.
    loadStatus_ = TReadStatus::Failed;
    loadError_ = TFileError::OutOfMemory;
  } catch (...) {
    // The history is a convenience: a damaged file must never stop the game.
    loadStatus_ = TReadStatus::Failed;
    loadError_ = TFileError::Other;
  }
  while (storedBefore_ < stored_.size() && stored_[storedBefore_] != TStored::Nowhere) ++storedBefore_;
}

std::string Results::TextOf(const ResultRow& r) {
  return JoinText({IntToStr(r.Seconds), IntToStr(r.Clicks), IntToStr(r.Pattern), IntToStr(r.Size.X),
                   IntToStr(r.Size.Y), r.Date},
                  ",");
}

std::string Results::LineOf(const ResultRow& r) { return TextOf(r) + "\r\n"; }

std::string Results::SaveToText() const {
  std::string out;
  out.reserve(rows_.size() * 32);
  for (const ResultRow& r : rows_) out += LineOf(r);
  return out;
}

void Results::SaveToFile(const TPath& path) const {
  try {
    WriteFileAtomic(path, SaveToText());
  } catch (...) {
    // Swallowed on purpose: the rows stay in memory and the old file stays whole.
  }
}

std::string Results::PatternName(int32_t pattern) { return PatternOrFirst(pattern).ShortName; }

std::string Results::FieldSizeText(TPoint size) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%2u x %2u", static_cast<unsigned>(static_cast<uint32_t>(size.X)),
                              static_cast<unsigned>(static_cast<uint32_t>(size.Y)));
  return std::string(buf, static_cast<std::size_t>(n));
}
