#include "ResultsSave.h"

#include <filesystem>
#include <new>
#include <utility>

std::string MergeResults(const std::string& diskText, const std::vector<TRecordTable>& cleared,
                         const std::vector<TRecordTable>& wins) {
  TRecord disk;
  disk.LoadFromText(diskText);
  TRecord merged;
  int32_t i = 0;
  // Takes off the start of the file that follows `cleared` in order.
  for (std::size_t next = 0; i < disk.Count(); ++i) {
    const TRecordTable row = disk.GetRow(i);
    while (next < cleared.size() && !(cleared[next] == row)) ++next;
    if (next == cleared.size()) break;
    ++next;
  }
  for (; i < disk.Count(); ++i) merged.Add(disk.GetRow(i));
  for (const TRecordTable& row : wins) merged.Add(row);
  return merged.SaveToText();
}

std::string RecoveryFileName(const std::string& stamp, const std::function<bool(const std::string& name)>& exists) {
  std::string name = "lumo-unsaved-" + stamp + ".rnk";
  for (int n = 2; exists(name); ++n) name = "lumo-unsaved-" + stamp + "-" + std::to_string(n) + ".rnk";
  return name;
}

namespace {

using TStatus = TResultsSaveOutcome::TStatus;

TResultsSaveOutcome Failure(TStatus status, TPath file, TFileError error) {
  TResultsSaveOutcome outcome;
  outcome.Status = status;
  outcome.File = std::move(file);
  outcome.Error = error;
  return outcome;
}

void WriteRecovery(const TRecord& records, const TPath& folder, const std::string& stamp,
                   TResultsSaveOutcome& outcome) {
  const std::vector<TRecordTable> wins = records.NewRows();
  if (wins.empty()) return;
  try {
    if (folder.empty()) throw EFileError(folder, TFileError::NotFound);
    CreateFolders(folder);
    TRecord kept;
    for (const TRecordTable& row : wins) kept.Add(row);
    const std::string name = RecoveryFileName(stamp, [&](const std::string& n) {
      std::error_code ec;
      return std::filesystem::exists(folder / n, ec) || ec;
    });
    outcome.Recovery = folder / name;
    WriteFileAtomic(outcome.Recovery, kept.SaveToText());
  } catch (const EFileError& e) {
    if (outcome.Recovery.empty()) outcome.Recovery = e.Path();
    outcome.RecoveryError = e.Error();
  } catch (const std::bad_alloc&) {
    outcome.RecoveryError = TFileError::OutOfMemory;
  }
}

// Reads the history as it is on disk now; false (with the outcome set) when
// it cannot be read whole.
bool ReadDisk(const TPath& rankFile, const TPath& readFrom, std::string& text, TResultsSaveOutcome& outcome) {
  TReadResult disk = ReadWholeFile(rankFile);
  TPath read = rankFile;
  if (disk.Status == TReadStatus::Missing && !readFrom.empty() && readFrom != rankFile) {
    disk = ReadWholeFile(readFrom);
    read = readFrom;
  }
  if (disk.Status == TReadStatus::Failed) {
    outcome = Failure(TStatus::NotRead, read, disk.Error);
    return false;
  }
  text = std::move(disk.Content);
  return true;
}

}  // namespace

TResultsSaveOutcome SaveResults(const TRecord& records, const TPath& rankFile, const TPath& readFrom,
                                const TPath& recoveryFolder, const std::string& stamp) {
  TResultsSaveOutcome outcome;
  if (records.LoadStatus() == TReadStatus::Failed) {
    outcome = Failure(TStatus::NotRead, readFrom.empty() ? rankFile : readFrom, records.LoadError());
  } else {
    try {
      TPath lockFile = rankFile;
      lockFile += ".lock";
      const TSaveLock lock(lockFile);
      RemoveStaleTemporaries(rankFile);
      std::string disk;
      if (ReadDisk(rankFile, readFrom, disk, outcome)) {
        WriteFileAtomic(rankFile, MergeResults(disk, records.ClearedFileRows(), records.NewRows()));
        return outcome;
      }
    } catch (const EFileError& e) {
      outcome = Failure(TStatus::NotWritten, e.Path(), e.Error());
    } catch (const std::bad_alloc&) {
      outcome = Failure(TStatus::NotWritten, rankFile, TFileError::OutOfMemory);
    }
  }
  WriteRecovery(records, recoveryFolder, stamp, outcome);
  return outcome;
}
