// Saving the results history when two windows may share one file: under a
// lock, the file is read again and this window's changes are laid over it,
// so neither window's wins nor a clear made in either one are lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FileIO.h"
#include "URecord.h"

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
std::string MergeResults(const std::string& diskText, const std::vector<TRecordTable>& cleared,
                         const std::vector<TRecordTable>& wins);

// The name of a new recovery file in `folder`: lumo-unsaved-<stamp>.rnk, or
// with -2, -3, ... before the extension while `exists` says the name is taken.
// `stamp` is the local date and time, e.g. 20261216-031500.
std::string RecoveryFileName(const std::string& stamp, const std::function<bool(const std::string& name)>& exists);

// How a close's save of the results went.
struct TResultsSaveOutcome {
  enum class TStatus {
    Saved,       // the file holds the merge
    NotWritten,  // the file could not be written (or locked); it is as it was
    NotRead,     // the file was left alone: it could not be read whole
  };
  TStatus Status = TStatus::Saved;
  TPath File;  // the file that failed
  TFileError Error = TFileError::None;
  // When the results file was not written and there were wins: the recovery
  // file that holds them, and why that failed too (None when it holds them).
  TPath Recovery;
  TFileError RecoveryError = TFileError::None;
};

// Saves the results of `records` into `rankFile` as two windows may: under
// the save lock beside it, the game's stale temporary files are removed, the
// file is read again (`readFrom` instead, while `rankFile` does not exist yet:
// the history that moves along to a new place) and MergeResults is written.
// A file that did not load whole at start-up (records.LoadStatus()) or that
// cannot be read whole now is never replaced. Whenever the file is not
// written, this window's wins go to a new recovery file in `recoveryFolder`
// (made if missing), named by RecoveryFileName with `stamp`. Only the wins:
// the file still holds the rest, so appending the recovery file's lines to it
// gives the whole history back. Never throws.
TResultsSaveOutcome SaveResults(const TRecord& records, const TPath& rankFile, const TPath& readFrom,
                                const TPath& recoveryFolder, const std::string& stamp);
