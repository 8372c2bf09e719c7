// A settings file held in memory. Reading is forgiving (names match without
// regard to case, blanks around names and values are ignored, ';' and '#'
// start comments); writing keeps every line it did not change, in place.
#pragma once

#include <cstdint>
#include <string>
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
  void SetText(const std::string& text);

private:
  struct TLine {
    std::string text;     // as it stands in the file
    std::string section;  // set on section headers
    std::string key;      // set on key lines
    bool isSection = false;
    bool isKey = false;
  };
  // Index of the value line, or -1.
  std::ptrdiff_t FindKey(const std::string& section, const std::string& key) const;

  TPath fileName_;
  TReadStatus loadStatus_ = TReadStatus::Missing;
  TFileError loadError_ = TFileError::None;
  std::vector<TLine> lines_;
};
