// The settings and results files over a run: where they are, reading them at
// start-up, and saving both at close with one report of what failed.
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

// Writes Settings, then saves Records as two windows may (SaveResults), with
// this window's wins in a recovery file stamped `now` when the results file
// cannot take them; frees both. Folders of the per-user places are made on
// the way. Returns the Japanese report of what failed, empty when all saved.
QString CloseGameFiles(const QDateTime& now);

// A path as text to show; the bytes as the file system holds them otherwise.
QString PathText(const TPath& path);
