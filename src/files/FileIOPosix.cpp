// The file layer on Linux and other POSIX systems.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <new>
#include <thread>
#include <vector>
#include <algorithm>

#include "FileIO.h"
#include "FolderWalk.h"

namespace {

[[noreturn]] void Fail(const TPath& path, TFileError error) { throw EFileError(path, error); }

[[noreturn]] void FailErrno(const TPath& path, int err) {
  throw EFileError(path, ErrorFromErrno(err), std::strerror(err));
}

std::uint32_t PlayerId() { return WalkPlayerId(); }

TPath FolderOf(const TPath& file) {
  const TPath folder = file.parent_path();
  return folder.empty() ? TPath(".") : folder;
}

// Whether `st` is the running game itself: an executable named like one of
// its own files would otherwise be overwritten with the results.
bool IsRunningExecutable(const struct stat& st) {
  struct stat exe {};
  const TPath self = ExecutablePath();
  return !self.empty() && ::stat(self.c_str(), &exe) == 0 && exe.st_dev == st.st_dev && exe.st_ino == st.st_ino;
}

// Why the player may not write the existing file `file`, or None. Root passes
// every access check, so a file without any write bit counts as read-only too:
// the player made it so on purpose.
// `name` in the held folder `dir` is that file (the hook is asked by path).
TFileError WriteRefusal(const TPath& file, int dir, const std::string& name, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return TFileError::ReadOnly;
  if (const auto& hook = FileHooks().CanWrite) return hook(file) ? TFileError::None : TFileError::ReadOnly;
  if (::faccessat(dir, name.c_str(), W_OK, 0) == 0) return TFileError::None;
  return errno == EROFS ? TFileError::ReadOnlyFileSystem : TFileError::ReadOnly;
}

// A file-size limit (ulimit -f) must fail a write with EFBIG, as a full disk
// fails it, rather than kill the game with SIGXFSZ before it can cut the half
// row off again and keep the win elsewhere. Done once, before the first write.
void IgnoreFileSizeSignal() {
  static const bool ignored = [] {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
  }();
  (void)ignored;
}

// Flushes the file to the disk through the test seam when one is set.
bool SyncFile(int fd, const TPath& file) {
  if (const auto& hook = FileHooks().Sync) return hook(fd, file);
  return ::fsync(fd) == 0;
}

TFileId IdOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Writes all bytes from the file's start, retrying short writes and interrupted calls.
bool WriteAll(int fd, const std::string& content) {
  IgnoreFileSizeSignal();
  const char* data = content.data();
  std::size_t size = content.size();
  off_t offset = 0;
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    offset += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A lock on a temporary file for as long as its save lives (the descriptor's
// own, an open-file-description lock, so it conflicts with a tidy-up in this
// very process too). Taken before the first byte is written. Best effort: a
// file system without locks has only the tidy-up's other guard (below).
void HoldTemporary(int fd) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  [[maybe_unused]] const int rc = ::fcntl(fd, F_OFD_SETLK, &range);
#else
  [[maybe_unused]] const int rc = ::fcntl(fd, F_SETLK, &range);
#endif
}

// Whether a temporary file is a dead save's: no live save holds it (a read
// lock is refused while one holds its write lock), and it is not one so new
// that its save may not have taken its lock yet (empty, and made within the
// last minute: a save locks it before it writes a byte).
bool IsDeadTemporary(int dir, const char* name, const struct stat& seen) {
  TFd fd(::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  struct stat st {};
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || st.st_ino != seen.st_ino || st.st_dev != seen.st_dev) {
    return false;
  }
  if (st.st_size == 0 && std::time(nullptr) - st.st_mtime < 60) return false;
  struct flock range {};
  range.l_type = F_RDLCK;
  range.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  return ::fcntl(fd.Get(), F_OFD_SETLK, &range) == 0;
#else
  return ::fcntl(fd.Get(), F_SETLK, &range) == 0;
#endif
}

// Best effort: once the rename is done the new file is there, and a folder
// that cannot be synced (some file systems refuse) is no reason to report the
// save as failed.
void SyncFolder(int held) {
  TFd dir(OpenHeldForReading(held));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

// The entry a file operation acts on: its folder held, the player's links
// followed (FolderWalk.h). Throws what stopped the walk.
TWalk WalkToFile(const TPath& path) {
  TWalk walk = WalkPath(path, TWalkTo::File);
  if (!walk.Ok()) FailWalk(path, walk);
  return walk;
}

// Opens the file at `path` by the walk (`flags` with O_NOFOLLOW: the walk
// followed every link the rules allow). -1 with errno where it cannot be:
// ENOENT or ENOTDIR for what is missing, ELOOP for a link the rules refuse.
int OpenByWalk(const TPath& path, int flags) {
  const TWalk walk = WalkPath(path, TWalkTo::File);
  if (!walk.Ok()) {
    errno = walk.Refused != TFileError::None ? ELOOP : walk.Err;
    return -1;
  }
  return ::openat(walk.Folder.Get(), walk.Name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
}

// The status of the file at `path` as the walk reaches it; false where it
// cannot be had.
bool StatByWalk(const TPath& path, struct stat& st) {
  const TWalk walk = WalkPath(path, TWalkTo::File);
  return walk.Ok() && ::fstatat(walk.Folder.Get(), walk.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Could the player make files in the held folder `dir` (named `folder`, as
// the hook is asked)?
bool CanWriteHeld(const TPath& folder, int dir) {
  if (const auto& hook = FileHooks().CanWrite) return hook(folder);
  return ::faccessat(dir, ".", W_OK | X_OK, 0) == 0;
}

// A new file in the held folder `dir`, never replacing one: `prefix` and six
// letters or digits (as mkostemp makes them, which takes no folder).
TFd MakeTemporary(int dir, const std::string& prefix, std::string& name) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix;
    std::uint64_t bits = (std::uint64_t{random()} << 32) ^ random();
    for (int i = 0; i < 6; ++i, bits /= 62) name += Letters[bits % 62];
    TFd fd(::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return TFd();
}

// The save of the program this game follows: the same file, rewritten. Used
// only where no temporary file can stand beside it. Room for the new size is
// claimed first, so a full disk fails before a byte of the old file changes.
TFileId RewriteInPlace(const TPath& shown, const TPath& target, int dir, const std::string& name,
                       const std::string& content) {
  TFd fd(::openat(dir, name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.Get() < 0) FailErrno(shown, errno);
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) FailErrno(shown, errno);
  if (!S_ISREG(st.st_mode)) Fail(shown, TFileError::NotRegularFile);
  const auto size = static_cast<off_t>(content.size());
  if (size > st.st_size) {
    const int err = ::posix_fallocate(fd.Get(), st.st_size, size - st.st_size);
    if (err != 0 && err != EOPNOTSUPP && err != EINVAL) FailErrno(shown, err);
  }
  if (!WriteAll(fd.Get(), content)) FailErrno(shown, errno);
  if (::ftruncate(fd.Get(), size) != 0) FailErrno(shown, errno);
  if (!SyncFile(fd.Get(), target)) FailErrno(shown, errno);
  if (fd.Close() != 0) FailErrno(shown, errno);
  return IdOf(st);
}

bool SetOwner(int fd, TFileOwner owner) {
  if (const auto& hook = FileHooks().SetOwner) return hook(fd, owner);
  return ::fchown(fd, static_cast<uid_t>(owner.User), static_cast<gid_t>(owner.Group)) == 0;
}

// Gives a file or folder the process just made inside a folder (its status
// `folder`) to the folder's owner, when that is someone else: a root run with
// the player's HOME must leave the player everything it made there. Where the
// process may not (any run but root's), it stays the process's own, as it
// would anyway.
void HandOverToFolderOwner(int fd, const struct stat& folder) {
  if (folder.st_uid != PlayerId()) {
    SetOwner(fd, {static_cast<std::uint32_t>(folder.st_uid), static_cast<std::uint32_t>(folder.st_gid)});
  }
}

// The same, for a file made in the held folder `dir`.
void HandOverToHeldOwner(int fd, int dir) {
  struct stat folder {};
  if (::fstat(dir, &folder) == 0) HandOverToFolderOwner(fd, folder);
}

// What an existing file must pass before any write: a regular file, not the
// game itself, not made read-only by the player.
void CheckWritable(const TPath& shown, const TPath& target, int dir, const std::string& name, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) Fail(shown, TFileError::IsFolder);
  // Never replace a device, pipe or socket with a regular file.
  if (!S_ISREG(st.st_mode)) Fail(shown, TFileError::NotRegularFile);
  if (IsRunningExecutable(st)) Fail(shown, TFileError::IsExecutable);
  // A rename needs only the folder to be writable, so it would replace a
  // file the player has made read-only without asking. Refuse instead, as
  // any program that opens the file for writing would.
  if (const TFileError refusal = WriteRefusal(target, dir, name, st); refusal != TFileError::None) Fail(shown, refusal);
}

// A large file is read into fresh memory whose first touch costs a page fault
// per 4 KB page, which in a virtual machine is most of the time a load takes.
// Large pages cut that to one fault per 2 MB where the system allows them.
void PreferLargePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::size_t Large = 2u << 20;
  if (size < 2 * Large) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + Large - 1) & ~(Large - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(Large - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

TPath HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return {};
}

// An XDG base folder: only an absolute value of the variable counts.
TPath XdgFolder(const char* variable, const char* fallback) {
  TPath base;
  if (const char* value = std::getenv(variable); value && value[0] == '/') {
    base = value;
  } else {
    const TPath home = HomeFolder();
    if (home.empty()) return {};
    base = home / fallback;
  }
  return base / "lumo";
}

}  // namespace

namespace {

// Opens the file at `path` for reading, by the walk: the opening that every
// read of a whole file shares. Where it cannot be read, the descriptor is -1
// and `result` says why (Missing, or Failed with the reason); otherwise
// `result` holds the file's id and `st` its status.
TFd OpenForReading(const TPath& path, TReadResult& result, struct stat& st) {
  result.Status = TReadStatus::Failed;
  const TWalk walk = WalkPath(path, TWalkTo::File);
  if (walk.Refused != TFileError::None) {
    result.Error = walk.Refused;
    return TFd();
  }
  // O_NONBLOCK: a named pipe in the file's place must not hang the start-up.
  TFd fd(walk.Ok() ? ::openat(walk.Folder.Get(), walk.Name.c_str(),
                              O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW)
                   : -1);
  if (!walk.Ok()) errno = walk.Err;
  if (fd.Get() < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) {
      result.Status = TReadStatus::Missing;
    } else {
      result.Error = ErrorFromErrno(err);
    }
    return TFd();
  }
  if (::fstat(fd.Get(), &st) != 0) {
    result.Error = ErrorFromErrno(errno);
    return TFd();
  }
  if (S_ISDIR(st.st_mode)) {
    result.Error = TFileError::IsFolder;
    return TFd();
  }
  if (!S_ISREG(st.st_mode)) {
    result.Error = TFileError::NotRegularFile;
    return TFd();
  }
  result.Id = IdOf(st);
  if (static_cast<std::uint64_t>(st.st_size) > LargestFile) {
    result.Error = TFileError::TooLarge;
    return TFd();
  }
  return fd;
}

}  // namespace

TReadResult ReadWholeFile(const TPath& path) {
  TReadResult result;
  struct stat st {};
  const TFd fd = OpenForReading(path, result, st);
  if (fd.Get() < 0) return result;
  try {
    // Straight into a buffer of the file's size; a file that grows meanwhile
    // is read on to its end.
    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    PreferLargePages(content.data(), content.capacity());
    content.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    char more[4096];
    for (;;) {
      // Past the size the file had, a small buffer checks for the end, so
      // that the common case never grows (and doubles) the big one.
      const bool inside = filled < content.size();
      const ssize_t n = inside ? ::read(fd.Get(), content.data() + filled, content.size() - filled)
                               : ::read(fd.Get(), more, sizeof more);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result.Error = ErrorFromErrno(errno);
        return result;
      }
      if (!inside) content.append(more, static_cast<std::size_t>(n));
      filled += static_cast<std::size_t>(n);
    }
    content.resize(filled);
    result.Content = std::move(content);
  } catch (const std::bad_alloc&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  } catch (const std::length_error&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  }
  result.Status = TReadStatus::Read;
  return result;
}

TReadResult ReadFileInPieces(const TPath& path, const std::function<void(const TFileId&)>& opened,
                             const std::function<void(std::string_view)>& piece, std::size_t pieceSize) {
  TReadResult result;
  struct stat st {};
  const TFd fd = OpenForReading(path, result, st);
  if (fd.Get() < 0) return result;
  std::vector<char> buffer;
  try {
    buffer.resize(std::max<std::size_t>(pieceSize, 1));
  } catch (const std::bad_alloc&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  }
  opened(result.Id);
  for (;;) {
    // To the end, as ReadWholeFile reads a file that grows meanwhile.
    const auto& hook = FileHooks().PieceRead;
    const ssize_t n = hook ? static_cast<ssize_t>(hook(fd.Get(), buffer.data(), buffer.size()))
                           : ::read(fd.Get(), buffer.data(), buffer.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.Error = ErrorFromErrno(errno);
      return result;
    }
    piece(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  result.Status = TReadStatus::Read;
  return result;
}

TFileId WriteFileAtomic(const TPath& path, const std::string& content, TInPlace inPlace) {
  const TWalk walk = WalkToFile(path);
  const int dir = walk.Folder.Get();
  const TPath& target = walk.Path;
  struct stat st {};
  bool exists = ::fstatat(dir, walk.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) FailErrno(path, errno);
  if (exists) CheckWritable(path, target, dir, walk.Name, st);
  const auto inPlaceSave = [&] {
    if (inPlace == TInPlace::Refuse) Fail(path, TFileError::UnsafeInPlace);
    return RewriteInPlace(path, target, dir, walk.Name, content);
  };

  const TPath folder = walk.FolderPath();
  if (exists && !CanWriteHeld(folder, dir)) return inPlaceSave();

  // A name no player gives a file, so that tidying up never takes one of theirs.
  std::string tmpName;
  TFd fd = MakeTemporary(dir, "." + walk.Name + ".tmp-", tmpName);
  if (fd.Get() < 0) {
    const int err = errno;
    if (exists && (err == EACCES || err == EPERM)) return inPlaceSave();
    FailErrno(path, err);
  }
  const TPath tmp = folder / tmpName;
  // Held until the rename is done: a tidy-up (RemoveStaleTemporaries) takes
  // only the temporary files no live save holds.
  HoldTemporary(fd.Get());
  bool keep = false;
  struct Abandon {
    int dir;
    const std::string& tmp;
    const bool& keep;
    ~Abandon() {
      if (!keep) ::unlinkat(dir, tmp.c_str(), 0);
    }
  } abandon{dir, tmpName, keep};

  mode_t mode;
  if (exists) {
    // Root's save must leave the player's file the player's. Where the owner
    // cannot be kept (another user's 0666 file), the file is written in
    // place, which keeps it by nature.
    if (!SetOwner(fd.Get(), {static_cast<std::uint32_t>(st.st_uid), static_cast<std::uint32_t>(st.st_gid)})) {
      fd.Close();
      ::unlinkat(dir, tmpName.c_str(), 0);
      keep = true;
      return inPlaceSave();
    }
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    HandOverToHeldOwner(fd.Get(), dir);
  }
  if (::fchmod(fd.Get(), mode) != 0) FailErrno(path, errno);
  if (!WriteAll(fd.Get(), content)) FailErrno(path, errno);
  // Flushed before the rename: a power cut after it must find the new bytes
  // under the name, not an empty file.
  if (!SyncFile(fd.Get(), tmp)) FailErrno(path, errno);
  struct stat made {};
  if (::fstat(fd.Get(), &made) != 0) FailErrno(path, errno);
  if (::renameat(dir, tmpName.c_str(), dir, walk.Name.c_str()) != 0) FailErrno(path, errno);
  keep = true;
  // Closed after the rename, so the temporary file is held while it has its
  // name; the bytes are flushed already, so the close has nothing to lose.
  fd.Close();
  SyncFolder(dir);
  return IdOf(made);
}

TAppendResult AppendToFile(const TPath& path, const std::string& lines, TLastLine lastLine) {
  const TWalk walk = WalkToFile(path);
  const int dir = walk.Folder.Get();
  const char* name = walk.Name.c_str();
  const TPath& target = walk.Path;
  struct stat st {};
  const bool exists = ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) FailErrno(path, errno);
  if (exists) CheckWritable(path, target, dir, walk.Name, st);
  TFd fd;
  bool readable = true;
  if (exists) {
    fd = TFd(::openat(dir, name, O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0 && errno == EACCES) {
      readable = false;
      fd = TFd(::openat(dir, name, O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    }
    if (fd.Get() < 0) FailErrno(path, errno);
  } else {
    fd = TFd(::openat(dir, name, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.Get() < 0) FailErrno(path, errno);
    HandOverToHeldOwner(fd.Get(), dir);
  }
  struct stat now {};
  if (::fstat(fd.Get(), &now) != 0) FailErrno(path, errno);
  if (!S_ISREG(now.st_mode)) Fail(path, TFileError::NotRegularFile);
  std::string bytes;
  if (now.st_size > 0 && lastLine == TLastLine::End) {
    char last = '\n';
    if (!readable || ::pread(fd.Get(), &last, 1, now.st_size - 1) != 1) last = 'x';
    if (last != '\n' && last != '\r' && last != '\0') bytes = "\r\n";
  }
  bytes += lines;
  TAppendResult result;
  result.Id = IdOf(now);
  result.Offset = static_cast<std::uint64_t>(now.st_size) + (bytes.size() - lines.size());
  IgnoreFileSizeSignal();
  // One write: a kill cannot stop it half way, and O_APPEND puts it at the
  // end even should another writer have added meanwhile.
  const char* data = bytes.data();
  std::size_t size = bytes.size();
  const auto& writeHook = FileHooks().AppendWrite;
  const auto& truncateHook = FileHooks().Truncate;
  while (size > 0) {
    const ssize_t n = writeHook ? static_cast<ssize_t>(writeHook(fd.Get(), data, size)) : ::write(fd.Get(), data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      // Leave no part of a row behind: the file ends where it ended.
      const bool cut = truncateHook ? truncateHook(target, static_cast<std::uint64_t>(now.st_size))
                                    : ::ftruncate(fd.Get(), now.st_size) == 0;
      const std::size_t written = bytes.size() - size;
      if (!cut && written > 0) {
        // Where the bytes went: O_APPEND put them at the end as it was just
        // before the write, which is where they begin now.
        struct stat after {};
        const auto end = ::fstat(fd.Get(), &after) == 0 ? static_cast<std::uint64_t>(after.st_size) : 0;
        const std::uint64_t at = end >= written ? end - written : static_cast<std::uint64_t>(now.st_size);
        throw EWriteCutShort(path, ErrorFromErrno(err), {target, IdOf(now), at, bytes.substr(0, written)},
                             std::strerror(err));
      }
      FailErrno(path, err);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  // The rows are in the file now, whatever the flush says: failing the
  // append here would have the caller keep them a second time elsewhere.
  if (!SyncFile(fd.Get(), target)) result.SyncError = ErrorFromErrno(errno);
  if (fd.Close() != 0 && result.SyncError == TFileError::None) result.SyncError = ErrorFromErrno(errno);
  if (!exists) SyncFolder(dir);
  return result;
}

void EmptyFile(const TPath& path) {
  const TWalk walk = WalkToFile(path);
  const int dir = walk.Folder.Get();
  const TPath& target = walk.Path;
  struct stat st {};
  if (::fstatat(dir, walk.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) FailErrno(path, errno);
  CheckWritable(path, target, dir, walk.Name, st);
  TFd fd(::openat(dir, walk.Name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) FailErrno(path, errno);
  struct stat now {};
  if (::fstat(fd.Get(), &now) != 0) FailErrno(path, errno);
  if (!S_ISREG(now.st_mode)) Fail(path, TFileError::NotRegularFile);
  if (::ftruncate(fd.Get(), 0) != 0) FailErrno(path, errno);
  if (!SyncFile(fd.Get(), target)) FailErrno(path, errno);
  if (fd.Close() != 0) FailErrno(path, errno);
}

namespace {

// A file just made under the first free name of a folder, the folder held.
struct TNewFile {
  TWalk Walk;
  std::string Name;
  TPath Path;
  TFd Fd;
};

// Makes a new file in `folder` (opened with `access`, given `mode`) under the
// first of name(1) .. name(limit) that is free, handed to the folder's owner.
// O_EXCL: a name is taken, never replaced, also when another copy of the game
// makes its file in the same moment. Throws EFileError, NoFreeName when every
// name is taken.
TNewFile CreateUnderFreeName(const TPath& folder, const std::function<std::string(int)>& name, int limit, int access,
                             mode_t mode) {
  TNewFile made;
  made.Walk = WalkPath(folder, TWalkTo::Folder);
  if (!made.Walk.Ok()) FailWalk(folder / name(1), made.Walk);
  const int dir = made.Walk.Folder.Get();
  for (int n = 1; n <= limit; ++n) {
    made.Name = name(n);
    made.Path = folder / made.Name;
    made.Fd = TFd(::openat(dir, made.Name.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (made.Fd.Get() < 0) {
      if (errno == EEXIST) continue;
      FailErrno(made.Path, errno);
    }
    HandOverToHeldOwner(made.Fd.Get(), dir);
    return made;
  }
  Fail(folder / name(1), TFileError::NoFreeName);
}

}  // namespace

TPath CreateNewFile(const TPath& folder, const std::function<std::string(int)>& name, const std::string& content,
                    int limit) {
  TNewFile made = CreateUnderFreeName(folder, name, limit, O_WRONLY, 0666);
  const int dir = made.Walk.Folder.Get();
  if (!WriteAll(made.Fd.Get(), content) || !SyncFile(made.Fd.Get(), made.Path) || made.Fd.Close() != 0) {
    const int err = errno;
    ::unlinkat(dir, made.Name.c_str(), 0);
    FailErrno(made.Path, err);
  }
  SyncFolder(dir);
  return made.Path;
}

void RemoveStaleTemporaries(const TPath& path) {
  // A folder root must not write in is no folder root may delete in either;
  // behind a link the rules refuse, only the link's own folder is ours to tidy.
  const TWalk walk = WalkPath(path, TWalkTo::File);
  if (!walk.Ok() && !walk.RefusedLastLink) return;
  const std::string& base = walk.Name;
  if (base.empty() || base == "." || base == "..") return;
  const int dir = walk.Folder.Get();
  const int listed = OpenHeldForReading(dir);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (!entries) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const char* name = entry->d_name;
    if (!IsTemporaryFor(name, base)) continue;
    struct stat st {};
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_uid == PlayerId() &&
        IsDeadTemporary(dir, name, st)) {
      ::unlinkat(dir, name, 0);
    }
  }
  ::closedir(entries);
}

bool RemoveFile(const TPath& path) {
  // Not the walk to the file: a link as the last part is what the game made
  // (or the player put) under that name, and it alone goes.
  const TWalk walk = WalkPath(path.parent_path().empty() ? TPath(".") : path.parent_path(), TWalkTo::Folder);
  const std::string name = path.filename().native();
  if (!walk.Ok() || name.empty() || name == "." || name == "..") return walk.Err == ENOENT;
  return ::unlinkat(walk.Folder.Get(), name.c_str(), 0) == 0 || errno == ENOENT;
}

TPath ResolvedPath(const TPath& path) {
  const TWalk walk = WalkPath(path, TWalkTo::File);
  // What is missing is made by the save, which walks again; the text so far
  // names the file it will make.
  if (walk.Refused != TFileError::None || walk.Err == ELOOP || walk.Err == ENAMETOOLONG) FailWalk(path, walk);
  return walk.Path;
}

TPath ExecutablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(n));
      return TPath(buffer);
    }
    if (buffer.size() > (1u << 16)) return {};
    buffer.resize(buffer.size() * 2);
  }
}

bool CanWriteFolder(const TPath& folder) {
  if (const auto& hook = FileHooks().CanWrite) return hook(folder);
  const TWalk walk = WalkPath(folder, TWalkTo::Folder);
  return walk.Ok() && CanWriteHeld(folder, walk.Folder.Get());
}

bool CanWriteFile(const TPath& file) {
  const TWalk walk = WalkPath(file, TWalkTo::File);
  struct stat st {};
  if (!walk.Ok() || ::fstatat(walk.Folder.Get(), walk.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode)) {
    return false;
  }
  return WriteRefusal(walk.Path, walk.Folder.Get(), walk.Name, st) == TFileError::None;
}

bool CanReadFile(const TPath& file) {
  TFd fd(OpenByWalk(file, O_RDONLY | O_NONBLOCK | O_NOCTTY));
  struct stat st {};
  return fd.Get() >= 0 && ::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode);
}

TPath UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
TPath UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

void CreateFolders(const TPath& folder) {
  if (folder.empty()) Fail(folder, TFileError::NotFound);
  const TWalk walk = WalkPath(folder, TWalkTo::Folder, [](int made, const struct stat& parent) {
    HandOverToFolderOwner(made, parent);
  });
  if (walk.Ok()) return;
  if (walk.Refused != TFileError::None) FailWalk(folder, walk);
  if (walk.Err == ENOTDIR) Fail(walk.At, TFileError::NotFolder);
  FailErrno(walk.At, walk.Err);
}

namespace {

// Who may hold the save lock: exactly those who may write the history. The
// lock is an fcntl write lock, and what stops it is any other fcntl lock on
// the file, a read lock too. A read lock needs no more than a descriptor open
// for reading (F_RDLCK, as flock's LOCK_SH, is granted on an O_RDONLY
// descriptor), so a lock file that a mere reader of the history may open is a
// lever for that reader to hold every save of the players. The lock file is
// therefore read-write for each class (owner, group, others) that may write
// the history and closed to every other: 0600 for a private history, 0660 or
// 0666 for one shared by a group or by everyone. flock on it or on the folder
// never meets the game's lock and needs no guarding. A history not made yet
// will get the bits the umask leaves of 0666, as AppendToFile makes it.
mode_t LockModeFor(const TPath& history, gid_t& group, bool& known) {
  struct stat st {};
  mode_t bits;
  known = !history.empty() && StatByWalk(history, st) && S_ISREG(st.st_mode);
  if (known) {
    bits = st.st_mode;
    group = st.st_gid;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bits = 0666 & ~mask;
  }
  mode_t mode = S_IRUSR | S_IWUSR;
  if (bits & S_IWGRP) mode |= S_IRGRP | S_IWGRP;
  if (bits & S_IWOTH) mode |= S_IROTH | S_IWOTH;
  return mode;
}

// Gives the lock file the bits LockModeFor asks for, and a shared history's
// group, where this process owns it (root owns nothing it may not change, but
// changes only a lock file of the folder's owner, the player). A lock file
// another player of a shared history made is theirs to mend. Best effort: a
// lock file that cannot be mended is still a lock.
void MendLockMode(int fd, int folderFd, const TPath& history) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return;
  const uid_t self = ::geteuid();
  if (st.st_uid != self) {
    struct stat folder {};
    if (self != 0 || ::fstat(folderFd, &folder) != 0 || folder.st_uid != st.st_uid) return;
  }
  gid_t group = st.st_gid;
  bool known = false;
  const mode_t mode = LockModeFor(history, group, known);
  // The group that shares the history is the group that may lock it.
  if (known && (mode & S_IWGRP) && group != st.st_gid) {
    [[maybe_unused]] const int rc = ::fchown(fd, static_cast<uid_t>(-1), group);
  }
  if ((st.st_mode & 07777) != mode) {
    [[maybe_unused]] const int rc = ::fchmod(fd, mode);
  }
}

// The history a lock file guards: LockFileOf adds ".lock" to its name.
TPath HistoryOf(const TPath& lockFile) {
  const std::string& name = lockFile.native();
  constexpr std::string_view suffix = ".lock";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return {};
  return TPath(name.substr(0, name.size() - suffix.size()));
}

// Opens the lock file `name` in the held folder `dir` for writing, making it
// if missing (with no bits for anyone else until MendLockMode gives the
// history's). The walk has followed the links the rules trust: a link that is
// there now was put there meanwhile, and is refused (ELOOP). Returns -1 with
// errno set when it cannot be used.
int OpenLockFile(int dir, const char* name) {
  const int made = ::openat(dir, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (made >= 0) {
    HandOverToHeldOwner(made, dir);
    return made;
  }
  if (errno != EEXIST) return -1;
  return ::openat(dir, name, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

// A write lock on the whole file, tried again until `deadline`; 0, or the
// errno that ended it. An open-file-description lock where the system has
// one: it belongs to this descriptor alone, so no other descriptor of the
// same file that the process closes lets it go.
int LockBy(int fd, std::chrono::steady_clock::time_point deadline) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  const int command = F_OFD_SETLK;
#else
  const int command = F_SETLK;
#endif
  for (;;) {
    if (::fcntl(fd, command, &range) == 0) return 0;
    const int err = errno;
    if (err == EINTR) continue;
    if ((err != EAGAIN && err != EACCES) || std::chrono::steady_clock::now() >= deadline) {
      return err == EACCES ? EWOULDBLOCK : err;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

constexpr std::size_t GenerationDigits = 16;

std::uint64_t GenerationOf(int fd) {
  char text[GenerationDigits + 1] = {};
  const ssize_t n = ::pread(fd, text, GenerationDigits, 0);
  if (n != static_cast<ssize_t>(GenerationDigits)) return 0;
  return std::strtoull(text, nullptr, 16);
}

}  // namespace

TSaveLock::TSaveLock(const TPath& lockFile, std::chrono::milliseconds timeout, const TPath& fallback)
    : handle_(-1) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const TWalk walk = WalkPath(lockFile, TWalkTo::File);
  if (walk.Refused != TFileError::None) FailWalk(lockFile, walk);
  if (walk.Err == ELOOP) Fail(lockFile, TFileError::UntrustedLink);
  // No folder, no lock: the cause to name is the missing folder (or, behind
  // the player's link, the lock file the link names).
  if (walk.Err == ENOENT || walk.Err == ENOTDIR) {
    if (walk.Path == lockFile) Fail(FolderOf(lockFile), TFileError::NotFound);
    FailErrno(lockFile, walk.Err);
  }
  if (walk.Err != 0) FailErrno(lockFile, walk.Err);
  const int dir = walk.Folder.Get();
  TFd file(OpenLockFile(dir, walk.Name.c_str()));
  if (file.Get() < 0) {
    const int err = errno;
    if (err == ELOOP) Fail(lockFile, TFileError::UntrustedLink);
    struct stat ls {};
    const bool missing = ::fstatat(dir, walk.Name.c_str(), &ls, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    if (!(missing && (err == EACCES || err == EPERM || err == EROFS) && !fallback.empty())) FailErrno(lockFile, err);
    // A folder that takes no new file: the results file is only ever
    // changed in place there, so its own lock stays with it.
    file = TFd(OpenByWalk(fallback, O_RDWR | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) FailErrno(lockFile, err);
    onLockFile_ = false;
  }
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) FailErrno(lockFile, errno);
  if (!S_ISREG(st.st_mode)) Fail(lockFile, TFileError::NotRegularFile);
  // The results file itself, where it stands in for the lock file, has the
  // bits its player gave it: a reader of it can hold its lock, which is the
  // price of a folder that takes no lock file.
  if (onLockFile_) MendLockMode(file.Get(), dir, HistoryOf(lockFile));
  if (const int err = LockBy(file.Get(), deadline); err != 0) FailErrno(lockFile, err);
  // The destructor closes it, which releases the lock.
  handle_ = file.Release();
}

TSaveLock::~TSaveLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

// Where no lock file can be made, the results file carries its own
// generation, in an extended attribute of the user's namespace: without one,
// a clear in place and a later win alike in every byte at the same place
// would leave the file with the id and generation a copy knew before the
// clear. A file system without such attributes leaves it 0, as before.
constexpr const char* GenerationAttribute = "user.lumo.generation";

std::uint64_t AttributeGenerationOf(int fd) {
  char text[GenerationDigits + 1] = {};
  const ssize_t n = ::fgetxattr(fd, GenerationAttribute, text, GenerationDigits);
  if (n != static_cast<ssize_t>(GenerationDigits)) return 0;
  return std::strtoull(text, nullptr, 16);
}

std::uint64_t TSaveLock::Generation() const {
  const int fd = static_cast<int>(handle_);
  return onLockFile_ ? GenerationOf(fd) : AttributeGenerationOf(fd);
}

void TSaveLock::NewGeneration() {
  // Drawn afresh each time: no state shared between the threads that save.
  std::random_device random;
  std::uint64_t next = 0;
  while (next == 0 || next == Generation()) next = (std::uint64_t{random()} << 32) ^ random();
  char text[GenerationDigits + 2];
  std::snprintf(text, sizeof text, "%016llx\n", static_cast<unsigned long long>(next));
  const int fd = static_cast<int>(handle_);
  if (!onLockFile_) {
    [[maybe_unused]] const int rc = ::fsetxattr(fd, GenerationAttribute, text, GenerationDigits, 0);
    return;
  }
  if (::pwrite(fd, text, GenerationDigits + 1, 0) == static_cast<ssize_t>(GenerationDigits + 1)) {
    [[maybe_unused]] const int rc = ::ftruncate(fd, GenerationDigits + 1);
  }
}

std::uint64_t ReadGeneration(const TPath& lockFile) {
  TFd fd(OpenByWalk(lockFile, O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() >= 0) return GenerationOf(fd.Get());
  if (errno != ENOENT) return 0;
  // No lock file: a save locks the results file itself, which carries the
  // generation (or will make the lock file, whose generation starts at 0,
  // as a results file that never went without one carries none).
  const TPath history = HistoryOf(lockFile);
  if (history.empty()) return 0;
  TFd file(OpenByWalk(history, O_RDONLY | O_NONBLOCK | O_NOCTTY));
  return file.Get() < 0 ? 0 : AttributeGenerationOf(file.Get());
}

// ---- Held files ---------------------------------------------------------------

THeldFile::~THeldFile() { Release(); }

THeldFile::THeldFile(THeldFile&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, -1)) {}

THeldFile& THeldFile::operator=(THeldFile&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::move(other.path_);
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

void THeldFile::Release() {
  if (handle_ != -1) ::close(static_cast<int>(handle_));
  handle_ = -1;
}

TReadResult THeldFile::Read() const {
  TReadResult result;
  result.Status = TReadStatus::Failed;
  const int fd = static_cast<int>(handle_);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    result.Error = fd < 0 ? TFileError::NotFound : ErrorFromErrno(errno);
    return result;
  }
  result.Id = IdOf(st);
  if (static_cast<std::uint64_t>(st.st_size) > LargestFile) {
    result.Error = TFileError::TooLarge;
    return result;
  }
  try {
    std::string content;
    char buffer[4096];
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result.Error = ErrorFromErrno(errno);
        return result;
      }
      content.append(buffer, static_cast<std::size_t>(n));
      at += n;
      if (content.size() > LargestFile) {
        result.Error = TFileError::TooLarge;
        return result;
      }
    }
    result.Content = std::move(content);
  } catch (const std::bad_alloc&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  }
  result.Status = TReadStatus::Read;
  return result;
}

void THeldFile::Append(const std::string& text) {
  const int fd = static_cast<int>(handle_);
  if (fd < 0) Fail(path_, TFileError::NotFound);
  struct stat st {};
  if (::fstat(fd, &st) != 0) FailErrno(path_, errno);
  IgnoreFileSizeSignal();
  off_t at = st.st_size;
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      [[maybe_unused]] const int rc = ::ftruncate(fd, st.st_size);
      FailErrno(path_, err);
    }
    done += static_cast<std::size_t>(n);
    at += n;
  }
  if (!SyncFile(fd, path_)) FailErrno(path_, errno);
}

bool THeldFile::Remove() {
  bool removed = false;
  if (handle_ != -1) {
    // The name is unlinked in its folder as walked now, and only while it
    // still names the very file held: a name swapped since is not ours.
    const TWalk walk = WalkPath(path_.parent_path().empty() ? TPath(".") : path_.parent_path(), TWalkTo::Folder);
    const std::string name = path_.filename().native();
    struct stat held {}, named {};
    if (walk.Ok() && !name.empty() && name != "." && name != ".." &&
        ::fstat(static_cast<int>(handle_), &held) == 0 &&
        ::fstatat(walk.Folder.Get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && IdOf(held) == IdOf(named)) {
      removed = ::unlinkat(walk.Folder.Get(), name.c_str(), 0) == 0;
      if (removed) SyncFolder(walk.Folder.Get());
    }
  }
  Release();
  return removed;
}

THeldFile THeldFile::Take(const TPath& file) {
  TFd fd(OpenByWalk(file, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  struct stat st {};
  if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // Held for as long as the descriptor lives: an open-file-description lock,
  // so that this run's own look at a file it holds finds it held too.
  if (LockBy(fd.Get(), std::chrono::steady_clock::now()) != 0) return {};
  return THeldFile(file, fd.Release());
}

THeldFile CreateHeldFile(const TPath& folder, const std::function<std::string(int)>& name, int limit) {
  // Only the player may open it, so nobody else can hold a lock on it and
  // pass it off as a live copy's.
  TNewFile made = CreateUnderFreeName(folder, name, limit, O_RDWR, 0600);
  const int dir = made.Walk.Folder.Get();
  // Another run may be looking at the new, empty file in this very moment
  // (it leaves an empty file alone): its look is brief.
  const int err = LockBy(made.Fd.Get(), std::chrono::steady_clock::now() + std::chrono::seconds(5));
  if (err != 0) {
    ::unlinkat(dir, made.Name.c_str(), 0);
    FailErrno(made.Path, err);
  }
  SyncFolder(dir);
  return THeldFile(made.Path, made.Fd.Release());
}
