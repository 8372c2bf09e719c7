#include "GameFiles.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <new>
#include <optional>

#include "ResultsSave.h"
#include "SaveReport.h"
#include "Services.h"

QString PathText(const TPath& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

namespace {

using TKind = TSaveFailure::TKind;

std::string Shown(const TPath& path) { return PathText(path).toStdString(); }

TResultsFiles ResultsFiles(const TFilePlaces& places, const QDateTime& now) {
  return {places.Rank, places.RankReadFrom, UserDataFolder(),
          now.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString()};
}

void MakeResultsFolder(const TPath& rankFileName) {
  try {
    CreateFolders(rankFileName.parent_path());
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

void SaveSettings(TMemIniFile& settings, const TFilePlaces& places, const TPoint& fieldSize, int32_t pattern,
                  std::vector<TSaveFailure>& failures) {
  // A settings file that exists but could not be read is not replaced by
  // defaults: what it holds is the player's.
  if (settings.LoadStatus() == TReadStatus::Failed) {
    failures.push_back({TKind::SettingsFile, Shown(places.Ini), FileErrorText(settings.LoadError()), true});
    return;
  }
  try {
    settings.WriteInteger("Field", "Width", fieldSize.X);
    settings.WriteInteger("Field", "Height", fieldSize.Y);
    settings.WriteInteger("Pattern", "Type", pattern);
    CreateFolders(places.Ini.parent_path());
    // Under the results' lock: a killed save's temporary settings file is
    // tidied only while no other copy can be writing one.
    std::optional<TSaveLock> lock;
    try {
      lock.emplace(LockFileOf(places.Rank));
      RemoveStaleTemporaries(places.Ini);
    } catch (const EFileError&) {
      // The settings are saved all the same; the tidying waits for a later run.
    }
    settings.UpdateFile();
  } catch (const EFileError& e) {
    failures.push_back({TKind::SettingsFile, Shown(e.Path()), FileErrorText(e.Error()), false});
  }
}

}  // namespace

GameFiles::GameFiles() : records_(std::make_unique<Results>()) {}

GameFiles::GameFiles(const TPath& exePath) {
  // Built now, while memory is plenty: the one thing said when it runs out.
  OutOfMemoryText();
  places_ = FindFilePlaces(exePath);
  settings_ = std::make_unique<TMemIniFile>(places_.Ini);
  if (places_.IniReadFrom != places_.Ini && settings_->LoadStatus() == TReadStatus::Missing) {
    TReadResult start = ReadWholeFile(places_.IniReadFrom);
    if (start.Status == TReadStatus::Read) settings_->SetText(std::move(start.Content));
  }
  records_ = std::make_unique<Results>();
}

GameFiles::GameFiles(GameFiles&&) noexcept = default;
GameFiles& GameFiles::operator=(GameFiles&&) noexcept = default;
GameFiles::~GameFiles() = default;

void GameFiles::LoadResults() {
  records_->Clear();
  records_->LoadFromFile(places_.RankReadFrom);
}

QString GameFiles::SaveWin(const QDateTime& now) {
  try {
    if (!records_) return {};
    MakeResultsFolder(places_.Rank);
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    NoteResults(SaveWins(*records_, ResultsFiles(places_, now), recovery_), failures, recovery);
    return Report(failures, recovery);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString GameFiles::ClearResults(const QDateTime& now) {
  if (!records_) return {};
  try {
    records_->Clear();
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    NoteResults(SaveResults(*records_, ResultsFiles(places_, now), recovery_), failures, recovery);
    return Report(failures, recovery);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString GameFiles::Save(const QDateTime& now, const TPoint& fieldSize, int32_t pattern) {
  try {
    std::vector<TSaveFailure> failures, results;
    TRecoveryNote recovery;
    // The results first: they are what a player cannot make again. The box
    // still names the settings first, as it always did.
    if (records_) {
      MakeResultsFolder(places_.Rank);
      NoteResults(SaveResults(*records_, ResultsFiles(places_, now), recovery_), results, recovery);
    }
    if (settings_) SaveSettings(*settings_, places_, fieldSize, pattern, failures);
    failures.insert(failures.end(), results.begin(), results.end());
    return Report(failures, recovery);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString GameFiles::Close(const QDateTime& now, const TPoint& fieldSize, int32_t pattern) {
  QString report = Save(now, fieldSize, pattern);
  Free();
  return report;
}

void GameFiles::Free() {
  settings_.reset();
  records_.reset();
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
