/*
 * Defines the shared paths and pointers, which start empty and null.
 */
#include "Common.h"

TPath IniFileName;
TPath RankFileName;
std::unique_ptr<TMemIniFile> Settings;
std::unique_ptr<Results> Records;

TFilePaths FilePathsFor(const TPath& exePath) {
  return {BesideFile(exePath, ".ini"), BesideFile(exePath, ".rnk")};
}
