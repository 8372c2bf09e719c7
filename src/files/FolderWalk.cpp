#include "FolderWalk.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>

// openat2 with RESOLVE_NO_SYMLINKS would refuse every link, the player's
// own too, and cannot check owners on the way; the walk needs a step per
// part for those checks anyway, and for one name O_NOFOLLOW gives the same
// guarantee on every kernel.

namespace {

// A part held without opening what it is: a folder that only lets the
// player through (0711) is still held, a device or pipe is never opened, and
// a link is held itself, so that its owner and its target are read from the
// one link the walk met. Without O_PATH (other systems) a folder is opened
// for reading and a link is read by name.
#ifdef O_PATH
constexpr int HoldFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int HoldFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
#endif

// As the kernel counts them.
constexpr int MostLinks = 40;

// The parts of `text` split at '/', without empty parts and ".". In a file's
// path a last part that names a folder ("/a/b/", "/a/.") ends in ".": the
// entry a file operation then meets is a folder.
std::deque<std::string> PartsOf(const std::string& text, bool file) {
  std::deque<std::string> parts;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find('/', begin);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(begin, end - begin);
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    begin = end + 1;
  }
  if (file) {
    const bool endsInFolder = text.empty() || text.back() == '/' ||
                              (text.size() >= 2 && text.compare(text.size() - 2, 2, "/.") == 0) || text == ".";
    if (parts.empty() || endsInFolder) parts.push_back(".");
  }
  return parts;
}

// One entry of a held folder, held itself.
struct TEntry {
  TFd Fd;
  struct stat St {};
  int Err = 0;
};

TEntry HoldEntry(int folder, const std::string& name) {
  TEntry entry;
#ifdef O_PATH
  entry.Fd = TFd(::openat(folder, name.c_str(), HoldFlags));
  if (entry.Fd.Get() < 0 || ::fstat(entry.Fd.Get(), &entry.St) != 0) entry.Err = errno;
#else
  if (::fstatat(folder, name.c_str(), &entry.St, AT_SYMLINK_NOFOLLOW) != 0) {
    entry.Err = errno;
  } else if (S_ISDIR(entry.St.st_mode)) {
    entry.Fd = TFd(::openat(folder, name.c_str(), HoldFlags | O_DIRECTORY));
    if (entry.Fd.Get() < 0 || ::fstat(entry.Fd.Get(), &entry.St) != 0) entry.Err = errno;
  }
#endif
  return entry;
}

// The target of the link `entry` (named `name` in `folder`); false with errno.
bool ReadLink(const TEntry& entry, int folder, const std::string& name, std::string& target) {
  target.assign(static_cast<std::size_t>(entry.St.st_size > 0 ? entry.St.st_size : 255) + 1, '\0');
  for (;;) {
#ifdef O_PATH
    (void)folder;
    (void)name;
    const ssize_t n = ::readlinkat(entry.Fd.Get(), "", target.data(), target.size());
#else
    const ssize_t n = ::readlinkat(folder, name.c_str(), target.data(), target.size());
#endif
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return true;
    }
    // No system makes a link this long; one that keeps growing is refused.
    if (target.size() > (1u << 16)) {
      errno = ENAMETOOLONG;
      return false;
    }
    target.resize(target.size() * 2);
  }
}

}  // namespace

std::uint32_t WalkPlayerId() {
  const auto& hook = FileHooks().PlayerId;
  return hook ? hook() : static_cast<std::uint32_t>(::geteuid());
}

TFileError ErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return TFileError::NotFound;
    case EACCES:
    case EPERM: return TFileError::AccessDenied;
    case EROFS: return TFileError::ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return TFileError::NoSpace;
    case EISDIR: return TFileError::IsFolder;
    case ETXTBSY:
    case EBUSY:
    case EWOULDBLOCK: return TFileError::InUse;
    case ENOMEM: return TFileError::OutOfMemory;
    default: return TFileError::Other;
  }
}

TPath TWalk::FolderPath() const {
  if (Name == ".") return Path;
  const TPath folder = Path.parent_path();
  return folder.empty() ? TPath(".") : folder;
}

namespace {

void Walk(TWalk& walk, const TPath& path, TWalkTo to, const TFolderMade& onMade) {
  walk.Path = path;
  const bool file = to == TWalkTo::File;
  const std::uint32_t player = WalkPlayerId();
  const bool rootRun = player == 0;
  // A root run: whose files these are, once the walk has entered a folder of
  // someone other than root.
  std::optional<uid_t> owner;
  // Where the walk is, as text (what a message names).
  TPath at;

  const auto stop = [&](int err) { walk.Err = err; };
  const auto refuse = [&](TFileError why) {
    walk.Refused = why;
    walk.At = at;
  };
  // Takes `fd` (a folder, status `st`) as the folder held, or refuses it.
  const auto hold = [&](TFd fd, const struct stat& st) -> bool {
    if (rootRun && st.st_uid != 0) {
      if (!owner) {
        owner = st.st_uid;
      } else if (*owner != st.st_uid) {
        refuse(TFileError::UntrustedFolder);
        return false;
      }
    }
    walk.Folder = std::move(fd);
    walk.FolderStat = st;
    return true;
  };
  const auto start = [&](const char* from) -> bool {
    TFd fd(::open(from, HoldFlags | O_DIRECTORY));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
      stop(errno);
      return false;
    }
    at = from[0] == '/' ? TPath("/") : TPath();
    return hold(std::move(fd), st);
  };

  const std::string& text = path.native();
  walk.At = path;
  if (text.empty()) return stop(ENOENT);
  if (!start(text.front() == '/' ? "/" : ".")) return;
  // Each part, and whether a link of root's put it there.
  std::deque<std::pair<std::string, bool>> parts;
  for (std::string& part : PartsOf(text, file)) parts.emplace_back(std::move(part), false);
  int links = 0;
  int raced = 0;
  while (!parts.empty()) {
    std::string part = std::move(parts.front().first);
    const bool fromRootsLink = parts.front().second;
    parts.pop_front();
    const bool last = file && parts.empty();
    walk.At = at / part;
    if (part == ".") {
      walk.Name = part;
      continue;
    }
    if (part == "..") {
      // Root's own link says where it leads, `..` and all; the path the
      // run was given is only text, which the player may have written.
      if (rootRun && !fromRootsLink) return refuse(TFileError::UntrustedLink);
      if (last) {
        walk.Name = part;
        break;
      }
      TFd up(::openat(walk.Folder.Get(), "..", HoldFlags | O_DIRECTORY));
      struct stat st {};
      if (up.Get() < 0 || ::fstat(up.Get(), &st) != 0) return stop(errno);
      at /= part;
      if (!hold(std::move(up), st)) return;
      continue;
    }
    TEntry entry = HoldEntry(walk.Folder.Get(), part);
    if (entry.Err == ENOENT && last) {
      walk.Name = part;  // a file still to be made
      break;
    }
    if (entry.Err == ENOENT && onMade) {
      if (::mkdirat(walk.Folder.Get(), part.c_str(), 0700) != 0) {
        // Made by someone else meanwhile: walked as it is now.
        if (errno == EEXIST && ++raced < MostLinks) {
          parts.emplace_front(part, fromRootsLink);
          continue;
        }
        return stop(errno);
      }
      TFd made(::openat(walk.Folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      struct stat st {};
      if (made.Get() < 0 || ::fstat(made.Get(), &st) != 0) return stop(errno);
      // Only the folder this walk made is handed over: one put in its place
      // meanwhile is walked like any other.
      if (st.st_uid == ::geteuid()) onMade(made.Get(), walk.FolderStat);
      if (::fstat(made.Get(), &st) != 0) return stop(errno);
      at /= part;
      if (!hold(std::move(made), st)) return;
      continue;
    }
    if (entry.Err != 0) return stop(entry.Err);
    if (S_ISLNK(entry.St.st_mode)) {
      const bool trusted = (entry.St.st_uid == 0 || entry.St.st_uid == player) &&
                           (walk.FolderStat.st_uid == 0 || walk.FolderStat.st_uid == player);
      if (!trusted) {
        if (last) {
          walk.Name = part;
          walk.RefusedLastLink = true;
        }
        return refuse(TFileError::UntrustedLink);
      }
      if (++links > MostLinks) return stop(ELOOP);
      std::string target;
      if (!ReadLink(entry, walk.Folder.Get(), part, target)) return stop(errno);
      if (target.empty()) return stop(ENOENT);
      if (last) {
        // The file a save writes is the link's target: that is its name.
        const TPath next(target);
        walk.Path = next.is_absolute() ? next : walk.Path.parent_path() / next;
      }
      if (target.front() == '/') {
        if (!start("/")) return;
      }
      // The target takes the link's place; a link in the middle keeps the
      // parts after it.
      std::deque<std::string> targetParts = PartsOf(target, last);
      const bool roots = entry.St.st_uid == 0;
      for (auto it = targetParts.rbegin(); it != targetParts.rend(); ++it) parts.emplace_front(std::move(*it), roots);
      continue;
    }
    if (last) {
      walk.Name = part;
      break;
    }
    if (!S_ISDIR(entry.St.st_mode)) return stop(ENOTDIR);
    at /= part;
    if (!hold(std::move(entry.Fd), entry.St)) return;
  }
  if (!file) walk.Name = std::string(1, '.');
  walk.At = at;
}

}  // namespace

TWalk WalkPath(const TPath& path, TWalkTo to, const TFolderMade& onMade) {
  TWalk walk;
  Walk(walk, path, to, onMade);
  return walk;
}

void FailWalk(const TPath& shown, const TWalk& walk) {
  if (walk.Refused == TFileError::UntrustedFolder) throw EFileError(walk.At, walk.Refused);
  if (walk.Refused != TFileError::None) throw EFileError(shown, walk.Refused);
  throw EFileError(shown, ErrorFromErrno(walk.Err), std::strerror(walk.Err));
}

int OpenHeldForReading(int fd) { return ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
