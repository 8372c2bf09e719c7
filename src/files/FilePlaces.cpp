#include "FilePlaces.h"

namespace {

// Folders a package manager or `make install` puts programs in.
bool IsInstallFolderName(const TPath& folder) {
  const TPath name = folder.filename();
  return name == "bin" || name == "sbin" || name == "games";
}

}  // namespace

TPath ChangeFileExt(const TPath& path, const std::string& ext) {
  // Cut on the name alone, as bytes: a dot in a folder name is no extension,
  // and the path must never pass through a text encoding.
  const auto name = path.filename().native();
  const auto dot = name.rfind('.');
  TPath renamed(dot == name.npos || dot == 0 ? name : name.substr(0, dot));
  renamed += ext;
  return path.has_filename() ? path.parent_path() / renamed : path / renamed;
}

TPath BesideFile(const TPath& exePath, const std::string& ext) {
  TPath file = ChangeFileExt(exePath, ext);
  if (file == exePath) file += ext;
  return file;
}

TFilePlaces ChooseFilePlaces(const TPath& exePath, const TPlaceFacts& facts) {
  TFilePlaces places;
  const TPath ini = BesideFile(exePath, ".ini"), resultsFile = BesideFile(exePath, ".rnk");
  const bool installed = IsInstallFolderName(exePath.parent_path()) || !facts.CanWriteExeFolder;
  // A player who keeps writable files beside an installed copy chose that place.
  const bool keptBeside = (facts.IniBesideExists && facts.IniBesideWritable) ||
                          (facts.ResultsBesideExists && facts.ResultsBesideWritable);
  const bool perUserKnown = !facts.ConfigFolder.empty() && !facts.DataFolder.empty();
  if (!installed || keptBeside || !perUserKnown) {
    places.Ini = places.IniReadFrom = ini;
    places.ResultsFile = places.ResultsReadFrom = resultsFile;
    return places;
  }
  places.PerUser = true;
  // Fixed names: the folders already say which game, and a renamed or second
  // installed copy finds the same history.
  places.Ini = facts.ConfigFolder / "lumo.ini";
  places.ResultsFile = facts.DataFolder / "lumo.rnk";
  // Until the player's own files exist, the ones beside the executable are the
  // starting point, so a history kept there moves along at the first save.
  places.IniReadFrom = !facts.PerUserIniExists && facts.IniBesideReadable ? ini : places.Ini;
  places.ResultsReadFrom = !facts.PerUserResultsExists && facts.ResultsBesideReadable ? resultsFile : places.ResultsFile;
  return places;
}

TPlaceFacts GatherPlaceFacts(const TPath& exePath) {
  TPlaceFacts facts;
  std::error_code ec;
  const TPath ini = BesideFile(exePath, ".ini"), resultsFile = BesideFile(exePath, ".rnk");
  facts.CanWriteExeFolder = CanWriteFolder(exePath.parent_path());
  facts.IniBesideExists = std::filesystem::exists(ini, ec);
  facts.IniBesideWritable = CanWriteFile(ini);
  facts.IniBesideReadable = CanReadFile(ini);
  facts.ResultsBesideExists = std::filesystem::exists(resultsFile, ec);
  facts.ResultsBesideWritable = CanWriteFile(resultsFile);
  facts.ResultsBesideReadable = CanReadFile(resultsFile);
  facts.ConfigFolder = UserConfigFolder();
  facts.DataFolder = UserDataFolder();
  facts.PerUserIniExists = !facts.ConfigFolder.empty() && std::filesystem::exists(facts.ConfigFolder / "lumo.ini", ec);
  facts.PerUserResultsExists = !facts.DataFolder.empty() && std::filesystem::exists(facts.DataFolder / "lumo.rnk", ec);
  return facts;
}

TFilePlaces FindFilePlaces(const TPath& exePath) { return ChooseFilePlaces(exePath, GatherPlaceFacts(exePath)); }

TFilePaths FilePathsFor(const TPath& exePath) {
  return {BesideFile(exePath, ".ini"), BesideFile(exePath, ".rnk")};
}
