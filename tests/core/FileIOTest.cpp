/*
 * Checks file replacement and whole-file reading against a real temporary folder, using POSIX
 * calls for modes, limits and permissions. The failure cases matter most: after each one the old
 * content must still be there.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <unistd.h>

#include "FileIO.h"
#include "TempDir.h"

namespace {

TEST(WriteFileAtomic, ReplacesContentKeepsModeAndLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  TempDir::Write(path, "old");
  ::chmod(path.c_str(), 0640);
  WriteFileAtomic(path, "new content");
  EXPECT_EQ(TempDir::Read(path), "new content");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // One entry in the folder means that no temporary file stayed behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// The content must land in the link's target; replacing the link itself would leave real.ini old.
TEST(WriteFileAtomic, WritesThroughASymlink) {
  TempDir dir;
  const std::string real = dir.File("real.ini");
  TempDir::Write(real, "old");
  std::filesystem::create_symlink(real, dir.File("link.ini"));
  WriteFileAtomic(dir.File("link.ini"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
  EXPECT_EQ(TempDir::Read(real), "new");
}

TEST(WriteFileAtomic, FailuresThrowAndLeaveTheOldFileWhole) {
  TempDir dir;
  EXPECT_THROW(WriteFileAtomic(dir.Path().string(), "x"), EFileError);
  EXPECT_THROW(WriteFileAtomic(dir.File("no/such/folder.ini"), "x"), EFileError);
  if (std::filesystem::exists("/dev/null")) {
    // A device must be refused, not replaced by a regular file.
    EXPECT_THROW(WriteFileAtomic("/dev/null", "x"), EFileError);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  }
  const std::string path = dir.File("keep.rnk");
  TempDir::Write(path, "precious");
  {
    // A full disk, as the file-size limit makes writes fail part way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Kept so that the limit can be put back before anything else is written. Lowering only the
    // soft limit allows raising it again without privileges.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteFileAtomic(path, "much more than four bytes"), EFileError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(TempDir::Read(path), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  }
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // A privileged user can write despite the folder's mode, so the check runs only where the mode
  // really bars writing.
  if (::access(dir.Path().c_str(), W_OK) != 0) {
    EXPECT_THROW(WriteFileAtomic(path, "x"), EFileError);
  }
  EXPECT_EQ(TempDir::Read(path), "precious");
}

TEST(ReadWholeFile, MissingFolderAndBinary) {
  TempDir dir;
  EXPECT_EQ(ReadWholeFile(dir.File("missing")).Status, TReadStatus::Missing);
  EXPECT_EQ(ReadWholeFile(dir.File("missing/below")).Status, TReadStatus::Missing);
  const TReadResult folder = ReadWholeFile(dir.Path());
  EXPECT_EQ(folder.Status, TReadStatus::Failed);
  EXPECT_EQ(folder.Error, TFileError::IsFolder);
  // The explicit length 6 keeps the NUL byte, at which a plain literal would end.
  const std::string bytes("a\0b\r\n\xff", 6);
  TempDir::Write(dir.File("bin"), bytes);
  const TReadResult bin = ReadWholeFile(dir.File("bin"));
  EXPECT_EQ(bin.Status, TReadStatus::Read);
  EXPECT_EQ(bin.Content, bytes);
}

}  // namespace
