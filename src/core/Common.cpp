#include "Common.h"

#include "FilePlaces.h"

TPoint FieldSize{5, 5};
int32_t PatternType = 1;
TPath IniFileName;
TPath RankFileName;
std::unique_ptr<TMemIniFile> Settings;
std::unique_ptr<TRecord> Records;

TPath ChangeFileExt(const TPath& path, const std::string& ext) {
  // Cut on the name alone, as bytes: a dot in a folder name is no extension,
  // and the path must never pass through a text encoding.
  const auto name = path.filename().native();
  const auto dot = name.rfind('.');
  TPath renamed(dot == name.npos || dot == 0 ? name : name.substr(0, dot));
  renamed += ext;
  return path.has_filename() ? path.parent_path() / renamed : path / renamed;
}

TFilePaths FilePathsFor(const TPath& exePath) {
  return {BesideFile(exePath, ".ini"), BesideFile(exePath, ".rnk")};
}
