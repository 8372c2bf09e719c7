// Reaching a file by holding each folder on its way (POSIX). A path checked as
// text and opened later can be raced: between the check and the open, whoever
// may write a folder on the way can swap a part of it for a link. Here every
// part is opened relative to the folder held before it and never through a
// link, so what a file operation finally creates, renames, locks or removes
// is inside the folder that passed the checks.
//
// The rules, for every run:
// - A link (in the middle or the last part) is followed only when it belongs
//   to root or the player, and lies in a folder of root or the player: in any
//   other folder, someone else could have renamed it there. It is read from
//   its own descriptor and its target walked again, part by part, under the
//   same rules (an absolute target from `/`, a relative one from the link's
//   folder). Anything else is UntrustedLink.
// - A root run (the player is root) refuses `..` in the path it was given
//   (UntrustedLink): text that looks as if it stays inside a folder leads
//   wherever a link before it points, and the player may have written the
//   text ($XDG_DATA_HOME). In the target of root's own link, and in any run
//   of a player, `..` steps to the real parent of the folder held, as the
//   kernel takes it, and that parent meets the same rules.
// - A root run takes the owner of the first folder on the way that is not
//   root's as the player whose files these are (the home, in practice), and
//   refuses any later folder of a third user (UntrustedFolder).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "FileIO.h"

// Closes a descriptor once, on every way out.
class TFd {
public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  ~TFd() { Close(); }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  TFd(TFd&& other) noexcept : fd_(other.Release()) {}
  TFd& operator=(TFd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.Release();
    }
    return *this;
  }
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 ? 0 : ::close(fd);
  }

private:
  int fd_;
};

// The player the rules trust besides root (FileHooks().PlayerId, else geteuid).
std::uint32_t WalkPlayerId();

// How the file layer names an errno.
TFileError ErrorFromErrno(int err);

enum class TWalkTo {
  File,    // every part but the last is a folder; the last is followed while it is a trusted link
  Folder,  // every part is a folder
};

// Where a walk ended.
struct TWalk {
  TFd Folder;             // the folder held: the file's folder (File), the folder itself (Folder)
  struct stat FolderStat {};
  std::string Name;       // File: the entry in Folder to act on (never a trusted link); Folder: "."
  TPath Path;             // the path with the links of its last part followed, as text
  int Err = 0;            // the errno that stopped it (ENOENT, ENOTDIR, EACCES, ELOOP, ...)
  TFileError Refused = TFileError::None;  // UntrustedLink or UntrustedFolder
  TPath At;               // the part it stopped at, as text
  // File only: the walk reached the last part, but it is a link the rules
  // refuse (Refused is UntrustedLink); Folder and Name are that link's.
  bool RefusedLastLink = false;
  bool Ok() const { return Err == 0 && Refused == TFileError::None; }
  TPath FolderPath() const;  // the text of Folder
};

// Called for each folder a walk made (`made`, open for reading) inside
// `parent` (its status `parentStat`).
using TFolderMade = std::function<void(int made, const struct stat& parentStat)>;

// Walks `path` by the rules above. With `onMade`, a missing folder on the way
// is made (0700) and handed to it; without, the walk stops at it with ENOENT.
TWalk WalkPath(const TPath& path, TWalkTo to, const TFolderMade& onMade = {});

// Throws what stopped the walk: a refusal as its kind (an untrusted link
// named by `shown`, a third user's folder by itself), an errno as the file
// layer reports it for `shown`.
[[noreturn]] void FailWalk(const TPath& shown, const TWalk& walk);

// The folder `fd` open for reading, for fsync and listing: a walk holds
// O_PATH descriptors, which neither takes. -1 with errno when it cannot be.
int OpenHeldForReading(int fd);
