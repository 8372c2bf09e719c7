#include "Results.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

#include "Checked.h"
#include "FileIO.h"
#include "Patterns.h"
#include "TextHelpers.h"

void Results::Clear() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (stored_[i] == TStored::FromFile) clearedFileRows_.push_back(std::move(rows_[i]));
    if (stored_[i] == TStored::AddedToFile) clearedWins_.push_back(std::move(rows_[i]));
  }
  rows_.clear();
  stored_.clear();
  storedBefore_ = 0;
}

void Results::Add(const ResultRow& row) {
  if (rows_.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw EIntOverflow("the number of results");
  }
  // Both vectors grow together or not at all, also when memory runs out.
  stored_.push_back(TStored::Nowhere);
  try {
    rows_.push_back(row);
  } catch (...) {
    stored_.pop_back();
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

void Results::MarkNewRowsStored(TStored where) {
  for (std::size_t i = storedBefore_; i < stored_.size(); ++i) {
    if (stored_[i] == TStored::Nowhere) stored_[i] = where;
  }
  storedBefore_ = stored_.size();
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

void Results::LoadFromText(const std::string& text) {
  constexpr int32_t Unreadable = std::numeric_limits<int32_t>::max();
  // Cuts each line at commas exactly as SplitText(line, ",") would, without
  // building strings: a long history must load quickly at start-up.
  // A byte-order mark, as some Windows editors put in front of the text, is
  // no part of the first row: read as one, it would spoil that row's time.
  std::string_view body(text);
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  ForEachLine(body, [&](std::string_view line) {
    if (line.empty()) return;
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
    Add(MakeRow(StrToIntDef(f[0], Unreadable), StrToIntDef(f[1], Unreadable), StrToIntDef(f[2], 0),
                {StrToIntDef(f[3], 3), StrToIntDef(f[4], 3)}, std::string(f[5])));
    stored_.back() = TStored::FromFile;
  });
}

void Results::LoadFromFile(const TPath& path) {
  try {
    const TReadResult file = ReadWholeFile(path);
    loadStatus_ = file.Status;
    loadError_ = file.Error;
    if (file.Status != TReadStatus::Read) return;
    LoadFromText(file.Content);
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
}

std::string Results::SaveToText() const {
  std::string out;
  out.reserve(rows_.size() * 32);
  for (const ResultRow& r : rows_) {
    out += JoinText({IntToStr(r.Seconds), IntToStr(r.Clicks), IntToStr(r.Pattern),
                     IntToStr(r.Size.X), IntToStr(r.Size.Y), r.Date},
                    ",");
    out += "\r\n";
  }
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
