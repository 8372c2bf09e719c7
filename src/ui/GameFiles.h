// The settings and results files over a run: where they are, reading them at
// start-up, each win and clear on the disk at once, and saving both at close
// with one report of what failed.
#pragma once

#include <QDateTime>
#include <QString>

#include "FilePlaces.h"

// Where the files are, chosen when the main window is created.
extern TFilePlaces GameFilePlaces;

// Chooses the places for the executable at `exePath` (its bytes), sets
// IniFileName and RankFileName, reads Settings from its starting point and
// creates an empty Records.
void OpenGameFiles(const TPath& exePath);

// Clears Records and loads the history from its starting point.
void LoadGameResults();

// Puts the win just added to Records on the disk now: appended to the
// results file, else into this run's recovery file (stamped `now`). Returns
// the Japanese report of where it went when the results file did not take
// it, empty when it did. Never throws.
QString SaveGameWin(const QDateTime& now);

// Clears Records, as the results dialog's clear does, and takes the cleared
// rows off the results file at once. Returns the report, empty when saved.
QString ClearGameResults(const QDateTime& now);

// What a close saves, the results first, then the settings with the current
// field size and pattern; Settings and Records stay. For a session that asks
// the game to save before it ends. Returns the report, empty when all saved.
// Never throws.
QString SaveGameFiles(const QDateTime& now);

// SaveGameFiles, then frees Settings and Records. Never throws.
QString CloseGameFiles(const QDateTime& now);

// Tells the player a report: a warning box, or, for a session that is ending
// (`unattended`), the error output, so nothing waits on a box nobody
// answers. Nothing for an empty report.
void TellSaveReport(const QString& report, bool unattended);

// What the player is told when memory ran out while saving.
QString OutOfMemoryReport();

// A path as text to show; the bytes as the file system holds them otherwise.
QString PathText(const TPath& path);
