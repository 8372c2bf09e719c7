#include "ResultsSave.h"

#include <algorithm>
#include <new>
#include <utility>

std::vector<bool> ClearedRows(const Results& disk, const std::vector<ResultRow>& cleared,
                              const std::vector<ResultRow>& clearedWins) {
  std::vector<bool> gone(static_cast<std::size_t>(disk.Count()), false);
  int32_t i = 0;
  // Takes off the start of the file that follows `cleared` in order.
  for (std::size_t next = 0; i < disk.Count(); ++i) {
    const ResultRow& row = disk.RowAt(i);
    while (next < cleared.size() && !(cleared[next] == row)) ++next;
    if (next == cleared.size()) break;
    ++next;
    gone[static_cast<std::size_t>(i)] = true;
  }
  // This window's own wins come after that start, in their order.
  int32_t from = i;
  for (const ResultRow& win : clearedWins) {
    for (int32_t j = from; j < disk.Count(); ++j) {
      if (!gone[static_cast<std::size_t>(j)] && disk.RowAt(j) == win) {
        gone[static_cast<std::size_t>(j)] = true;
        from = j + 1;
        break;
      }
    }
  }
  return gone;
}

std::string MergeResults(const std::string& diskText, const std::vector<ResultRow>& cleared,
                         const std::vector<ResultRow>& wins, const std::vector<ResultRow>& clearedWins) {
  Results disk;
  disk.LoadFromText(diskText);
  const std::vector<bool> gone = ClearedRows(disk, cleared, clearedWins);
  Results merged;
  for (int32_t i = 0; i < disk.Count(); ++i) {
    if (!gone[static_cast<std::size_t>(i)]) merged.Add(disk.RowAt(i));
  }
  for (const ResultRow& row : wins) merged.Add(row);
  return merged.SaveToText();
}

TPath LockFileOf(const TPath& rank) {
  TPath lockFile = rank;
  lockFile += ".lock";
  return lockFile;
}

std::string RecoveryFileName(const std::string& stamp, int n) {
  return "lumo-unsaved-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".rnk";
}

namespace {

using TStatus = TResultsSaveOutcome::TStatus;

std::string TextOf(const std::vector<ResultRow>& rows) {
  Results store;
  for (const ResultRow& row : rows) store.Add(row);
  return store.SaveToText();
}

void SetFailure(TResultsSaveOutcome& outcome, TStatus status, TPath file, TFileError error) {
  outcome.Status = status;
  outcome.File = std::move(file);
  outcome.Error = error;
}

// The wins no file holds yet go to this run's recovery file: the one made
// before, else a new one.
void KeepInRecovery(Results& records, const TResultsFiles& files, TRecoveryState& recovery,
                    TResultsSaveOutcome& outcome) {
  try {
    const std::vector<ResultRow> wins = records.NewRows();
    if (wins.empty()) return;
    const std::string text = TextOf(wins);
    outcome.LostRows = text;
    try {
      if (!recovery.File.empty()) {
        try {
          AppendToFile(recovery.File, text);
          outcome.Recovery = recovery.File;
        } catch (const EFileError&) {
          // Moved or taken away meanwhile: a new one below.
        }
      }
      if (outcome.Recovery.empty()) {
        if (files.RecoveryFolder.empty()) throw EFileError(files.RecoveryFolder, TFileError::NotFound);
        CreateFolders(files.RecoveryFolder);
        recovery.File = CreateNewFile(files.RecoveryFolder,
                                      [&](int n) { return RecoveryFileName(files.Stamp, n); }, text);
        outcome.Recovery = recovery.File;
      }
      records.MarkNewRowsStored(Results::TStored::InRecovery);
      outcome.LostRows.clear();
    } catch (const EFileError& e) {
      outcome.Recovery = e.Path();
      outcome.RecoveryError = e.Error();
    }
  } catch (const std::bad_alloc&) {
    outcome.RecoveryError = TFileError::OutOfMemory;
  }
}

// Reads the history as it is on disk now; false (with the outcome set) when
// it cannot be read whole.
bool ReadDisk(const TResultsFiles& files, std::string& text, TResultsSaveOutcome& outcome) {
  TReadResult disk = ReadWholeFile(files.Rank);
  TPath read = files.Rank;
  if (disk.Status == TReadStatus::Missing && !files.ReadFrom.empty() && files.ReadFrom != files.Rank) {
    disk = ReadWholeFile(files.ReadFrom);
    read = files.ReadFrom;
  }
  if (disk.Status == TReadStatus::Failed) {
    SetFailure(outcome, TStatus::NotRead, read, disk.Error);
    return false;
  }
  text = std::move(disk.Content);
  return true;
}

// Where no temporary file can stand beside the results file: only changes
// that a kill cannot turn into anything but the old or the new rows.
void SaveInPlace(const TPath& rank, const std::string& diskText, const Results& records) {
  Results disk;
  disk.LoadFromText(diskText);
  const std::vector<bool> gone = ClearedRows(disk, records.ClearedFileRows(), records.ClearedWins());
  const auto cleared = std::count(gone.begin(), gone.end(), true);
  const std::string wins = TextOf(records.NewRows());
  if (cleared == 0) {
    if (!wins.empty()) AppendToFile(rank, wins);
  } else if (cleared == disk.Count()) {
    EmptyFile(rank);
    if (!wins.empty()) AppendToFile(rank, wins);
  } else {
    // Moving the rows that stay to the front would leave torn rows at a kill.
    throw EFileError(rank, TFileError::UnsafeInPlace);
  }
}

// Wins that a file not to be replaced may still take at its end; false when
// it did not take them.
bool AppendWins(Results& records, const TPath& rank) {
  try {
    AppendToFile(rank, TextOf(records.NewRows()));
    records.MarkNewRowsStored(Results::TStored::AddedToFile);
    return true;
  } catch (const EFileError&) {
    return false;
  }
}

// A clear this window made that the file does not show yet.
bool HasClear(const Results& records) {
  return !records.ClearedFileRows().empty() || !records.ClearedWins().empty();
}

void MarkSaved(Results& records) {
  records.MarkNewRowsStored(Results::TStored::AddedToFile);
  records.ForgetClearedRows();
}

}  // namespace

TResultsSaveOutcome SaveResults(Results& records, const TResultsFiles& files, TRecoveryState& recovery) {
  TResultsSaveOutcome outcome;
  try {
    outcome.HadChanges = HasClear(records) || !records.NewRows().empty();
    if (records.LoadStatus() == TReadStatus::Failed) {
      // Not replaced; its wins may still be added at its end.
      SetFailure(outcome, TStatus::NotRead, files.ReadFrom.empty() ? files.Rank : files.ReadFrom,
                 records.LoadError());
      outcome.ClearNotWritten = HasClear(records);
      if (!records.NewRows().empty() && (files.ReadFrom.empty() || files.ReadFrom == files.Rank)) {
        try {
          const TSaveLock lock(LockFileOf(files.Rank));
          AppendWins(records, files.Rank);
        } catch (const EFileError&) {
          // The recovery file below takes them.
        }
      }
    } else {
      try {
        const TSaveLock lock(LockFileOf(files.Rank));
        RemoveStaleTemporaries(files.Rank);
        std::string disk;
        if (ReadDisk(files, disk, outcome)) {
          try {
            WriteFileAtomic(files.Rank,
                            MergeResults(disk, records.ClearedFileRows(), records.NewRows(), records.ClearedWins()),
                            TInPlace::Refuse);
          } catch (const EFileError& e) {
            if (e.Error() != TFileError::UnsafeInPlace) throw;
            SaveInPlace(files.Rank, disk, records);
          }
          MarkSaved(records);
          return outcome;
        }
        outcome.ClearNotWritten = HasClear(records);
        if (!records.NewRows().empty() && outcome.File == files.Rank) AppendWins(records, files.Rank);
      } catch (const EFileError& e) {
        const bool lock = e.Path() == LockFileOf(files.Rank);
        SetFailure(outcome, TStatus::NotWritten, files.Rank, e.Error());
        outcome.LockFailed = lock;
        outcome.ClearNotWritten = HasClear(records);
      }
    }
  } catch (const std::bad_alloc&) {
    SetFailure(outcome, TStatus::NotWritten, files.Rank, TFileError::OutOfMemory);
    outcome.HadChanges = true;
    outcome.ClearNotWritten = HasClear(records);
  }
  KeepInRecovery(records, files, recovery, outcome);
  return outcome;
}

TResultsSaveOutcome SaveWins(Results& records, const TResultsFiles& files, TRecoveryState& recovery) {
  TResultsSaveOutcome outcome;
  try {
    if (records.NewRows().empty()) return outcome;
    std::error_code ec;
    if (!std::filesystem::exists(files.Rank, ec) && !ec) return SaveResults(records, files, recovery);
    outcome.HadChanges = true;
    try {
      const TSaveLock lock(LockFileOf(files.Rank));
      AppendToFile(files.Rank, TextOf(records.NewRows()));
      records.MarkNewRowsStored(Results::TStored::AddedToFile);
      return outcome;
    } catch (const EFileError& e) {
      SetFailure(outcome, TStatus::NotWritten, files.Rank, e.Error());
      outcome.LockFailed = e.Path() == LockFileOf(files.Rank);
    }
  } catch (const std::bad_alloc&) {
    SetFailure(outcome, TStatus::NotWritten, files.Rank, TFileError::OutOfMemory);
    outcome.HadChanges = true;
  }
  KeepInRecovery(records, files, recovery, outcome);
  return outcome;
}
