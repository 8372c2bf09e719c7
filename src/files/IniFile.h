// A settings file held in memory. Reading is forgiving (names match without
// regard to case, blanks around names and values are ignored, ';' and '#'
// start comments); writing keeps every line it did not change, in place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileIO.h"

class TMemIniFile {
public:
  // Loads the file; a missing or unreadable file gives an empty object, and
  // LoadStatus tells which it was.
  explicit TMemIniFile(TPath fileName);

  const TPath& FileName() const { return fileName_; }
  TReadStatus LoadStatus() const { return loadStatus_; }
  TFileError LoadError() const { return loadError_; }

  // The value as an integer; `fallback` when the key is missing or its value
  // is not a whole 32-bit number.
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);

  // The file's text as UpdateFile writes it: every line ends with CR LF.
  std::string Text() const;
  // Writes the whole file; throws EFileError naming the file.
  void UpdateFile() const;

  // Replaces the contents with parsed text, as if loaded from a file.
  void SetText(std::string text);

private:
  // Where a line starts in text_; it runs to the next CR or LF, which text_
  // always has (a sentinel LF follows a last line without one, and every
  // changed line is stored with one). A file of millions of short lines costs
  // one word a line on top of its own bytes.
  std::string_view LineText(std::size_t line) const;
  // Stores the bytes of a changed or new line and returns where it starts.
  std::size_t Store(const std::string& text);
  // Index of the value line, or -1.
  std::ptrdiff_t FindKey(const std::string& section, const std::string& key) const;
  // The lines of section `s` (after its header) run to this index.
  std::size_t SectionEnd(std::size_t s) const;

  TPath fileName_;
  TReadStatus loadStatus_ = TReadStatus::Missing;
  TFileError loadError_ = TFileError::None;
  bool byteOrderMark_ = false;     // the file began with one; it is written back
  std::string text_;               // the loaded text, then the bytes of changed lines
  std::vector<std::size_t> lines_;
  // Line index of every section header, in file order.
  std::vector<std::size_t> sections_;
};
