// The game's one way to the file system: whole-file reads, crash-safe whole-file
// writes, the save lock, and the facts that decide where the two files live.
// Paths are kept as the system gives them (bytes on POSIX, UTF-16 on Windows)
// and never pass through a locale; only the windows turn them into text, and
// only to show them.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

using TPath = std::filesystem::path;

// Why a file operation failed; the window turns it into Japanese with FileErrorText.
enum class TFileError {
  None,
  NotFound,
  AccessDenied,
  ReadOnly,
  ReadOnlyFileSystem,
  NoSpace,
  IsFolder,
  NotRegularFile,
  UntrustedLink,
  IsExecutable,
  InUse,
  OutOfMemory,
  NotFolder,        // a file stands where a folder must be
  UnsafeInPlace,    // only an in-place rewrite was possible, and a kill during it could lose rows
  NoFreeName,       // every name a new file may take is taken
  Other
};

// The reason in Japanese, UTF-8, without a final full stop; "" for None.
std::string FileErrorText(TFileError error);

// A file operation that failed. what() is Japanese and names the file.
class EFileError : public std::runtime_error {
public:
  // `detail` is the system's own words, added only to an error of kind Other.
  EFileError(TPath path, TFileError error, std::string detail = {});
  const TPath& Path() const { return path_; }
  TFileError Error() const { return error_; }

private:
  TPath path_;
  TFileError error_;
};

enum class TReadStatus { Read, Missing, Failed };
struct TReadResult {
  TReadStatus Status = TReadStatus::Missing;
  TFileError Error = TFileError::None;  // why, when Failed
  std::string Content;                  // every byte, when Read
};

// Reads every byte. Missing = no such file (or no such folder on the way);
// Failed = it exists but could not be read whole (permissions, I/O error, not a
// regular file, out of memory). A named pipe is never opened. Never throws.
TReadResult ReadWholeFile(const TPath& path);

// Whether WriteFileAtomic may rewrite a file in place when no temporary file
// can stand beside it. A kill during such a rewrite leaves old and new bytes
// mixed; Refuse throws UnsafeInPlace instead, for a caller that has a safer way.
enum class TInPlace { Rewrite, Refuse };

// Replaces the file with `content`, crash-safe: temporary file in the same
// folder (`.<name>.tmp-XXXXXX`), flushed, renamed over the old file, folder
// synced. When the folder refuses a temporary file, or the old owner cannot be
// kept, but the file itself is writable, rewrites the file in place (see TInPlace). Keeps mode, and owner/group when the
// process may set them (root). Follows a symlink only when the link belongs to
// the player or root, writing its target (created if its folder exists);
// otherwise UntrustedLink. Refuses folders, devices/pipes, read-only files and
// the running executable. Throws EFileError; the old file is then whole.
void WriteFileAtomic(const TPath& path, const std::string& content, TInPlace inPlace = TInPlace::Rewrite);

// Adds `lines` (whole lines, each ended) at the end of the file in one write
// and flushes it to the disk; a missing file is created. A last line without
// its end gets CR LF first, so no row runs into another; where the file cannot
// be read to tell, a CR LF goes first anyway (an empty line, which readers
// skip). Refuses what WriteFileAtomic refuses. Throws EFileError.
void AppendToFile(const TPath& path, const std::string& lines);

// Empties the existing file in place and flushes it. Refuses what
// WriteFileAtomic refuses. Throws EFileError.
void EmptyFile(const TPath& path);

// Makes a new file in `folder` with `content`, flushed, never replacing one:
// tries name(1), name(2), ... up to name(limit), moving on only while the name
// is taken. Any other failure ends the attempt with its reason; NoFreeName when
// every name is taken. Returns the file's path. Throws EFileError.
TPath CreateNewFile(const TPath& folder, const std::function<std::string(int n)>& name, const std::string& content,
                    int limit = 1000);

// The name of the game's temporary file for `path`: `.<name>.tmp-` and six
// letters or digits. No player names a file so; only these are ever removed.
bool IsTemporaryFor(const std::string& candidate, const std::string& fileName);

// Removes temporary files this game left beside `path` (a save that was
// killed): only those IsTemporaryFor names, regular files of the player. Call
// it under the save lock, or another window's save in progress may lose its
// temporary file. Never throws.
void RemoveStaleTemporaries(const TPath& path);

// Facts the "where the files live" rule needs.
TPath ExecutablePath();                    // /proc/self/exe as bytes; empty when unknown
bool CanWriteFolder(const TPath& folder);  // could the player create a file there
bool CanWriteFile(const TPath& file);      // exists and the player may write it
TPath UserConfigFolder();                  // $XDG_CONFIG_HOME/lumo (default ~/.config/lumo)
TPath UserDataFolder();                    // $XDG_DATA_HOME/lumo (default ~/.local/share/lumo)
// mkdir -p; throws EFileError. Each folder it makes inside another user's
// folder goes to that user (a root run with the player's HOME).
void CreateFolders(const TPath& folder);

// The owner a replaced file must keep (POSIX user and group ids).
struct TFileOwner {
  std::uint32_t User = 0;
  std::uint32_t Group = 0;
};

// Test seam for the checks that depend on who runs the game. An empty function
// means the real check. Tests set what they need and call ResetFileHooks().
struct TFileHooks {
  // Could the player write here (a folder: create files in it)? Real: access(W_OK).
  std::function<bool(const TPath&)> CanWrite;
  // The player: the user a followed symlink must belong to (besides root), and
  // whose new files in another user's folder go to that user. Real: geteuid().
  std::function<std::uint32_t()> PlayerId;
  // Hands the new file (an open descriptor) to the old file's owner; false when
  // the process may not. Real: fchown.
  std::function<bool(std::intptr_t handle, TFileOwner owner)> SetOwner;
};
TFileHooks& FileHooks();
void ResetFileHooks();

// Advisory save lock on a lock file (e.g. `lumo.rnk.lock` beside the results
// file), held only around a save. Blocks up to `timeout`; throws EFileError if it
// cannot be had. On POSIX the folder that holds the lock file is locked as
// well, after it: a copy that cannot open the lock file (another user's, or a
// folder that refuses new files) still meets the others there. Never the file
// a save renames over, which would leave the next copy a lock on a new file.
class TSaveLock {
public:
  explicit TSaveLock(const TPath& lockFile, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  ~TSaveLock();
  TSaveLock(const TSaveLock&) = delete;
  TSaveLock& operator=(const TSaveLock&) = delete;

private:
  std::intptr_t handle_;       // fd or HANDLE of the lock file; -1 when none
  std::intptr_t folder_ = -1;  // fd of its folder (POSIX); -1 when none
};
