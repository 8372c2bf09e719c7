// The one message the game gives at close when a file could not be saved.
#pragma once

#include <string>
#include <vector>

// One file the close could not save. Texts are UTF-8; the path is already
// turned into text for showing, the reason is Japanese (FileErrorText).
struct TSaveFailure {
  enum class TKind { SettingsFile, ResultsFile };
  TKind Kind = TKind::ResultsFile;
  std::string File;
  std::string Reason;
  // The file was left alone because it could not be read whole; otherwise
  // writing it failed.
  bool Unread = false;
};

// Where the wins of a failed results save went.
struct TRecoveryNote {
  std::string File;    // empty: there were no wins to keep
  std::string Reason;  // empty: the file holds them; else why it could not be written
  // Their lines (each ended): the rows this save put into File, or, when no
  // file holds them, the rows for the player to copy.
  std::string Rows;
};

// What a results save has to tell besides a failure.
struct TResultsNote {
  // The rows are in the results file `File`, but its flush to the disk
  // failed for this reason: their surviving a power cut is not certain.
  std::string File;
  std::string SyncReason;
  // Rows moved back from this run's recovery file, and that file.
  int BroughtHome = 0;
  std::string BroughtHomeFrom;
};

// A recovery file that still holds wins when a close is done.
struct TAsideNote {
  std::string File;
  // Its rows (each ended), when the game will bring them home; empty for a
  // file the player changed, which the game leaves to the player.
  std::string Rows;
  bool Players = false;
};

// The Japanese text telling where wins are still aside; empty for none.
std::string AsideText(const std::vector<TAsideNote>& aside);

// The Japanese text of a note; empty when there is nothing to tell.
std::string ResultsNoteText(const TResultsNote& note);

// The Japanese text naming each file that failed and why, then where the wins
// went; empty when nothing failed. Lines end with CR LF, as the game's boxes do.
std::string SaveFailureText(const std::vector<TSaveFailure>& failures, const TRecoveryNote& recovery);

// The reason of a save whose lock could not be had, from the lock's own reason.
std::string LockFailureText(const std::string& reason);

// What the game says when memory ran out while saving, and nothing more could
// be said: a text built beforehand, so that telling it needs no memory.
const std::string& OutOfMemoryText();
