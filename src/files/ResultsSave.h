// Saving the results history when two windows may share one file: under a
// lock, the file is read again and this window's changes are laid over it,
// so neither window's wins nor a clear made in either one are lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FileIO.h"
#include "Results.h"

// The results file's text after this window's save: the rows of `diskText`
// (the file as it is now), less the rows this window cleared, then this
// window's wins in order. One window alone, with the file as it read it,
// gets exactly the text of its own history.
//
// Which rows on disk are the ones this window cleared: saves only ever take
// rows away or add rows at the end, so the rows this window read that are
// still on disk come first, in their order, and the first row that does not
// fit them begins what other windows added since. The rows taken off are
// therefore the longest start of the file that is an in-order selection of
// `cleared`. A row of the same values won later in another window stays,
// which a plain count of equal rows would not promise. Rows have no identity
// of their own, so equal rows are told apart by their place alone.
//
// `clearedWins` are wins this window had added to the file itself before a
// clear took them away. Other windows may have added rows between them, so
// after that start each is taken off as the first equal row still there.
std::string MergeResults(const std::string& diskText, const std::vector<ResultRow>& cleared,
                         const std::vector<ResultRow>& wins, const std::vector<ResultRow>& clearedWins = {});

// Which rows of `disk` MergeResults takes off (true) as cleared.
std::vector<bool> ClearedRows(const Results& disk, const std::vector<ResultRow>& cleared,
                              const std::vector<ResultRow>& clearedWins);

// The name of the n-th recovery file to try (n from 1): lumo-unsaved-<stamp>.rnk,
// then with -2, -3, ... before the extension. `stamp` is the local date and
// time, e.g. 20261216-031500.
std::string RecoveryFileName(const std::string& stamp, int n);

// The save lock's file beside the results file: every copy of the game
// takes it before it touches either file.
TPath LockFileOf(const TPath& rank);

// The results file of a run and where its wins go when it cannot take them.
struct TResultsFiles {
  TPath Rank;            // the results file
  TPath ReadFrom;        // where it was read at start-up; the history moves along from there while Rank is missing
  TPath RecoveryFolder;  // made when missing
  std::string Stamp;     // names a new recovery file (RecoveryFileName)
};

// This run's recovery file, once one is made: later wins of the run are added
// to it rather than to a file of their own.
struct TRecoveryState {
  TPath File;
};

// How a save of the results went.
struct TResultsSaveOutcome {
  enum class TStatus {
    Saved,       // the file holds what it should
    NotWritten,  // the file could not be written (or locked); it is as it was
    NotRead,     // the file was not replaced: it could not be read whole
  };
  TStatus Status = TStatus::Saved;
  TPath File;  // the results file that failed (never the lock file)
  TFileError Error = TFileError::None;
  bool LockFailed = false;  // the save lock could not be had; Error says why
  // The save had something to store: wins, or a clear to take off the file.
  // A failed save without it loses nothing.
  bool HadChanges = false;
  bool ClearNotWritten = false;  // a clear that is still to reach the file
  // When the file could not take this run's wins: the recovery file that
  // holds them, or why none could (then LostRows holds their lines, for the
  // player to copy).
  TPath Recovery;
  TFileError RecoveryError = TFileError::None;
  std::string LostRows;
};

// A win as it is won: the rows of records.NewRows() (the win just added)
// appended to the results file under the save lock beside it (`<Rank>.lock`),
// flushed to the disk. Also a file that was not read whole at start-up takes
// them so. While Rank does not exist yet, SaveResults makes it instead, so
// the history that moves along from ReadFrom is not left behind. Rows that
// cannot be appended go at once to this run's recovery file. Never throws.
TResultsSaveOutcome SaveWins(Results& records, const TResultsFiles& files, TRecoveryState& recovery);

// Saves the results of `records` into the results file as several windows
// may, for a close and for a confirmed clear: under the save lock the game's
// stale temporary files are removed, the file is read again (ReadFrom while
// Rank does not exist yet) and MergeResults replaces it. Where only an
// in-place rewrite is possible, the file only ever loses its cleared start or
// gains rows at its end, so a kill leaves rows of the old or the new file and
// nothing else: wins are appended, a clear of the whole file empties it; any
// other change is refused (UnsafeInPlace). A file that did not load whole at
// start-up (records.LoadStatus()) or that cannot be read whole now is never
// replaced; wins are still appended to it. Wins the file does not take go to
// this run's recovery file (only the wins: appending its lines to the file
// gives the whole history back). Never throws.
TResultsSaveOutcome SaveResults(Results& records, const TResultsFiles& files, TRecoveryState& recovery);
