// Saving the results history when two windows may share one file: under a
// lock, the file is read again and this window's changes are laid over it,
// so neither window's wins nor a clear made in either one are lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
