// The globals every part of the game shares, and the rule that places the
// settings and results files beside the executable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "FileIO.h"
#include "IniFile.h"
#include "Point.h"
#include "URecord.h"


constexpr int32_t MinFieldSide = 3;
constexpr int32_t MaxFieldSide = 20;
constexpr int32_t CellPixels = 36;

// Lamps across (X) and down (Y), each kept within MinFieldSide..MaxFieldSide.
extern TPoint FieldSize;
// Current press pattern, 1..6.
extern int32_t PatternType;

extern TPath IniFileName;
extern TPath RankFileName;
// Both live from the main window's creation to its close.
extern std::unique_ptr<TMemIniFile> Settings;
extern std::unique_ptr<TRecord> Records;

// The path with its file extension replaced by `ext` (which includes the dot);
// a name without an extension, or a dot file, gets `ext` appended.
TPath ChangeFileExt(const TPath& path, const std::string& ext);

struct TFilePaths {
  TPath Ini;
  TPath Rank;
};
// The two files beside the executable (see BesideFile).
TFilePaths FilePathsFor(const TPath& exePath);
