// The settings and results files over a run: where they are, reading them at
// start-up, each win and clear on the disk at once, and saving both at close
// with one report of what failed.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "FilePlaces.h"
#include "IniFile.h"
#include "Point.h"
#include "Results.h"
#include "ResultsSave.h"

// The two files of one run, owned by the main window from its creation to its
// close. The settings object and the results store live until Close.
class GameFiles {
public:
  // No files at all: an empty results store and no settings; the paths are
  // empty. For windows shown without a run of the game (tests, benchmarks).
  GameFiles();
  // Chooses the places for the executable at `exePath` (its bytes), reads the
  // settings from their starting point and creates an empty results store.
  explicit GameFiles(const TPath& exePath);

  GameFiles(GameFiles&&) noexcept;
  GameFiles& operator=(GameFiles&&) noexcept;
  ~GameFiles();

  const TFilePlaces& Places() const { return places_; }
  // Where the files are written.
  const TPath& IniFileName() const { return places_.Ini; }
  const TPath& ResultsFileName() const { return places_.ResultsFile; }
  // Null once closed (and the settings also when opened without files).
  TMemIniFile* Settings() const { return settings_.get(); }
  Results* LoadedResults() const { return results_.get(); }

  // Brings home the wins that runs which have ended left aside, then clears
  // the store and loads the history from its starting point. Returns the
  // Japanese report of the wins that came home, empty when none did.
  QString LoadResults();

  // Puts the win just added to the store on the disk now: appended to the
  // results file, else into this run's recovery file (stamped `now`). Returns
  // the Japanese report of where it went when the results file did not take
  // it, empty when it did. Never throws.
  QString SaveWin(const QDateTime& now);

  // Clears the store, as the results dialog's clear does, and takes the
  // cleared rows off the results file at once. Returns the report, empty when
  // saved.
  QString ClearResults(const QDateTime& now);

  // What a close saves, the results first, then the settings with this field
  // size and pattern; the store and the settings stay. For a session that
  // asks the game to save before it ends. Returns the report, empty when all
  // saved and no win is aside (it names every recovery file still holding
  // wins that no live copy holds, and this run's own). Never throws.
  QString Save(const QDateTime& now, const TPoint& fieldSize, int32_t pattern);

  // Save, then frees the settings and the store. Never throws.
  QString Close(const QDateTime& now, const TPoint& fieldSize, int32_t pattern);

  // Frees the settings and the store without saving.
  void Free();

private:
  TFilePlaces places_;
  std::unique_ptr<TMemIniFile> settings_;
  std::unique_ptr<Results> results_;
  // This run's recovery file, once a win needed one.
  TRecoveryState recovery_;
};

// Tells the player a report: a warning box, or, for a session that is ending
// (`unattended`), the error output, so nothing waits on a box nobody
// answers. Nothing for an empty report.
void TellSaveReport(const QString& report, bool unattended);

// What a clear tells of the rows it left in the results file `resultsFile`
// because it could not prove them; empty for none.
QString RowsNotClearedText(const std::vector<ResultRow>& rows, const QString& resultsFile);

// `report` with `more` as a paragraph of its own after it; either may be empty.
QString WithParagraph(const QString& report, const QString& more);

// What the player is told when memory ran out while saving.
QString OutOfMemoryReport();

// A path as text to show; the bytes as the file system holds them otherwise.
QString PathText(const TPath& path);
