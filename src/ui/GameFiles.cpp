#include "GameFiles.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <new>
#include <optional>

#include "Common.h"
#include "ResultsSave.h"
#include "SaveReport.h"
#include "Services.h"

TFilePlaces GameFilePlaces;

QString PathText(const TPath& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

namespace {

using TKind = TSaveFailure::TKind;

// This run's recovery file, once a win needed one.
TRecoveryState GameRecovery;

std::string Shown(const TPath& path) { return PathText(path).toStdString(); }

TResultsFiles ResultsFiles(const QDateTime& now) {
  return {RankFileName, GameFilePlaces.RankReadFrom, UserDataFolder(),
          now.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString()};
}

void MakeResultsFolder() {
  try {
    CreateFolders(RankFileName.parent_path());
  } catch (const EFileError&) {
    // The save fails on the same folder and says why.
  }
}

// What a save of the results lost or moved; nothing when the save lost
// nothing (also a failed rewrite of a file that already holds every row).
void NoteResults(const TResultsSaveOutcome& outcome, std::vector<TSaveFailure>& failures, TRecoveryNote& recovery) {
  if (outcome.Status == TResultsSaveOutcome::TStatus::Saved || !outcome.HadChanges) return;
  if (!outcome.ClearNotWritten && outcome.Recovery.empty() && outcome.LostRows.empty()) return;
  const std::string reason = FileErrorText(outcome.Error);
  failures.push_back({TKind::ResultsFile, Shown(outcome.File), outcome.LockFailed ? LockFailureText(reason) : reason,
                      outcome.Status == TResultsSaveOutcome::TStatus::NotRead});
  if (!outcome.Recovery.empty()) {
    recovery.File = Shown(outcome.Recovery);
    recovery.Reason = FileErrorText(outcome.RecoveryError);
    recovery.Rows = outcome.LostRows;
  }
}

QString Report(const std::vector<TSaveFailure>& failures, const TRecoveryNote& recovery) {
  return QString::fromStdString(SaveFailureText(failures, recovery));
}

void SaveSettings(std::vector<TSaveFailure>& failures) {
  // A settings file that exists but could not be read is not replaced by
  // defaults: what it holds is the player's.
  if (Settings->LoadStatus() == TReadStatus::Failed) {
    failures.push_back({TKind::SettingsFile, Shown(IniFileName), FileErrorText(Settings->LoadError()), true});
    return;
  }
  try {
    Settings->WriteInteger("Field", "Width", FieldSize.X);
    Settings->WriteInteger("Field", "Height", FieldSize.Y);
    Settings->WriteInteger("Pattern", "Type", PatternType);
    CreateFolders(IniFileName.parent_path());
    // Under the results' lock: a killed save's temporary settings file is
    // tidied only while no other copy can be writing one.
    std::optional<TSaveLock> lock;
    try {
      lock.emplace(LockFileOf(RankFileName));
      RemoveStaleTemporaries(IniFileName);
    } catch (const EFileError&) {
      // The settings are saved all the same; the tidying waits for a later run.
    }
    Settings->UpdateFile();
  } catch (const EFileError& e) {
    failures.push_back({TKind::SettingsFile, Shown(e.Path()), FileErrorText(e.Error()), false});
  }
}

}  // namespace

void OpenGameFiles(const TPath& exePath) {
  // Built now, while memory is plenty: the one thing said when it runs out.
  OutOfMemoryText();
  GameFilePlaces = FindFilePlaces(exePath);
  IniFileName = GameFilePlaces.Ini;
  RankFileName = GameFilePlaces.Rank;
  Settings = std::make_unique<TMemIniFile>(IniFileName);
  if (GameFilePlaces.IniReadFrom != IniFileName && Settings->LoadStatus() == TReadStatus::Missing) {
    TReadResult start = ReadWholeFile(GameFilePlaces.IniReadFrom);
    if (start.Status == TReadStatus::Read) Settings->SetText(std::move(start.Content));
  }
  Records = std::make_unique<Results>();
  GameRecovery = {};
}

void LoadGameResults() {
  Records->Clear();
  Records->LoadFromFile(GameFilePlaces.RankReadFrom);
}

QString SaveGameWin(const QDateTime& now) {
  try {
    if (!Records) return {};
    MakeResultsFolder();
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    NoteResults(SaveWins(*Records, ResultsFiles(now), GameRecovery), failures, recovery);
    return Report(failures, recovery);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString ClearGameResults(const QDateTime& now) {
  if (!Records) return {};
  try {
    Records->Clear();
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    NoteResults(SaveResults(*Records, ResultsFiles(now), GameRecovery), failures, recovery);
    return Report(failures, recovery);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString SaveGameFiles(const QDateTime& now) {
  try {
    std::vector<TSaveFailure> failures, results;
    TRecoveryNote recovery;
    // The results first: they are what a player cannot make again. The box
    // still names the settings first, as it always did.
    if (Records) {
      MakeResultsFolder();
      NoteResults(SaveResults(*Records, ResultsFiles(now), GameRecovery), results, recovery);
    }
    if (Settings) SaveSettings(failures);
    failures.insert(failures.end(), results.begin(), results.end());
    return Report(failures, recovery);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString CloseGameFiles(const QDateTime& now) {
  QString report = SaveGameFiles(now);
  Settings.reset();
  Records.reset();
  return report;
}

QString OutOfMemoryReport() { return QString::fromStdString(OutOfMemoryText()); }

void TellSaveReport(const QString& report, bool unattended) {
  if (report.isEmpty()) return;
  try {
    if (unattended) {
      QString text = report;
      std::fprintf(stderr, "%s\n", text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8().constData());
      std::fflush(stderr);
    } else {
      Services().Warn(report);
    }
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s\n", OutOfMemoryText().c_str());
  }
}
