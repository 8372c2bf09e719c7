// The globals every part of the game shares: the field size and pattern the
// rules read (RuleGlobals.h), the two files' paths, the settings object and
// the results store. This is the one place that ties the rules to the files.
#pragma once

#include <memory>

#include "FileIO.h"
#include "FilePlaces.h"
#include "IniFile.h"
#include "RuleGlobals.h"
#include "Results.h"

extern TPath IniFileName;
extern TPath RankFileName;
// Both live from the main window's creation to its close.
extern std::unique_ptr<TMemIniFile> Settings;
extern std::unique_ptr<Results> Records;

struct TFilePaths {
  TPath Ini;
  TPath Rank;
};
// The two files beside the executable (see BesideFile).
TFilePaths FilePathsFor(const TPath& exePath);
