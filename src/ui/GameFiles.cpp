#include "GameFiles.h"

#include <QCoreApplication>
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
  return {places.ResultsFile, places.ResultsReadFrom, UserDataFolder(),
          now.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString()};
}

void MakeResultsFolder(const TPath& resultsFileName) {
  try {
    CreateFolders(resultsFileName.parent_path());
  } catch (const EFileError&) {
    // The save fails on the same folder and says why.
  }
}

// What a save of the results lost or moved; nothing when the save lost
// nothing (also a failed rewrite of a file that already holds every row).
void NoteResults(const TResultsSaveOutcome& outcome, std::vector<TSaveFailure>& failures, TRecoveryNote& recovery,
                 TResultsNote& note) {
  // Said also when the save went well: rows that came back from a recovery
  // file, and rows written whose flush failed.
  if (outcome.BroughtHome > 0) {
    note.BroughtHome += outcome.BroughtHome;
    for (const TPath& file : outcome.BroughtHomeFiles) {
      note.BroughtHomeFrom += (note.BroughtHomeFrom.empty() ? "" : "\r\n") + Shown(file);
    }
    if (note.BroughtHomeFrom.empty()) note.BroughtHomeFrom = Shown(outcome.BroughtHomeFrom);
  }
  if (outcome.SyncError != TFileError::None) {
    note.File = Shown(outcome.File);
    note.SyncReason = FileErrorText(outcome.SyncError);
  }
  if (outcome.Status == TResultsSaveOutcome::TStatus::Saved || !outcome.HadChanges) return;
  if (!outcome.ClearNotWritten && outcome.Recovery.empty() && outcome.LostRows.empty()) return;
  const std::string reason = FileErrorText(outcome.Error);
  failures.push_back({TKind::ResultsFile, Shown(outcome.File), outcome.LockFailed ? LockFailureText(reason) : reason,
                      outcome.Status == TResultsSaveOutcome::TStatus::NotRead});
  if (!outcome.Recovery.empty()) {
    recovery.File = Shown(outcome.Recovery);
    recovery.Reason = FileErrorText(outcome.RecoveryError);
    recovery.Rows = recovery.Reason.empty() ? outcome.RecoveredRows : outcome.LostRows;
  }
}

QString Report(const std::vector<TSaveFailure>& failures, const TRecoveryNote& recovery, const TResultsNote& note,
               const std::vector<TAsideNote>& aside = {}) {
  std::string text = SaveFailureText(failures, recovery);
  for (const std::string& more : {ResultsNoteText(note), AsideText(aside)}) {
    if (!more.empty()) text += (text.empty() ? "" : "\r\n\r\n") + more;
  }
  return QString::fromStdString(text);
}

// The wins still aside once the close's save is done, and where. This run's
// own file is told once: where this save's failure already names it, with
// every row it holds.
std::vector<TAsideNote> AsideNotes(const std::vector<TAsideFile>& files, const TRecoveryState& own,
                                   TRecoveryNote& recovery) {
  std::vector<TAsideNote> notes;
  for (const TAsideFile& file : files) {
    const std::string shown = Shown(file.File);
    if (file.File == own.File && recovery.File == shown && recovery.Reason.empty()) {
      recovery.Rows = own.Written;
      continue;
    }
    notes.push_back({shown, file.Rows, file.Kind == TAsideFile::TKind::Players});
  }
  return notes;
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
    // Only where there is one to tidy: a close with nothing else to do
    // takes no lock and makes no lock file.
    std::optional<TSaveLock> lock;
    if (HasTemporariesFor(places.Ini)) {
      try {
        lock.emplace(LockFileOf(places.ResultsFile));
        RemoveStaleTemporaries(places.Ini);
      } catch (const EFileError&) {
        // The settings are saved all the same; the tidying waits for a later run.
      }
    }
    settings.UpdateFile();
  } catch (const EFileError& e) {
    failures.push_back({TKind::SettingsFile, Shown(e.Path()), FileErrorText(e.Error()), false});
  }
}

}  // namespace

GameFiles::GameFiles() : results_(std::make_unique<Results>()) {}

GameFiles::GameFiles(const TPath& exePath) {
  // Built now, while memory is plenty: the one thing said when it runs out.
  OutOfMemoryText();
  places_ = FindFilePlaces(exePath);
  settings_ = std::make_unique<TMemIniFile>(places_.Ini);
  if (places_.IniReadFrom != places_.Ini && settings_->LoadStatus() == TReadStatus::Missing) {
    TReadResult start = ReadWholeFile(places_.IniReadFrom);
    if (start.Status == TReadStatus::Read) settings_->SetText(std::move(start.Content));
  }
  results_ = std::make_unique<Results>();
}

GameFiles::GameFiles(GameFiles&&) noexcept = default;
GameFiles& GameFiles::operator=(GameFiles&&) noexcept = default;
GameFiles::~GameFiles() = default;

QString GameFiles::LoadResults() {
  QString report;
  try {
    // Wins other runs left aside come home first, so the list shows them.
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    TResultsNote note;
    NoteResults(BringHomeAside(ResultsFiles(places_, QDateTime::currentDateTime()), recovery_), failures, recovery,
                note);
    report = Report({}, recovery, note);
  } catch (const std::bad_alloc&) {
    report = OutOfMemoryReport();
  }
  results_->Clear();
  results_->LoadFromFile(places_.ResultsReadFrom);
  return report;
}

QString GameFiles::SaveWin(const QDateTime& now) {
  try {
    if (!results_) return {};
    MakeResultsFolder(places_.ResultsFile);
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    TResultsNote note;
    NoteResults(SaveWins(*results_, ResultsFiles(places_, now), recovery_), failures, recovery, note);
    return Report(failures, recovery, note);
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString GameFiles::ClearResults(const QDateTime& now) {
  if (!results_) return {};
  try {
    results_->Clear();
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    TResultsNote note;
    const TResultsSaveOutcome outcome = SaveResults(*results_, ResultsFiles(places_, now), recovery_);
    NoteResults(outcome, failures, recovery, note);
    return WithParagraph(Report(failures, recovery, note),
                         RowsNotClearedText(outcome.RowsNotCleared, PathText(places_.ResultsFile)));
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
}

QString WithParagraph(const QString& report, const QString& more) {
  if (more.isEmpty()) return report;
  return report.isEmpty() ? more : report + QStringLiteral("\r\n\r\n") + more;
}

QString RowsNotClearedText(const std::vector<ResultRow>& rows, const QString& resultsFile) {
  if (rows.empty()) return {};
  QString lines;
  for (const ResultRow& row : rows) {
    lines += QStringLiteral("\r\n") + QString::fromStdString(Results::TextOf(row));
  }
  //: After clearing the results list: the game could not make sure that these lines of the file
  //: (%1) are the games the list showed (another program changed the file), so it left them there.
  return QCoreApplication::translate("GameFiles",
                                     "次の成績は、一覧に表示していたものと同じだと確かめられなかったため、"
                                     "成績ファイル %1 に残してあります。次に起動したとき、一覧にまた表示されます。")
             .arg(resultsFile) +
         lines;
}

QString GameFiles::Save(const QDateTime& now, const TPoint& fieldSize, int32_t pattern) {
  try {
    std::vector<TSaveFailure> failures, results;
    TRecoveryNote recovery;
    TResultsNote note;
    // The results first: they are what a player cannot make again. The box
    // still names the settings first, as it always did.
    std::vector<TAsideNote> aside;
    QString notCleared;
    if (results_) {
      MakeResultsFolder(places_.ResultsFile);
      const TResultsFiles files = ResultsFiles(places_, now);
      const TResultsSaveOutcome outcome = SaveResults(*results_, files, recovery_);
      NoteResults(outcome, results, recovery, note);
      notCleared = RowsNotClearedText(outcome.RowsNotCleared, PathText(places_.ResultsFile));
      aside = AsideNotes(StillAside(files, recovery_), recovery_, recovery);
    }
    if (settings_) SaveSettings(*settings_, places_, fieldSize, pattern, failures);
    failures.insert(failures.end(), results.begin(), results.end());
    return WithParagraph(Report(failures, recovery, note, aside), notCleared);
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
  results_.reset();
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
