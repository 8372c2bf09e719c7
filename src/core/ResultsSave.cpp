/*
 * Rebuilds the results text from the file's present rows and this window's changes, and picks a
 * free name for a recovery file.
 */
#include "ResultsSave.h"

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
    // With cleared A, B, C and disk rows B, C, D, the first two are taken off and i ends at 2, on
    // D.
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
