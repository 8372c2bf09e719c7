#include "Common.h"

TPoint FieldSize{5, 5};
int32_t PatternType = 1;
std::string IniFileName;
std::string RankFileName;
std::unique_ptr<TMemIniFile> Settings;
std::unique_ptr<TRecord> Records;

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const auto nameStart = path.find_last_of("/\\");
  const std::size_t name = nameStart == std::string::npos ? 0 : nameStart + 1;
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot <= name) return path + ext;
  return path.substr(0, dot) + ext;
}

TFilePaths FilePathsFor(const std::string& exePath) {
  return {ChangeFileExt(exePath, ".ini"), ChangeFileExt(exePath, ".rnk")};
}
