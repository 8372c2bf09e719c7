#include "FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define LUMO_POSIX 1
#endif

namespace fs = std::filesystem;

bool ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  std::error_code ec;
  // Only a regular file (or a link to one) is read: opening a named pipe
  // would block the game's start-up until something writes to it, and a
  // folder or device holds no settings or results.
  if (!fs::is_regular_file(fs::path(path), ec)) return false;
  std::ifstream in(fs::path(path), std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  content.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(content.data(), size)) {
    content.clear();
    return false;
  }
  return true;
}

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw EFileWriteError("Cannot write the file \"" + path + "\": " + why);
}

#ifdef LUMO_POSIX
// Writes all bytes, retrying short writes and interrupted calls.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}
#endif

}  // namespace

void WriteFileAtomic(const std::string& path, const std::string& content) {
  fs::path target = fs::path(path);
  std::error_code ec;
  // Saving through a symlink must update what it points to, not replace it.
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  if (fs::is_directory(target, ec)) Fail(path, "it is a folder");
  // Never replace a device, pipe or socket with a regular file.
  if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) Fail(path, "it is not a regular file");

#ifdef LUMO_POSIX
  // A rename needs only the folder to be writable, so it would replace a file
  // the player has made read-only without asking. Refuse instead, as any
  // program that opens the file for writing would. Root passes every access
  // check, so a file without any write bit counts as read-only as well.
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) Fail(path, "it is read-only");

  std::string tmpl = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) Fail(path, std::strerror(errno));
  const std::string tmp = tmpl;
  auto abandon = [&](const std::string& why) {
    ::close(fd);
    ::unlink(tmp.c_str());
    Fail(path, why);
  };
  // Keep the old file's permissions; a new file gets the usual ones.
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) abandon(std::strerror(errno));
  if (!WriteAll(fd, content.data(), content.size())) abandon(std::strerror(errno));
  if (::fsync(fd) != 0) abandon(std::strerror(errno));
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    Fail(path, std::strerror(errno));
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    Fail(path, std::strerror(err));
  }
#else
  const fs::path tmp = target.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) Fail(path, "cannot create a temporary file beside it");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      Fail(path, "the write failed");
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    Fail(path, ec.message());
  }
#endif
}
