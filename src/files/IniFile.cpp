#include "IniFile.h"

#include <algorithm>
#include <cctype>

#include "FileIO.h"
#include "TextHelpers.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsComment(std::string_view t) { return t.empty() || t[0] == ';' || t[0] == '#'; }

// The name of a section header line, or false when the line is no header.
bool SectionName(std::string_view line, std::string_view& name) {
  const std::string_view t = Trim(line);
  if (IsComment(t) || t.front() != '[' || t.back() != ']' || t.size() < 2) return false;
  name = Trim(t.substr(1, t.size() - 2));
  return true;
}

// The key of a key line, or false when the line holds none.
bool KeyName(std::string_view line, std::string_view& key) {
  const std::string_view t = Trim(line);
  if (IsComment(t) || (t.front() == '[' && t.back() == ']' && t.size() >= 2)) return false;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(t.substr(0, eq));
  return true;
}

}  // namespace

TMemIniFile::TMemIniFile(TPath fileName) : fileName_(std::move(fileName)) {
  TReadResult file = ReadWholeFile(fileName_);
  loadStatus_ = file.Status;
  loadError_ = file.Error;
  if (file.Status == TReadStatus::Read) SetText(std::move(file.Content));
}

void TMemIniFile::SetText(std::string text) {
  lines_.clear();
  sections_.clear();
  byteOrderMark_ = std::string_view(text).substr(0, ByteOrderMark.size()) == ByteOrderMark;
  // The mark is cut off by moving the bytes, not by copying the text.
  if (byteOrderMark_) text.erase(0, ByteOrderMark.size());
  text_ = std::move(text);

  // CR LF, a lone CR and a lone LF each end a line, as in the results file
  // and as the editors that wrote the file meant. Counting first lets the
  // table be allocated once.
  if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r') text_ += '\n';
  const char* const data = text_.data();
  const char* const end = data + text_.size();
  const auto nextEnd = [end](const char* p) {
    while (p != end && *p != '\n' && *p != '\r') ++p;
    return p;
  };
  std::size_t count = 0;
  for (const char* p = nextEnd(data); p != end; p = nextEnd(p)) {
    if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
    ++p;
    ++count;
  }
  lines_.reserve(count);
  std::string_view name;
  for (const char* start = data; start != end;) {
    const char* p = nextEnd(start);
    // Only a line that starts with '[' after blanks can be a header.
    const char* first = start;
    while (first != p && (*first == ' ' || *first == '\t')) ++first;
    if (first != p && *first == '[' && SectionName(std::string_view(start, static_cast<std::size_t>(p - start)), name)) {
      sections_.push_back(lines_.size());
    }
    lines_.push_back(static_cast<std::size_t>(start - data));
    if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
    start = p + 1;
  }
}

std::string_view TMemIniFile::LineText(std::size_t line) const {
  const std::size_t begin = lines_[line];
  const std::size_t end = text_.find_first_of("\r\n", begin);
  return std::string_view(text_).substr(begin, end - begin);
}

std::size_t TMemIniFile::SectionEnd(std::size_t s) const {
  return s + 1 < sections_.size() ? sections_[s + 1] : lines_.size();
}

std::ptrdiff_t TMemIniFile::FindKey(const std::string& section, const std::string& key) const {
  std::string_view name, found;
  // Keys above the first header belong to a section without a name.
  const std::size_t firstHeader = sections_.empty() ? lines_.size() : sections_.front();
  if (section.empty()) {
    for (std::size_t i = 0; i < firstHeader; ++i) {
      if (KeyName(LineText(i), found) && SameName(found, key)) return static_cast<std::ptrdiff_t>(i);
    }
  }
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    SectionName(LineText(sections_[s]), name);
    if (!SameName(name, section)) continue;
    for (std::size_t i = sections_[s] + 1; i < SectionEnd(s); ++i) {
      if (KeyName(LineText(i), found) && SameName(found, key)) return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

int32_t TMemIniFile::ReadInteger(const std::string& section, const std::string& key,
                                 int32_t fallback) const {
  const std::ptrdiff_t i = FindKey(section, key);
  if (i < 0) return fallback;
  const std::string_view text = LineText(static_cast<std::size_t>(i));
  return StrToIntDef(std::string(Trim(text.substr(text.find('=') + 1))), fallback);
}

std::size_t TMemIniFile::Store(const std::string& text) {
  const std::size_t begin = text_.size();
  text_ += text;
  text_ += '\n';
  return begin;
}

void TMemIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  const std::string valueText = IntToStr(value);
  if (const std::ptrdiff_t i = FindKey(section, key); i >= 0) {
    std::string_view found;
    KeyName(LineText(static_cast<std::size_t>(i)), found);
    lines_[static_cast<std::size_t>(i)] = Store(std::string(found) + "=" + valueText);
    return;
  }
  const std::size_t line = Store(key + "=" + valueText);

  // A new key goes after the last key of the first section of that name;
  // comments and blank lines that end the section stay below it.
  std::string_view name, found;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    SectionName(LineText(sections_[s]), name);
    if (!SameName(name, section)) continue;
    std::size_t insertAfter = sections_[s];
    for (std::size_t i = sections_[s] + 1; i < SectionEnd(s); ++i) {
      if (KeyName(LineText(i), found)) insertAfter = i;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter + 1), line);
    for (std::size_t t = s + 1; t < sections_.size(); ++t) ++sections_[t];
    return;
  }
  sections_.push_back(lines_.size());
  lines_.push_back(Store("[" + section + "]"));
  lines_.push_back(line);
}

std::string TMemIniFile::Text() const {
  // Each line is at most its stored bytes plus one more for the CR LF.
  std::string out;
  out.reserve((byteOrderMark_ ? ByteOrderMark.size() : 0) + text_.size() + lines_.size());
  if (byteOrderMark_) out += ByteOrderMark;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += LineText(i);
    out += "\r\n";
  }
  return out;
}

void TMemIniFile::UpdateFile() const { WriteFileAtomic(fileName_, Text()); }
