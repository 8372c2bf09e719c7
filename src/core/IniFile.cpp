/*
 * Parses settings text into one entry per line and writes the same lines back, so text it does not
 * understand survives a save. The constructor and SetText fill lines_, FindKey searches it for
 * both ReadInteger and WriteInteger, and Text joins it again for UpdateFile. Values have no field
 * of their own: a read cuts them out of the line's text. WriteInteger changes memory alone, so a
 * change reaches the disk when UpdateFile is called.
 */
#include "IniFile.h"

#include <algorithm>
#include <cctype>

#include "FileIO.h"
#include "StrLib.h"

namespace {

std::string Trim(const std::string& s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts are needed because std::tolower is undefined for a negative char, which a
           // byte above 127 can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

TMemIniFile::TMemIniFile(TPath fileName) : fileName_(std::move(fileName)) {
  TReadResult file = ReadWholeFile(fileName_);
  loadStatus_ = file.Status;
  loadError_ = file.Error;
  // After a failed read lines_ stays empty, so ReadInteger gives its fallback for every key.
  if (file.Status == TReadStatus::Read) SetText(file.Content);
}

void TMemIniFile::SetText(const std::string& text) {
  lines_.clear();
  std::string current;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    // Text ends each line with CR LF itself; a CR kept here would be doubled on saving.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    start = end + 1;

    TLine line;
    line.text = raw;
    const std::string t = Trim(raw);
    if (t.empty() || t[0] == ';' || t[0] == '#') {
      // blank or comment: kept as it stands
    } else if (t.front() == '[' && t.back() == ']') {
      current = Trim(t.substr(1, t.size() - 2));
      line.isSection = true;
    } else if (const auto eq = t.find('='); eq != std::string::npos) {
      line.isKey = true;
      line.key = Trim(t.substr(0, eq));
    }
    // Keys above the first header get an empty section name.
    line.section = current;
    lines_.push_back(std::move(line));
  }
}

// When a key occurs twice, the first one is both read and rewritten.
std::ptrdiff_t TMemIniFile::FindKey(const std::string& section, const std::string& key) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TLine& l = lines_[i];
    if (l.isKey && SameName(l.section, section) && SameName(l.key, key)) {
      return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

int32_t TMemIniFile::ReadInteger(const std::string& section, const std::string& key,
                                 int32_t fallback) const {
  const std::ptrdiff_t i = FindKey(section, key);
  if (i < 0) return fallback;
  const std::string& text = lines_[static_cast<std::size_t>(i)].text;
  // isKey is set only where an '=' was found, so find cannot fail here.
  return StrToIntDef(Trim(text.substr(text.find('=') + 1)), fallback);
}

void TMemIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  const std::string valueText = IntToStr(value);
  if (const std::ptrdiff_t i = FindKey(section, key); i >= 0) {
    TLine& l = lines_[static_cast<std::size_t>(i)];
    // Keeps the key's spelling but drops the blanks: "Size = 5" set to 7 becomes "Size=7".
    l.text = l.key + "=" + valueText;
    return;
  }
  TLine line;
  line.text = key + "=" + valueText;
  line.key = key;
  line.isKey = true;

  // A new key goes after the last key of the first section of that name;
  // comments and blank lines that end the section stay below it.
  std::ptrdiff_t header = -1, insertAfter = -1;
  // For "[A]", "x=1", "", "[B]" and section A, header is 0 and insertAfter 1, so the new line
  // lands at index 2, above the blank.
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TLine& l = lines_[i];
    if (header < 0) {
      if (l.isSection && SameName(l.section, section)) header = insertAfter = static_cast<std::ptrdiff_t>(i);
    } else if (l.isSection) {
      break;
    } else if (l.isKey) {
      insertAfter = static_cast<std::ptrdiff_t>(i);
    }
  }
  if (header >= 0) {
    line.section = lines_[static_cast<std::size_t>(header)].section;
    lines_.insert(lines_.begin() + insertAfter + 1, std::move(line));
    return;
  }
  TLine head;
  head.text = "[" + section + "]";
  head.section = section;
  head.isSection = true;
  lines_.push_back(std::move(head));
  line.section = section;
  lines_.push_back(std::move(line));
}

std::string TMemIniFile::Text() const {
  std::string out;
  for (const TLine& l : lines_) {
    out += l.text;
    out += "\r\n";
  }
  return out;
}

void TMemIniFile::UpdateFile() const { WriteFileAtomic(fileName_, Text()); }
