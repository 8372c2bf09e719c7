/*
 * Names, records and judges the files that hold unsaved rows. A record is a small text file:
 * WriteRecord prints sizes and digests from ContentOf, and ReadRecord parses them back, giving
 * nothing at the first malformed line. AsideFiles lists a folder, takes each recovery file in
 * turn, and has IsGamesOwn weigh its bytes against its record. Doubt falls on the player's side:
 * without a readable record a file counts as the player's. No state is kept between calls; all of
 * it is on disk.
 */
#include "RecoveryFiles.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <system_error>

#include "Results.h"

namespace {

constexpr std::string_view Prefix = "lumo-unsaved-";
constexpr std::string_view Extension = ".rnk";
constexpr std::string_view RecordSuffix = ".written";
constexpr std::string_view RecordHeader = "lumo recovery record 1\n";

// A name as the folder holds it, for matching: the bytes on POSIX, UTF-8 on Windows.
std::string NameOf(const TPath& path) {
  const auto u8 = path.filename().u8string();
  return std::string(u8.begin(), u8.end());
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The recovery file a record's name stands beside, or "" when it names none.
std::string RecordedName(const std::string& recordName) {
  // The size test comes first because the subtraction below would wrap on a shorter name:
  // ".written" alone has 8 characters and at least 9 are needed.
  // ".lumo-unsaved-20261216-031500.rnk.written" gives "lumo-unsaved-20261216-031500.rnk".
  if (recordName.size() < 1 + RecordSuffix.size() || recordName[0] != '.' || !EndsWith(recordName, RecordSuffix)) {
    return {};
  }
  std::string name = recordName.substr(1, recordName.size() - 1 - RecordSuffix.size());
  return IsRecoveryFileName(name) ? name : std::string();
}

// Made a minute ago or more: a run that makes a recovery file holds it within
// moments, so an empty one nobody holds by then was left by a run killed in
// between.
bool AMinuteOld(const TPath& file) {
  // A time that can't be read counts as not old, so the file stays; so does one dated in the
  // future, whose age is negative.
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  return !ec && std::filesystem::file_time_type::clock::now() - written > std::chrono::minutes(1);
}

bool ParseNumber(std::string_view text, int base, std::uint64_t& value) {
  if (text.empty() || text.size() > 20) return false;
  // strtoull needs a terminated string, which a view doesn't promise. It would also take a leading
  // sign or blank, hence the tests on the first character; comparing `end` refuses trailing text
  // such as "12x".
  const std::string digits(text);
  char* end = nullptr;
  value = std::strtoull(digits.c_str(), &end, base);
  return end == digits.c_str() + digits.size() && digits[0] != '-' && digits[0] != '+' && digits[0] != ' ';
}

}  // namespace

std::string RecoveryFileName(const std::string& stamp, int n) {
  return std::string(Prefix) + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + std::string(Extension);
}

bool IsRecoveryFileName(const std::string& name) {
  // At least one character must stand between prefix and extension: "lumo-unsaved-.rnk" is
  // refused.
  return name.size() > Prefix.size() + Extension.size() && name.compare(0, Prefix.size(), Prefix) == 0 &&
         EndsWith(name, Extension);
}

TPath RecordFileOf(const TPath& recoveryFile) {
  const std::string name = "." + NameOf(recoveryFile) + std::string(RecordSuffix);
  return recoveryFile.parent_path() / TPath(std::u8string(name.begin(), name.end()));
}

TRecoveryRecord::TContent ContentOf(std::string_view content) {
  std::uint64_t digest = 14695981039346656037ull;
  for (const char c : content) {
    // Without the unsigned cast, bytes from 0x80 up would be sign-extended where char is signed,
    // and the digest would differ between systems. The multiplication wraps modulo 2^64, as FNV-1a
    // intends.
    digest ^= static_cast<unsigned char>(c);
    digest *= 1099511628211ull;
  }
  return {content.size(), digest};
}

std::optional<TRecoveryRecord> ReadRecord(const TPath& recoveryFile) {
  const TReadResult read = ReadWholeFile(RecordFileOf(recoveryFile));
  if (read.Status != TReadStatus::Read) return std::nullopt;
  const std::string_view text = read.Content;
  if (text.compare(0, RecordHeader.size(), RecordHeader) != 0) return std::nullopt;
  TRecoveryRecord record;
  std::size_t at = RecordHeader.size();
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;  // cut short: no record at all
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view first = line.substr(0, space), second = line.substr(space + 1);
    std::uint64_t a = 0, b = 0;
    // "home 5120" sets HomeAt to 5120; any other line is a decimal size, a space and a hexadecimal
    // digest.
    if (first == "home") {
      if (!ParseNumber(second, 10, a)) return std::nullopt;
      record.HomeAt = a;
    } else {
      if (!ParseNumber(first, 10, a) || !ParseNumber(second, 16, b)) return std::nullopt;
      record.Written.push_back({a, b});
    }
  }
  return record;
}

void WriteRecord(const TPath& recoveryFile, const TRecoveryRecord& record) {
  std::string text(RecordHeader);
  // The longest line fits: 20 digits, a space, 16 hex digits, the LF and the terminator make 39
  // bytes.
  char line[64];
  for (const TRecoveryRecord::TContent& content : record.Written) {
    std::snprintf(line, sizeof line, "%llu %016llx\n", static_cast<unsigned long long>(content.Size),
                  static_cast<unsigned long long>(content.Digest));
    text += line;
  }
  // Tests presence, not value: a HomeAt of 0 is written too.
  if (record.HomeAt) text += "home " + std::to_string(*record.HomeAt) + "\n";
  WriteFileAtomic(RecordFileOf(recoveryFile), text, TInPlace::Refuse);
}

void RemoveRecord(const TPath& recoveryFile) { RemoveFile(RecordFileOf(recoveryFile)); }

bool IsGamesOwn(std::string_view content, const std::optional<TRecoveryRecord>& record) {
  // An empty content has no line to fail the check below, so it is turned away here.
  if (!record || content.empty()) return false;
  const TRecoveryRecord::TContent now = ContentOf(content);
  bool named = false;
  for (const TRecoveryRecord::TContent& written : record->Written) named = named || written == now;
  if (!named) return false;
  bool rows = true;
  ForEachLineSpan(content, [&](std::string_view, std::size_t begin, std::size_t end) {
    // The walk over the lines isn't stopped early; after the first failure the remaining calls do
    // nothing.
    if (!rows) return;
    const std::string_view line = content.substr(begin, end - begin);
    if (!EndsWith(line, "\r\n")) {
      rows = false;
      return;
    }
    // A fresh object for each line, so Count() speaks of that line alone, and RowAt(0) is reached
    // only when there is exactly one row.
    Results one;
    one.LoadFromText(std::string(line));
    rows = one.Count() == 1 && Results::LineOf(one.RowAt(0)) == line;
  });
  return rows;
}

std::vector<TAsideFile> AsideFiles(const TPath& folder, const TPath& own) {
  std::vector<TAsideFile> found;
  if (folder.empty()) return found;
  try {
    // Names are gathered before anything is removed, since whether a directory iterator notices
    // changes made during its walk is unspecified.
    std::vector<TPath> files, records;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = NameOf(it->path());
      if (IsRecoveryFileName(name)) {
        // Paths compare as text, so `own` must be spelled as `folder` joined with the name, or
        // this run's file is listed as well.
        if (it->path() != own) files.push_back(it->path());
      } else if (!RecordedName(name).empty()) {
        records.push_back(it->path());
      }
    }
    for (const TPath& file : files) {
      // `held` lives to the end of this turn, so the reading, the judging and any removal all
      // happen under one hold.
      THeldFile held = THeldFile::Take(file);
      if (!held.Holds()) {
        // Held by a live copy; or not the player's to write, which no run
        // of the player can bring home either.
        std::error_code missing;
        // A file that vanished since the listing is not reported as held.
        if (std::filesystem::exists(file, missing)) found.push_back({file, TAsideFile::TKind::Held, {}});
        continue;
      }
      TReadResult read = held.Read();
      if (read.Status != TReadStatus::Read) continue;
      if (read.Content.empty()) {
        // The file goes before its record: a kill in between leaves a lone record, which the last
        // loop clears once it is old enough.
        if (AMinuteOld(file) && held.Remove()) RemoveRecord(file);
        continue;
      }
      const bool games = IsGamesOwn(read.Content, ReadRecord(file));
      found.push_back({file, games ? TAsideFile::TKind::Games : TAsideFile::TKind::Players,
                       games ? std::move(read.Content) : std::string()});
    }
    for (const TPath& record : records) {
      const std::string name = RecordedName(NameOf(record));
      const TPath file = folder / TPath(std::u8string(name.begin(), name.end()));
      std::error_code gone;
      // exists() also returns false on an error, so `gone` must be clear before the file counts as
      // missing; otherwise the record stays.
      if (!std::filesystem::exists(file, gone) && !gone && AMinuteOld(record)) RemoveFile(record);
    }
  } catch (const std::bad_alloc&) {
    // What was found so far.
  }
  return found;
}
