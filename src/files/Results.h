// The history of won games, in memory and in the results file: one line of
// six comma-separated fields per game, oldest first, CR LF after every line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileIO.h"
#include "Point.h"

struct ResultRow {
  int32_t Seconds = 0;
  int32_t Clicks = 0;
  int32_t Pattern = 0;
  TPoint Size;
  std::string Date;
  friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

class Results {
public:
  int32_t Count() const { return static_cast<int32_t>(rows_.size()); }

  // Empties the history. Rows that came from the file are remembered, so a
  // save can take them off the file as well (see ClearedFileRows).
  void Clear();
  // Appends the well-formed lines of the file; a missing or unreadable file
  // adds nothing. Never reports.
  void LoadFromFile(const TPath& path);
  // How the last LoadFromFile went: Failed when the file exists but did not
  // come in whole (unreadable, or memory ran out part way), with the reason.
  TReadStatus LoadStatus() const { return loadStatus_; }
  TFileError LoadError() const { return loadError_; }
  // Replaces the file with all rows. Failures are swallowed and leave the old
  // file whole.
  void SaveToFile(const TPath& path) const;
  void Add(const ResultRow& row);
  // 0 <= index < Count(), else ERangeError.
  ResultRow GetRow(int32_t index) const;
  // GetRow without the copy, for readers that visit many rows; the reference
  // lives until the store next changes. 0 <= index < Count(), else ERangeError.
  const ResultRow& RowAt(int32_t index) const;

  // Appends the rows of results-file text (what LoadFromFile reads).
  void LoadFromText(const std::string& text);
  // The results-file text of all rows.
  std::string SaveToText() const;

  static ResultRow MakeRow(int32_t seconds, int32_t clicks, int32_t pattern,
                              TPoint size, const std::string& date);
  // The short name of a pattern type (its row of the pattern table); unknown
  // types read as the first.
  static std::string PatternName(int32_t pattern);
  // "%2u x %2u" of width and height.
  static std::string FieldSizeText(TPoint size);

  // What a save of two windows at once needs to know besides the rows:
  // the rows this window added (its wins) that are stored nowhere yet, in
  // order, not counting those a Clear took away; the rows read from the file
  // that a Clear took away, in file order; and this window's wins that a save
  // had added to the file and a Clear took away, in order.
  std::vector<ResultRow> NewRows() const;
  const std::vector<ResultRow>& ClearedFileRows() const { return clearedFileRows_; }
  const std::vector<ResultRow>& ClearedWins() const { return clearedWins_; }

  // Where the rows of NewRows went once a save stored them: added to the
  // results file (a later Clear must take them off it too) or into a
  // recovery file (the player holds them there; no later save writes them).
  enum class TStored : unsigned char { Nowhere, FromFile, AddedToFile, InRecovery };
  void MarkNewRowsStored(TStored where);
  // The cleared rows are off the file now.
  void ForgetClearedRows() {
    clearedFileRows_.clear();
    clearedWins_.clear();
  }

private:
  std::vector<ResultRow> rows_;
  // Parallel to rows_: where each row is kept besides memory. A row read from
  // the file (or its text) is FromFile.
  std::vector<TStored> stored_;
  // Every row before this one is stored somewhere: a win's save looks only
  // at the rows after it, not at a long history each time.
  std::size_t storedBefore_ = 0;
  std::vector<ResultRow> clearedWins_;
  std::vector<ResultRow> clearedFileRows_;
  TReadStatus loadStatus_ = TReadStatus::Missing;
  TFileError loadError_ = TFileError::None;
};

// The lines of a text: CR LF, a lone CR or a lone LF ends a line, and a last
// line without an end still counts. A NUL byte, which only damage puts into
// the file, ends its line too: ending the whole text there would drop every
// row after it at the next save.
std::vector<std::string> SplitLines(const std::string& text);

// Calls `line` with each line of `text`, cut by the rules of SplitLines.
template <typename F>
void ForEachLine(std::string_view text, F&& line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n' && c != '\0') continue;
    line(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) line(text.substr(start));
}
