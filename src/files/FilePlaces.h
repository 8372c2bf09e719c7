// Where the settings and results files live. A copy the player unpacked into a
// folder of their own keeps its files beside the executable, as it always did;
// an installed copy (in a bin, sbin or games folder, or any folder the player
// cannot write) keeps them in the player's own XDG folders.
#pragma once

#include <string>

#include "FileIO.h"

// What the rule needs to know about the machine; gathered by GatherPlaceFacts,
// written by hand in tests.
struct TPlaceFacts {
  bool CanWriteExeFolder = false;
  // The files beside the executable.
  bool IniBesideExists = false, IniBesideWritable = false, IniBesideReadable = false;
  bool ResultsBesideExists = false, ResultsBesideWritable = false, ResultsBesideReadable = false;
  // The player's folders for this game (…/lumo); empty when unknown.
  TPath ConfigFolder, DataFolder;
  bool PerUserIniExists = false, PerUserResultsExists = false;
};

struct TFilePlaces {
  TPath Ini, ResultsFile;                  // where the files are written
  TPath IniReadFrom, ResultsReadFrom;  // where they are read at start-up
  bool PerUser = false;             // Ini and ResultsFile are in the per-user folders
};

// The path with its file extension replaced by `ext` (which includes the dot);
// a name without an extension, or a dot file, gets `ext` appended.
TPath ChangeFileExt(const TPath& path, const std::string& ext);

// The file beside the executable with extension `ext` (".ini", ".rnk"): the
// executable's name with its extension replaced. Never the executable itself:
// an executable already named so gets `ext` appended instead (game.rnk keeps
// its results in game.rnk.rnk).
TPath BesideFile(const TPath& exePath, const std::string& ext);

struct TFilePaths {
  TPath Ini;
  TPath ResultsFile;
};
// The two files beside the executable (see BesideFile).
TFilePaths FilePathsFor(const TPath& exePath);

// The rule itself: no file system access. exePath is absolute.
TFilePlaces ChooseFilePlaces(const TPath& exePath, const TPlaceFacts& facts);

// The facts of this machine for the executable at exePath.
TPlaceFacts GatherPlaceFacts(const TPath& exePath);

// ChooseFilePlaces(exePath, GatherPlaceFacts(exePath)).
TFilePlaces FindFilePlaces(const TPath& exePath);
