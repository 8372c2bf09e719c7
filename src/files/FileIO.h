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
#include <string_view>
#include <utility>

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
  UntrustedFolder,  // a root run: a folder of a third user on the way to the player's files
  IsExecutable,
  InUse,
  OutOfMemory,
  NotFolder,        // a file stands where a folder must be
  UnsafeInPlace,    // only an in-place rewrite was possible, and a kill during it could lose rows
  NoFreeName,       // every name a new file may take is taken
  TooLarge,         // larger than any file the game writes (LargestFile): refused, left as it is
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

// Which file a path led to: a file replaced by a rename gets another id, a
// file changed in place keeps its id.
struct TFileId {
  std::uint64_t Device = 0;
  std::uint64_t Index = 0;
  friend bool operator==(const TFileId&, const TFileId&) = default;
};

enum class TReadStatus { Read, Missing, Failed };
struct TReadResult {
  TReadStatus Status = TReadStatus::Missing;
  TFileError Error = TFileError::None;  // why, when Failed
  std::string Content;                  // every byte, when Read
  TFileId Id;                           // when Read
};

// No history of real wins comes near this size (a row is some 25 bytes, so
// ten million wins fit in a tenth of it). A file whose apparent size is
// beyond it (a sparse file planted in a shared history, a mistake) is never
// read into memory, appended to or rewritten.
inline constexpr std::uint64_t LargestFile = std::uint64_t{256} << 20;

// Reads every byte. Missing = no such file (or no such folder on the way);
// Failed = it exists but could not be read whole (permissions, I/O error, not a
// regular file, out of memory, or larger than LargestFile: TooLarge, found
// before any memory is taken). A named pipe is never opened. Never throws.
TReadResult ReadWholeFile(const TPath& path);

// How much of a file ReadFileInPieces holds at a time unless told otherwise.
inline constexpr std::size_t ReadPieceSize = std::size_t{1} << 20;

// Reads the file as ReadWholeFile does (the same opening, refusals and
// statuses; TooLarge still by the apparent size, before a byte is read) but
// hands its bytes to `piece` in file order, at most `pieceSize` (> 0) at a
// time, and keeps none: memory stays at one piece whatever the file's size.
// `opened` learns the file's id first, once the file is open and passes the
// checks (never for a file that is Missing or refused). Content stays empty.
// Where a read fails part way, the pieces before it have been handed over
// and the status is Failed. Throws only what `opened` or `piece` throws,
// which ends the reading.
TReadResult ReadFileInPieces(const TPath& path, const std::function<void(const TFileId&)>& opened,
                             const std::function<void(std::string_view)>& piece, std::size_t pieceSize = ReadPieceSize);

// Whether WriteFileAtomic may rewrite a file in place when no temporary file
// can stand beside it. A kill during such a rewrite leaves old and new bytes
// mixed; Refuse throws UnsafeInPlace instead, for a caller that has a safer way.
enum class TInPlace { Rewrite, Refuse };

// Replaces the file with `content`, crash-safe: temporary file in the same
// folder (`.<name>.tmp-XXXXXX`), flushed, renamed over the old file, folder
// synced. When the folder refuses a temporary file, or the old owner cannot be
// kept, but the file itself is writable, rewrites the file in place (see TInPlace). Keeps mode, and owner/group when the
// process may set them (root). Follows a symlink only when the link belongs to
// the player or root and lies in a folder of theirs, writing its target
// (created if its folder exists); otherwise UntrustedLink. On POSIX every part
// of the path is held as it is walked, under the same rule (FolderWalk.h). Refuses folders, devices/pipes, read-only files and
// the running executable. Throws EFileError; the old file is then whole.
// Returns the id of the file that now holds `content`.
TFileId WriteFileAtomic(const TPath& path, const std::string& content, TInPlace inPlace = TInPlace::Rewrite);

// What an append did. Once the bytes are written they are in the file: a
// flush that fails after that (SyncError) leaves them there, and only their
// surviving a power cut is uncertain.
struct TAppendResult {
  TFileId Id;                               // the file that took them
  std::uint64_t Offset = 0;                 // where `lines` begin in it
  TFileError SyncError = TFileError::None;  // the flush to the disk failed
};

// Whether an append ends the file's last line first when it lacks its end.
enum class TLastLine { End, Continue };

// Bytes of ours that a write cut short left in a file, where cutting them off
// failed too (EIO): they begin a line no reader must take as a row. The save
// that wrote them remembers them, and the next save takes them off or fences
// them (SettleFragment) before it adds anything.
struct TFragment {
  TPath File;          // the file written (links followed)
  TFileId Id;          // which file that was
  std::uint64_t Offset = 0;
  std::string Bytes;   // what was written there
};

// An append whose write failed part way and whose cut-off failed as well:
// Fragment() names what stayed. Otherwise as EFileError.
class EWriteCutShort : public EFileError {
public:
  EWriteCutShort(TPath path, TFileError error, TFragment fragment, std::string detail = {});
  const TFragment& Fragment() const { return fragment_; }

private:
  TFragment fragment_;
};

// Adds `lines` (whole lines, each ended) at the end of the file in one write
// and flushes it to the disk; a missing file is created. A last line without
// its end gets CR LF first (unless `lastLine` is Continue), so no row runs
// into another; where the file cannot be read to tell, a CR LF goes first
// anyway (an empty line, which readers skip). Refuses what WriteFileAtomic
// refuses. Throws EFileError when nothing was added: a write that fails part
// way (a full disk, a file-size limit) is cut off again, so the file ends
// where it ended; where that cut-off fails too, EWriteCutShort.
TAppendResult AppendToFile(const TPath& path, const std::string& lines, TLastLine lastLine = TLastLine::End);

// The line end that makes any fragment of a row a line of seven fields or
// more, which no reader takes as a row (a row has five commas, a fragment
// of one at most five).
inline constexpr const char* FragmentFence = ",,,,,,\r\n";

// Makes a fragment harmless, under the save lock, before anything else is
// added to its file: cut off where it still ends the file; fenced
// (FragmentFence) where the cut-off fails again; taken out by a rewrite where
// another writer has added after it. Nothing is done where the file is gone,
// was replaced, or no longer holds the fragment's bytes at its place. Throws
// EFileError while the fragment stays a risk; the caller then adds nothing.
void SettleFragment(const TFragment& fragment);

// The file a save of `path` writes: the player's own links followed, as
// WriteFileAtomic follows them. Throws EFileError (UntrustedLink).
TPath ResolvedPath(const TPath& path);

// The save lock's file of the results file `rank`: beside the file the rows
// go to, after the player's links are followed, so that two paths that reach
// one file meet at one lock (`<target>.lock`).
TPath LockFileOf(const TPath& resultsFile);

// Removes the file at `path` (never a folder), reached as every save reaches
// its file; the player's link as the last part is removed, not its target. A
// missing file counts as removed. Never throws.
bool RemoveFile(const TPath& path);

// Empties the existing file in place and flushes it. Refuses what
// WriteFileAtomic refuses. Throws EFileError.
void EmptyFile(const TPath& path);

// Makes a new file in `folder` with `content`, flushed, never replacing one:
// tries name(1), name(2), ... up to name(limit), moving on only while the name
// is taken. Any other failure ends the attempt with its reason; NoFreeName when
// every name is taken. Returns the file's path. Throws EFileError.
TPath CreateNewFile(const TPath& folder, const std::function<std::string(int n)>& name, const std::string& content,
                    int limit = 1000);

// A file this run made or took, held for as long as the object lives: a
// write lock no other run can take meanwhile (an open-file-description lock
// on POSIX, a locked byte far past the end on Windows), so another run can
// tell a live copy's file from one whose run has ended. The lock goes with the
// object (or Release), and with the process, however it ends.
class THeldFile {
public:
  THeldFile() = default;
  ~THeldFile();
  THeldFile(THeldFile&& other) noexcept;
  THeldFile& operator=(THeldFile&& other) noexcept;
  THeldFile(const THeldFile&) = delete;
  THeldFile& operator=(const THeldFile&) = delete;

  bool Holds() const { return handle_ != -1; }
  const TPath& Path() const { return path_; }
  // Every byte, read through the held handle. Never throws.
  TReadResult Read() const;
  // Adds `text` at the end and flushes it; a write that fails part way is
  // cut off again. Throws EFileError.
  void Append(const std::string& text);
  // Removes the file by its name, then lets go of it; false when the name
  // could not be removed (the file then stays, no longer held).
  bool Remove();
  // Lets go of the file; it stays.
  void Release();

  // The existing regular file `file`, held, or nothing held when another
  // live run holds it (or it cannot be opened for writing: then it is not
  // this run's to take either). Never throws.
  static THeldFile Take(const TPath& file);

private:
  friend THeldFile CreateHeldFile(const TPath&, const std::function<std::string(int)>&, int);
  THeldFile(TPath path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}
  TPath path_;
  std::intptr_t handle_ = -1;
};

// Makes a new empty file in `folder` (private to the player) and holds it
// before anyone else can: names as CreateNewFile tries them. Throws EFileError.
THeldFile CreateHeldFile(const TPath& folder, const std::function<std::string(int n)>& name, int limit = 1000);

// Whether `folder` holds a temporary file the game names for `path`
// (IsTemporaryFor), dead or alive. Never throws.
bool HasTemporariesFor(const TPath& path);

// The name of the game's temporary file for `path`: `.<name>.tmp-` and six
// letters or digits. No player names a file so; only these are ever removed.
bool IsTemporaryFor(const std::string& candidate, const std::string& fileName);

// Removes temporary files this game left beside `path` (a save that was
// killed): only those IsTemporaryFor names, regular files of the player, and
// only dead ones: a live save holds a lock on its temporary file until its
// rename, and such a file stays, whichever copy's it is. Never throws.
void RemoveStaleTemporaries(const TPath& path);

// Facts the "where the files live" rule needs.
TPath ExecutablePath();                    // /proc/self/exe as bytes; empty when unknown
bool CanWriteFolder(const TPath& folder);  // could the player create a file there
bool CanWriteFile(const TPath& file);      // exists and the player may write it
bool CanReadFile(const TPath& file);       // a regular file the player may read (a pipe is never opened)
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
  // Flushes a file the game wrote (`file` names it) to the disk; false with
  // errno (POSIX) or the last error (Windows) set when it failed. Real: fsync
  // or FlushFileBuffers. Lets a test see which flushes happen, and in which
  // order with the writes, and make one fail.
  std::function<bool(std::intptr_t handle, const TPath& file)> Sync;
  // The write of an append (POSIX): returns what write(2) returns, with errno
  // set. Real: write. Lets a test cut a write short with EIO.
  std::function<long long(std::intptr_t handle, const char* data, std::size_t size)> AppendWrite;
  // A read of ReadFileInPieces (POSIX): returns what read(2) returns, with
  // errno set. Real: read. Lets a test fail a read part way through a file.
  std::function<long long(std::intptr_t handle, char* data, std::size_t size)> PieceRead;
  // Cuts `file` back to `size` (the cut-off after a failed write, and a
  // fragment's at the next save); false with errno set. Real: ftruncate.
  std::function<bool(const TPath& file, std::uint64_t size)> Truncate;
};
TFileHooks& FileHooks();
void ResetFileHooks();

// How long a save waits for another copy's lock. The window waits while a
// save runs, so the wait is short; a save that cannot have the lock in time
// keeps its wins in a recovery file and brings them home later.
inline constexpr std::chrono::milliseconds SaveLockWait{50};

// Advisory save lock on a lock file (LockFileOf), held only around a save.
// Waits up to `timeout`; throws EFileError if it cannot be had, with the
// folder as the path when the lock file's folder does not exist. A write
// lock, which needs the lock file open for writing: a user who may not write
// the player's files cannot take it and stall the game. Never the file a save
// renames over, which would leave the next copy a lock on a new file; only
// where the lock file cannot be made (a folder that takes no new file) is the
// results file itself locked (`fallback`), which no save then renames.
//
// The lock file also holds the results file's generation: a number every save
// that rewrites the results file (rather than adding to its end) changes, so
// a copy can tell the file it knows from one with the same bytes written anew.
// Where the results file itself is locked, it carries the generation (an
// extended attribute, where the file system has them).
class TSaveLock {
public:
  explicit TSaveLock(const TPath& lockFile, std::chrono::milliseconds timeout = SaveLockWait,
                     const TPath& fallback = {});
  ~TSaveLock();
  TSaveLock(const TSaveLock&) = delete;
  TSaveLock& operator=(const TSaveLock&) = delete;

  std::uint64_t Generation() const;
  // A new generation, after the results file was rewritten.
  void NewGeneration();

private:
  std::intptr_t handle_;  // fd or HANDLE of the locked file; -1 when none
  bool onLockFile_ = true;
};

// The generation the lock file holds (without a lock file, the results file
// `<lockFile minus .lock>`), read without the lock (at start-up); 0 when none.
std::uint64_t ReadGeneration(const TPath& lockFile);
