// Recovery files: where wins wait that the results file could not take. They
// are the player's, not a run's: the run that makes one holds it (THeldFile)
// while it lives, and any later run of the player brings home those nobody
// holds. Beside each the game keeps a record of what it wrote there, so that
// a file the player changed is told from one of the game's, and so that a
// bring-home cut short by a kill is finished, never done twice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileIO.h"

// The name of the n-th recovery file to try (n from 1): lumo-unsaved-<stamp>.rnk,
// then with -2, -3, ... before the extension. `stamp` is the local date and
// time, e.g. 20261216-031500.
std::string RecoveryFileName(const std::string& stamp, int n);

// Whether a file name is one RecoveryFileName gives (lumo-unsaved-*.rnk).
bool IsRecoveryFileName(const std::string& name);

// What the game wrote into one recovery file: the size and digest of each
// content it may hold (two while an append is under way, so that a kill in
// the middle leaves a file the game still knows), and, while a bring-home is
// under way, where in the results file its rows begin to go (its size just
// before they are added).
struct TRecoveryRecord {
  struct TContent {
    std::uint64_t Size = 0;
    std::uint64_t Digest = 0;
    friend bool operator==(const TContent&, const TContent&) = default;
  };
  std::vector<TContent> Written;
  std::optional<std::uint64_t> HomeAt;
};

// The record's file beside `recoveryFile`: .<name>.written.
TPath RecordFileOf(const TPath& recoveryFile);
// The record of `recoveryFile`; nothing when there is none or it cannot be read.
std::optional<TRecoveryRecord> ReadRecord(const TPath& recoveryFile);
// Replaces the record, crash-safe. Throws EFileError.
void WriteRecord(const TPath& recoveryFile, const TRecoveryRecord& record);
// Removes the record; never throws.
void RemoveRecord(const TPath& recoveryFile);

// The size and digest of a content (FNV-1a, the same on every system and in
// every version of the game).
TRecoveryRecord::TContent ContentOf(std::string_view content);

// Whether `content` is the game's own, to bring home and then remove: its
// record names it exactly, and every line of it is a row as the game writes
// one (the line the row reads as, written again, is the same bytes, with CR
// LF). Any other content is the player's: the player edited the file, or it
// has no record (an older game's, or one a person made), and the game never
// brings it home nor removes it.
bool IsGamesOwn(std::string_view content, const std::optional<TRecoveryRecord>& record);

// A recovery file in the folder, as a run finds it without holding anything.
struct TAsideFile {
  enum class TKind {
    Held,     // a live copy holds it: that copy brings it home, or tells of it
    Games,    // nobody holds it and the game wrote it: any run may bring it home
    Players,  // nobody holds it and the player changed it: left to the player
  };
  TPath File;
  TKind Kind = TKind::Held;
  std::string Rows;  // its content, when Games
};

// The recovery files in `folder` besides `own` (this run's, which it knows
// better), each looked at for a moment; an empty one nobody holds is none
// (a run killed just after making it; removed once it is a minute old, with
// records whose file is gone). Never throws.
std::vector<TAsideFile> AsideFiles(const TPath& folder, const TPath& own);
