// Saving the results history when two windows may share one file: under a
// lock, the file is read again and this window's changes are laid over it,
// so neither window's wins nor a clear made in either one are lost.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FileIO.h"
#include "RecoveryFiles.h"
#include "Results.h"

// The byte ranges of `disk` (the results file as it is now, version `now`)
// that hold rows the store cleared, sorted and apart. A row is found only at
// its place in this very version, and only where the line there still reads
// as the row: rows another copy wrote, however alike, are never among them.
// A row whose version the file is no longer (another copy rewrote it since)
// is not found; that copy's clear has taken it off, or kept it as a row this
// copy cannot tell from its own.
std::vector<std::pair<std::uint64_t, std::uint64_t>> ClearedRanges(const std::string& disk, const TFileVersion& now,
                                                                   const Results& results);

// `text` without the byte ranges `ranges` (sorted, apart); every other byte
// stays as it was, lines the store could not read among them.
std::string WithoutRanges(const std::string& text, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges);

// The results file of a run and where its wins go when it cannot take them.
struct TResultsFiles {
  TPath ResultsFile;            // the results file
  TPath ReadFrom;        // where it was read at start-up; the history moves along from there while ResultsFile is missing
  TPath RecoveryFolder;  // made when missing
  std::string Stamp;     // names a new recovery file (RecoveryFileName)
  std::chrono::milliseconds LockWait = SaveLockWait;  // how long a save waits for another copy's lock
};

// This run's recovery file, once one is made: later wins of the run are added
// to it rather than to a file of their own, until the game brings them home.
struct TRecoveryState {
  TPath File;
  THeldFile Held;       // File, held for as long as this run keeps wins there
  std::string Written;  // every byte the game put there; a file that differs is the player's
  // Bytes of a row whose write to the results file was cut short and could
  // not be cut off: the next save takes them off or fences them before it
  // adds a row, and adds none while it cannot.
  std::vector<TFragment> Fragments;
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
  // The rows this save put into the recovery file (lines, each ended).
  std::string RecoveredRows;
  // The rows are in the results file, but flushing them to the disk failed:
  // whether they outlast a power cut is not certain. Never a reason to keep
  // them anywhere else as well.
  TFileError SyncError = TFileError::None;
  // Rows the clear took away from the list that it left in the file: it
  // could not prove the lines there are the rows this copy showed (another
  // program emptied or rewrote the file, another copy rewrote it), and the
  // file still holds a line alike for each. They come back at the next start.
  std::vector<ResultRow> RowsNotCleared;
  // Rows this run had kept in its recovery file, moved back into the results
  // file by this save; the recovery file is gone.
  // Also rows of recovery files that other runs left (nobody holds them),
  // brought home by this save: BroughtHome counts every row, and
  // BroughtHomeFiles names every file, this run's first.
  int BroughtHome = 0;
  TPath BroughtHomeFrom;
  std::vector<TPath> BroughtHomeFiles;
};

// A win as it is won: the rows of records.NewRows() (the win just added)
// appended to the results file under the save lock (LockFileOf), flushed to
// the disk. Also a file that was not read whole at start-up takes them so.
// While ResultsFile does not exist yet, SaveResults makes it instead, so the history
// that moves along from ReadFrom is not left behind. Rows that cannot be
// appended (the lock not had within files.LockWait among the reasons) go at
// once to this run's recovery file; the next save that can write the file
// brings them home. Never throws.
TResultsSaveOutcome SaveWins(Results& results, const TResultsFiles& files, TRecoveryState& recovery);

// Every save that takes the lock first brings home the recovery files in
// files.RecoveryFolder that no live copy holds and that hold what the game
// wrote (IsGamesOwn), each row once: the record beside each says where its
// rows go before they are added, so a run killed between adding them and
// removing the file is finished by the next save, which finds them there.
// Files the player changed stay as they are.

// Brings home the recovery files nobody holds, for a run's start, before the
// history is read. Without any it takes no lock and touches no file.
// Never throws.
TResultsSaveOutcome BringHomeAside(const TResultsFiles& files, TRecoveryState& recovery);

// What is still aside once a save is done: this run's own recovery file with
// every row it holds, then the files of runs that have ended that no save
// brought home (Games) or that the player changed (Players). Files that live
// copies hold are theirs to tell of. Never throws.
std::vector<TAsideFile> StillAside(const TResultsFiles& files, const TRecoveryState& recovery);

// Saves what changed in `records` as several copies may, for a close and for
// a confirmed clear. With nothing to store (no clear, no win, nothing in a
// recovery file to bring home) it touches no file. Otherwise, under the save
// lock: the game's stale temporary files are removed, the file is read again
// (ReadFrom while ResultsFile does not exist yet), the lines of the rows the store
// cleared are taken out (ClearedRanges; every other byte stays) and wins are
// added at the end. Where only an in-place rewrite is possible, the file only
// ever gains rows at its end or, for a clear of every line, is emptied, so a
// kill leaves rows of the old or the new file; any other change is refused
// (UnsafeInPlace). A file that did not load whole at start-up
// (records.LoadStatus()) or that cannot be read whole now is never replaced;
// wins are still appended to it. Wins the file does not take go to this
// run's recovery file. Rows kept earlier in this run's recovery file are
// moved back into the file once it takes rows again (also after a clear:
// rows aside are in no results file, so no clear took them off one), and the
// recovery file is removed, unless the player changed it. Never throws.
TResultsSaveOutcome SaveResults(Results& results, const TResultsFiles& files, TRecoveryState& recovery);
