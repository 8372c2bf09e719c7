#include "GameFiles.h"

#include <QDateTime>
#include <QFile>

#include "Common.h"
#include "ResultsSave.h"
#include "SaveReport.h"

TFilePlaces GameFilePlaces;

QString PathText(const TPath& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

void OpenGameFiles(const TPath& exePath) {
  GameFilePlaces = FindFilePlaces(exePath);
  IniFileName = GameFilePlaces.Ini;
  RankFileName = GameFilePlaces.Rank;
  Settings = std::make_unique<TMemIniFile>(IniFileName);
  if (GameFilePlaces.IniReadFrom != IniFileName && Settings->LoadStatus() == TReadStatus::Missing) {
    TReadResult start = ReadWholeFile(GameFilePlaces.IniReadFrom);
    if (start.Status == TReadStatus::Read) Settings->SetText(std::move(start.Content));
  }
  Records = std::make_unique<TRecord>();
}

void LoadGameResults() {
  Records->Clear();
  Records->LoadFromFile(GameFilePlaces.RankReadFrom);
}

namespace {

using TKind = TSaveFailure::TKind;

std::string Shown(const TPath& path) { return PathText(path).toStdString(); }

void SaveSettings(std::vector<TSaveFailure>& failures) {
  // A settings file that exists but could not be read is not replaced by
  // defaults: what it holds is the player's.
  if (Settings->LoadStatus() == TReadStatus::Failed) {
    failures.push_back({TKind::SettingsFile, Shown(IniFileName), FileErrorText(Settings->LoadError()), true});
    return;
  }
  try {
    CreateFolders(IniFileName.parent_path());
    Settings->UpdateFile();
  } catch (const EFileError& e) {
    failures.push_back({TKind::SettingsFile, Shown(e.Path()), FileErrorText(e.Error()), false});
  }
}

void SaveRecords(const QDateTime& now, std::vector<TSaveFailure>& failures, TRecoveryNote& recovery) {
  try {
    CreateFolders(RankFileName.parent_path());
  } catch (const EFileError&) {
    // The save below fails on the same folder and says why.
  }
  const std::string stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
  const TResultsSaveOutcome outcome =
      SaveResults(*Records, RankFileName, GameFilePlaces.RankReadFrom, UserDataFolder(), stamp);
  if (outcome.Status == TResultsSaveOutcome::TStatus::Saved) return;
  failures.push_back({TKind::ResultsFile, Shown(outcome.File), FileErrorText(outcome.Error),
                      outcome.Status == TResultsSaveOutcome::TStatus::NotRead});
  if (!outcome.Recovery.empty()) {
    recovery.File = Shown(outcome.Recovery);
    recovery.Reason = FileErrorText(outcome.RecoveryError);
  }
}

}  // namespace

QString CloseGameFiles(const QDateTime& now) {
  std::vector<TSaveFailure> failures;
  TRecoveryNote recovery;
  if (Settings) {
    SaveSettings(failures);
    Settings.reset();
  }
  if (Records) {
    SaveRecords(now, failures, recovery);
    Records.reset();
  }
  return QString::fromStdString(SaveFailureText(failures, recovery));
}
