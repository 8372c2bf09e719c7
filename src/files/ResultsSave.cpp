#include "ResultsSave.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

using TRanges = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

TRanges ClearedRanges(const std::string& disk, const TFileVersion& now, const Results& results) {
  TRanges ranges;
  const auto& versions = results.Versions();
  // Per version: 0 not looked at yet, 1 its known bytes are all there, 2 not.
  std::vector<unsigned char> proven(versions.size(), 0);
  for (const Results::TClearedRow& cleared : results.Cleared()) {
    const TRowPlace& place = cleared.Place;
    if (place.Version == 0 || !(versions[place.Version - 1] == now)) continue;
    // The file's id and generation name the version this copy knew only as
    // long as nothing but the game changed it: another program's rewrite in
    // place (an editor, truncating it), or a folder without a lock file
    // (whose generation stays 0), keeps both. Every byte this copy read or
    // wrote in that version must still be there, or no place in it proves
    // anything: a row alike in every byte may stand there now.
    unsigned char& check = proven[place.Version - 1];
    if (check == 0) check = results.HoldsKnownBytes(place.Version, disk) ? 1 : 2;
    if (check != 1) continue;
    if (place.Offset + place.Length > disk.size()) continue;
    // The line must still read as the row: a file changed by hand in place
    // keeps its id and generation.
    // After a line end, so that a mark in the middle is read as part of the
    // row, as it was; only the file's first row has its mark taken off.
    Results line;
    line.LoadFromText((place.Offset == 0 ? "" : "\n") +
                      disk.substr(static_cast<std::size_t>(place.Offset), place.Length));
    if (line.Count() != 1 || !(line.RowAt(0) == cleared.Row)) continue;
    std::uint64_t end = place.Offset + place.Length;
    // A last line read without its end got one when the next row came: it
    // goes with the row, or it would stay behind as an empty line.
    const char last = disk[static_cast<std::size_t>(end - 1)];
    if (last != '\n' && last != '\r' && last != '\0' && end < disk.size()) {
      if (disk[static_cast<std::size_t>(end)] == '\r') ++end;
      if (end < disk.size() && disk[static_cast<std::size_t>(end)] == '\n') ++end;
    }
    ranges.emplace_back(place.Offset, end);
  }
  std::sort(ranges.begin(), ranges.end());
  TRanges apart;
  for (const auto& range : ranges) {
    if (!apart.empty() && range.first < apart.back().second) continue;  // a place seen twice
    apart.push_back(range);
  }
  return apart;
}

// The cleared rows that ClearedRanges did not find in `disk` and of which the
// file keeps a line alike once `ranges` are out.
std::vector<ResultRow> RowsStillThere(const std::string& disk, const TFileVersion& now, const Results& results,
                                      const TRanges& ranges) {
  std::vector<ResultRow> candidates;
  const auto& versions = results.Versions();
  for (const Results::TClearedRow& cleared : results.Cleared()) {
    const TRowPlace& place = cleared.Place;
    const bool taken = place.Version != 0 && versions[place.Version - 1] == now &&
                       std::binary_search(ranges.begin(), ranges.end(), std::make_pair(place.Offset, std::uint64_t{0}),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!taken) candidates.push_back(cleared.Row);
  }
  if (candidates.empty()) return candidates;
  Results file;
  file.LoadFromText(WithoutRanges(disk, ranges));
  std::unordered_map<std::string, int> lines;
  for (std::int32_t i = 0; i < file.Count(); ++i) ++lines[Results::LineOf(file.RowAt(i))];
  std::vector<ResultRow> there;
  for (ResultRow& row : candidates) {
    const auto found = lines.find(Results::LineOf(row));
    if (found == lines.end() || found->second == 0) continue;
    --found->second;
    there.push_back(std::move(row));
  }
  return there;
}

std::string WithoutRanges(const std::string& text, const TRanges& ranges) {
  std::string kept;
  std::uint64_t removed = 0;
  for (const auto& range : ranges) removed += range.second - range.first;
  kept.reserve(text.size() - static_cast<std::size_t>(removed));
  std::size_t from = 0;
  for (const auto& range : ranges) {
    kept.append(text, from, static_cast<std::size_t>(range.first) - from);
    from = static_cast<std::size_t>(range.second);
  }
  kept.append(text, from, std::string::npos);
  return kept;
}

std::string RecoveryFileName(const std::string& stamp, int n) {
  return "lumo-unsaved-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".rnk";
}

namespace {

using TStatus = TResultsSaveOutcome::TStatus;

std::string TextOf(const std::vector<ResultRow>& rows) {
  std::string text;
  for (const ResultRow& row : rows) text += Results::LineOf(row);
  return text;
}

void SetFailure(TResultsSaveOutcome& outcome, TStatus status, TPath file, TFileError error) {
  outcome.Status = status;
  outcome.File = std::move(file);
  outcome.Error = error;
}

void NoteSync(TResultsSaveOutcome& outcome, const TPath& resultsFile, const TAppendResult& appended) {
  if (appended.SyncError == TFileError::None) return;
  outcome.SyncError = appended.SyncError;
  outcome.File = resultsFile;
}

// Appends to the results file. A write cut short whose cut-off failed too
// leaves bytes of a row behind: remembered, so that no later save ends their
// line as a row's.
TAppendResult AppendRemembering(const TPath& resultsFile, const std::string& text, TRecoveryState& recovery) {
  // A history too large to be real is left as it is; the wins go aside.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(resultsFile, ec);
  if (!ec && size > LargestFile) throw EFileError(resultsFile, TFileError::TooLarge);
  try {
    return AppendToFile(resultsFile, text);
  } catch (const EWriteCutShort& e) {
    recovery.Fragments.push_back(e.Fragment());
    throw;
  }
}

// Under the lock, before anything is added: the fragments earlier saves left
// are made harmless. Throws EFileError while one stays, and the save adds nothing.
void SettleFragments(TRecoveryState& recovery) {
  while (!recovery.Fragments.empty()) {
    SettleFragment(recovery.Fragments.front());
    recovery.Fragments.erase(recovery.Fragments.begin());
  }
}

// Whether the recovery file still holds exactly what the game put there.
bool RecoveryUnchanged(const TRecoveryState& recovery) {
  const TReadResult now = ReadWholeFile(recovery.File);
  return now.Status == TReadStatus::Read && now.Content == recovery.Written;
}

// The recovery file is the player's from now on: the game neither adds to it
// nor brings it home.
void LeaveRecovery(Results& results, TRecoveryState& recovery) {
  results.MarkRecoveredRowsHome(nullptr, 0);
  recovery = {};
}

// The wins no file holds yet go to this run's recovery file: the one made
// before, while it holds what the game put there, else a new one.
void KeepInRecovery(Results& results, const TResultsFiles& files, TRecoveryState& recovery,
                    TResultsSaveOutcome& outcome) {
  try {
    const std::vector<ResultRow> wins = results.NewRows();
    if (wins.empty()) return;
    const std::string text = TextOf(wins);
    outcome.LostRows = text;
    try {
      if (!recovery.File.empty()) {
        if (RecoveryUnchanged(recovery)) {
          try {
            AppendToFile(recovery.File, text);
            outcome.Recovery = recovery.File;
          } catch (const EFileError&) {
            // Taken away meanwhile: a new one below.
          }
        }
        if (outcome.Recovery.empty()) LeaveRecovery(results, recovery);
      }
      if (outcome.Recovery.empty()) {
        if (files.RecoveryFolder.empty()) throw EFileError(files.RecoveryFolder, TFileError::NotFound);
        CreateFolders(files.RecoveryFolder);
        recovery.File = CreateNewFile(files.RecoveryFolder,
                                      [&](int n) { return RecoveryFileName(files.Stamp, n); }, text);
        recovery.Written.clear();
        outcome.Recovery = recovery.File;
      }
      recovery.Written += text;
      results.MarkNewRowsRecovered();
      outcome.RecoveredRows = text;
      outcome.LostRows.clear();
    } catch (const EFileError& e) {
      outcome.Recovery = e.Path();
      outcome.RecoveryError = e.Error();
    }
  } catch (const std::bad_alloc&) {
    outcome.RecoveryError = TFileError::OutOfMemory;
  }
}

// Under the lock, with the results file taking rows: the rows this run kept
// in its recovery file go back into it, once, and the recovery file goes.
void BringHome(Results& results, const TResultsFiles& files, TRecoveryState& recovery, const TSaveLock& lock,
               TResultsSaveOutcome& outcome) {
  if (recovery.File.empty()) return;
  // Changed by the player: theirs from now on.
  if (!RecoveryUnchanged(recovery)) {
    LeaveRecovery(results, recovery);
    return;
  }
  TAppendResult appended;
  try {
    appended = AppendRemembering(files.ResultsFile, recovery.Written, recovery);
  } catch (const EFileError&) {
    return;  // still kept there; the next save tries again
  }
  const TFileVersion version{appended.Id, lock.Generation()};
  // Rows aside are in no results file, so a clear never took them off one:
  // they come home all the same. The store still lists only those won after
  // the last clear, the end of what the recovery file held.
  const std::string listed = TextOf(results.RecoveredRows());
  if (listed.size() <= recovery.Written.size() &&
      recovery.Written.compare(recovery.Written.size() - listed.size(), listed.size(), listed) == 0) {
    results.MarkRecoveredRowsHome(&version, appended.Offset + (recovery.Written.size() - listed.size()));
  } else {
    results.MarkRecoveredRowsHome(nullptr, 0);
  }
  NoteSync(outcome, files.ResultsFile, appended);
  RemoveFile(recovery.File);
  outcome.BroughtHome = static_cast<int>(std::count(recovery.Written.begin(), recovery.Written.end(), '\n'));
  outcome.BroughtHomeFrom = recovery.File;
  recovery = {};
}

// Appends the wins no file holds yet; the store learns their places.
void AppendWins(Results& results, const TPath& resultsFile, std::uint64_t generation, TRecoveryState& recovery,
                TResultsSaveOutcome& outcome) {
  const std::vector<ResultRow> wins = results.NewRows();
  if (wins.empty()) return;
  const TAppendResult appended = AppendRemembering(resultsFile, TextOf(wins), recovery);
  results.MarkNewRowsAppended({appended.Id, generation}, appended.Offset);
  NoteSync(outcome, resultsFile, appended);
}

bool EndsWithLineEnd(const std::string& text) {
  const char last = text.back();
  return last == '\n' || last == '\r' || last == '\0';
}

// The file as it is now; false (with the outcome set) when it cannot be read
// whole. `moving` when ResultsFile does not exist yet and the history comes from
// ReadFrom (or nowhere).
bool ReadDisk(const TResultsFiles& files, TReadResult& disk, std::uint64_t& generation, bool& moving,
              TResultsSaveOutcome& outcome) {
  disk = ReadWholeFile(files.ResultsFile);
  TPath read = files.ResultsFile;
  moving = disk.Status == TReadStatus::Missing;
  if (moving && !files.ReadFrom.empty() && files.ReadFrom != files.ResultsFile) {
    generation = ReadGeneration(LockFileOf(files.ReadFrom));
    disk = ReadWholeFile(files.ReadFrom);
    read = files.ReadFrom;
  }
  if (disk.Status == TReadStatus::Failed) {
    SetFailure(outcome, TStatus::NotRead, read, disk.Error);
    return false;
  }
  return true;
}

// Takes the cleared rows out and adds the wins, under the lock.
void Rewrite(Results& results, const TResultsFiles& files, TRecoveryState& recovery, TSaveLock& lock,
             TResultsSaveOutcome& outcome) {
  RemoveStaleTemporaries(files.ResultsFile);
  TReadResult disk;
  std::uint64_t generation = lock.Generation();
  bool moving = false;
  if (!ReadDisk(files, disk, generation, moving, outcome)) {
    outcome.ClearNotWritten = !results.Cleared().empty();
    // Not replaced; its end may still take the wins.
    if (outcome.File == files.ResultsFile) {
      try {
        AppendWins(results, files.ResultsFile, lock.Generation(), recovery, outcome);
      } catch (const EFileError&) {
        // The recovery file takes them.
      }
    }
    return;
  }
  const TFileVersion before{disk.Id, generation};
  const TRanges ranges = ClearedRanges(disk.Content, before, results);
  outcome.RowsNotCleared = RowsStillThere(disk.Content, before, results, ranges);
  if (!moving && ranges.empty()) {
    AppendWins(results, files.ResultsFile, generation, recovery, outcome);
  } else {
    std::string content = WithoutRanges(disk.Content, ranges);
    const std::string wins = TextOf(results.NewRows());
    if (!content.empty() && !wins.empty() && !EndsWithLineEnd(content)) content += "\r\n";
    const std::uint64_t winsAt = content.size();
    TFileId id;
    bool winsWritten = true;
    try {
      id = WriteFileAtomic(files.ResultsFile, content + wins, TInPlace::Refuse);
    } catch (const EFileError& e) {
      // In place only where a kill leaves the old rows or the new: every
      // line goes, then the wins are added.
      if (e.Error() != TFileError::UnsafeInPlace || moving || !content.empty()) throw;
      EmptyFile(files.ResultsFile);
      id = disk.Id;
      winsWritten = false;
    }
    lock.NewGeneration();
    const TFileVersion after{id, lock.Generation()};
    results.Rebase(before, after, ranges);
    results.KnowWholeFile(after, winsWritten ? content + wins : std::string());
    if (winsWritten) {
      if (!wins.empty()) results.MarkNewRowsAppended(after, winsAt);
    } else {
      AppendWins(results, files.ResultsFile, after.Generation, recovery, outcome);
    }
  }
  results.ForgetCleared();
  BringHome(results, files, recovery, lock, outcome);
}

}  // namespace

TResultsSaveOutcome SaveResults(Results& results, const TResultsFiles& files, TRecoveryState& recovery) {
  TResultsSaveOutcome outcome;
  try {
    const bool clear = !results.Cleared().empty();
    outcome.HadChanges = clear || !results.NewRows().empty();
    // Nothing changed: the file stays as it is, byte for byte, and a close
    // costs nothing however long the history. Only a file that does not
    // exist yet is made (from where the history was read, if anywhere).
    std::error_code ec;
    if (!outcome.HadChanges && recovery.File.empty() && recovery.Fragments.empty() &&
        (std::filesystem::exists(files.ResultsFile, ec) || ec)) {
      return outcome;
    }
    try {
      TSaveLock lock(LockFileOf(files.ResultsFile), files.LockWait, files.ResultsFile);
      SettleFragments(recovery);
      if (results.LoadStatus() == TReadStatus::Failed) {
        // Not replaced; its wins may still be added at its end.
        SetFailure(outcome, TStatus::NotRead, files.ReadFrom.empty() ? files.ResultsFile : files.ReadFrom,
                   results.LoadError());
        outcome.ClearNotWritten = clear;
        if (files.ReadFrom.empty() || files.ReadFrom == files.ResultsFile) {
          try {
            AppendWins(results, files.ResultsFile, lock.Generation(), recovery, outcome);
          } catch (const EFileError&) {
            // The recovery file below takes them.
          }
        }
      } else {
        Rewrite(results, files, recovery, lock, outcome);
      }
    } catch (const EFileError& e) {
      SetFailure(outcome, TStatus::NotWritten, files.ResultsFile, e.Error());
      outcome.LockFailed = e.Path() == LockFileOf(files.ResultsFile);
      // A missing folder is named as such, not as a lock that failed.
      if (e.Error() == TFileError::NotFound && !outcome.LockFailed) outcome.File = e.Path();
      outcome.ClearNotWritten = !results.Cleared().empty();
    }
  } catch (const std::bad_alloc&) {
    SetFailure(outcome, TStatus::NotWritten, files.ResultsFile, TFileError::OutOfMemory);
    outcome.HadChanges = true;
    outcome.ClearNotWritten = !results.Cleared().empty();
  }
  KeepInRecovery(results, files, recovery, outcome);
  return outcome;
}

TResultsSaveOutcome SaveWins(Results& results, const TResultsFiles& files, TRecoveryState& recovery) {
  TResultsSaveOutcome outcome;
  try {
    outcome.HadChanges = !results.NewRows().empty();
    if (!outcome.HadChanges && recovery.File.empty() && recovery.Fragments.empty()) return outcome;
    std::error_code ec;
    if (!std::filesystem::exists(files.ResultsFile, ec) && !ec) return SaveResults(results, files, recovery);
    try {
      const TSaveLock lock(LockFileOf(files.ResultsFile), files.LockWait, files.ResultsFile);
      SettleFragments(recovery);
      RemoveStaleTemporaries(files.ResultsFile);
      AppendWins(results, files.ResultsFile, lock.Generation(), recovery, outcome);
      BringHome(results, files, recovery, lock, outcome);
      return outcome;
    } catch (const EFileError& e) {
      SetFailure(outcome, TStatus::NotWritten, files.ResultsFile, e.Error());
      outcome.LockFailed = e.Path() == LockFileOf(files.ResultsFile);
      // A missing folder is named as such, not as a lock that failed.
      if (e.Error() == TFileError::NotFound && !outcome.LockFailed) outcome.File = e.Path();
    }
  } catch (const std::bad_alloc&) {
    SetFailure(outcome, TStatus::NotWritten, files.ResultsFile, TFileError::OutOfMemory);
    outcome.HadChanges = true;
  }
  KeepInRecovery(results, files, recovery, outcome);
  return outcome;
}
