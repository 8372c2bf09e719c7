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

// Where a row stands in a version of the results file: a clear takes off the
// line at that place, and never a line of the same bytes that another copy
// wrote. Version 0 is no place (a row not in the file, or from a text).
struct TRowPlace {
  std::uint32_t Version = 0;  // 1 + index into the store's versions
  std::uint32_t Length = 0;   // bytes of the line with its end
  std::uint64_t Offset = 0;   // its first byte
};

// A version of the results file as a copy knows it: the file (a rewrite by
// rename makes a new one) and the generation its lock file held (a rewrite
// in place changes that). Rows only ever join a version at its end.
struct TFileVersion {
  TFileId Id;
  std::uint64_t Generation = 0;
  friend bool operator==(const TFileVersion&, const TFileVersion&) = default;
};

// No row the game writes comes near this length (a row is some 25 bytes, and
// a date text in any short date format some tens): a longer line of the
// results file is no row, and a reader need not keep it whole.
inline constexpr std::size_t LongestLine = std::size_t{64} << 10;

class Results {
public:
  int32_t Count() const { return static_cast<int32_t>(rows_.size()); }

  // Empties the history. Rows that are in the file are remembered with their
  // places, so a save can take exactly them off the file (see Cleared).
  void Clear();
  // Appends the well-formed lines of the file; a missing or unreadable file
  // adds nothing. Never reports. Each row keeps its place in the file. The
  // file is read `pieceSize` bytes at a time (ReadFileInPieces), so a load
  // holds the rows and one piece, never the file's bytes as well.
  void LoadFromFile(const TPath& path, std::size_t pieceSize = ReadPieceSize);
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

  // Appends the rows of results-file text (what LoadFromFile reads, cut into
  // lines in one go rather than in pieces). The rows have places in
  // `version` when one is given.
  void LoadFromText(const std::string& text, const TFileVersion* version = nullptr);
  // The results-file text of all rows.
  std::string SaveToText() const;

  static ResultRow MakeRow(int32_t seconds, int32_t clicks, int32_t pattern,
                              TPoint size, const std::string& date);
  // The short name of a pattern type (its row of the pattern table); unknown
  // types read as the first.
  static std::string PatternName(int32_t pattern);
  // "%2u x %2u" of width and height.
  static std::string FieldSizeText(TPoint size);
  // The row's line as the file holds it, with its CR LF.
  static std::string LineOf(const ResultRow& row);
  // The same line without its end, as a player is shown it.
  static std::string TextOf(const ResultRow& row);

  // What a save of several copies at once needs to know besides the rows.
  // Where each row is kept besides memory: nowhere yet (a win not saved), in
  // the results file (read from it, or added to it), or in a recovery file
  // of this run (InRecovery while the game may still bring it home,
  // LeftInRecovery once the player holds it there).
  enum class TStored : unsigned char { Nowhere, InFile, InRecovery, LeftInRecovery };
  // This copy's wins that are stored nowhere yet, in order.
  std::vector<ResultRow> NewRows() const;
  // The wins kept in the recovery file the game may still bring home, in order.
  std::vector<ResultRow> RecoveredRows() const;
  // A row a Clear took away that is in the results file, with its place.
  struct TClearedRow {
    ResultRow Row;
    TRowPlace Place;
  };
  const std::vector<TClearedRow>& Cleared() const { return cleared_; }
  // The file versions the places name (Version - 1 indexes it).
  const std::vector<TFileVersion>& Versions() const { return versions_; }

  // The rows of NewRows were added to `version` of the file as one text
  // starting at `offset`.
  void MarkNewRowsAppended(const TFileVersion& version, std::uint64_t offset);
  // The rows of NewRows went into a recovery file.
  void MarkNewRowsRecovered();
  // The rows of RecoveredRows were added to `version` of the file as one text
  // starting at `offset` (brought home), or are left to the player (nullptr).
  void MarkRecoveredRowsHome(const TFileVersion* version, std::uint64_t offset);
  // A save rewrote version `from` as `to` by taking out the byte ranges
  // `removed` (sorted, apart): every place in `from` moves along.
  void Rebase(const TFileVersion& from, const TFileVersion& to,
              const std::vector<std::pair<std::uint64_t, std::uint64_t>>& removed);
  // The cleared rows are off the file now, or can no longer be found there.
  void ForgetCleared() { cleared_.clear(); }

  // What this copy knows a version of the file held: the bytes it read or
  // wrote there, as spans with a digest each. A place in a version proves a
  // row only while every known span of that version still holds its bytes:
  // a file emptied, or rewritten in place by another program (which keeps
  // its id and the generation), no longer does.
  struct TKnownSpan {
    std::uint64_t Begin = 0;
    std::uint64_t End = 0;
    std::size_t Digest = 0;
  };
  // The spans of version `index` (1 + index into Versions()).
  const std::vector<TKnownSpan>& KnownSpans(std::uint32_t index) const { return known_[index - 1]; }
  // `version` holds exactly `content` now (a save rewrote it): what was
  // known of it before no longer counts.
  void KnowWholeFile(const TFileVersion& version, std::string_view content);
  // Whether `disk` holds every span known of version `index`.
  bool HoldsKnownBytes(std::uint32_t index, std::string_view disk) const;
  static std::size_t DigestOf(std::string_view bytes);

private:
  std::uint32_t VersionIndex(const TFileVersion& version);
  // Adds the row of one line of the file (`text` without its end) at
  // [begin, end), its line end included; `ended` false for a last line
  // without its end. Skips what is no row. Places it in version `index`
  // unless that is 0.
  void AddLine(std::string_view text, std::uint64_t begin, std::uint64_t end, bool ended, std::uint32_t index);
  void MarkAppended(TStored from, const TFileVersion* version, std::uint64_t offset, TStored otherwise);

  std::vector<ResultRow> rows_;
  // Parallel to rows_.
  std::vector<TStored> stored_;
  std::vector<TRowPlace> places_;
  // Every row before this one is stored in the file or left to the player: a
  // win's save looks only at the rows after it, not at a long history.
  std::size_t storedBefore_ = 0;
  std::vector<TClearedRow> cleared_;
  std::vector<TFileVersion> versions_;
  std::vector<std::vector<TKnownSpan>> known_;  // parallel to versions_
  TReadStatus loadStatus_ = TReadStatus::Missing;
  TFileError loadError_ = TFileError::None;
};

// Calls `line(text, begin, end)` with each line of `text`, where [begin, end)
// is its span in the text with its line end; cut by the rules of SplitLines.
template <typename F>
void ForEachLineSpan(std::string_view text, F&& line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n' && c != '\0') continue;
    const std::size_t endOfText = i;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line(text.substr(start, endOfText - start), start, i + 1);
    start = i + 1;
  }
  if (start < text.size()) line(text.substr(start), start, text.size());
}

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
