#include <gtest/gtest.h>

#include <QDateTime>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "EnvGuard.h"
#include "FileIO.h"
#include "GameFiles.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The two files over one run, without the window: open at start-up, close
// at the end. Settings other than the defaults, so that a file written from
// defaults cannot pass for the player's.
class GameFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnvGuard::Set("XDG_CONFIG_HOME", dir.File("config").c_str());
    EnvGuard::Set("XDG_DATA_HOME", dir.File("data").c_str());
  }
  void TearDown() override { ResetFileHooks(); }
  // Closes as the window does, writing back the field size and pattern it shows.
  static QString Close(GameFiles& files, const TPoint& fieldSize = {5, 5}, int32_t pattern = 1) {
    return files.Close(QDateTime(QDate(2026, 12, 16), QTime(3, 15)), fieldSize, pattern);
  }

  static constexpr const char* kPlayersIni = "[Field]\r\nWidth=7\r\nHeight=9\r\n[Pattern]\r\nType=4\r\n";
  TempDir dir;
  EnvGuard env{{"XDG_CONFIG_HOME", "XDG_DATA_HOME"}};
};

// A settings file that is there but cannot be read is the player's: the
// close leaves it alone and says so, and still saves the results.
TEST_F(GameFilesTest, AnUnreadableSettingsFileIsKeptAndNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file; the suite's run as a normal user covers this";
  const fs::path ini = dir.Path() / "lumo.ini";
  TempDir::Write(ini, kPlayersIni);
  fs::permissions(ini, fs::perms::owner_write);  // write-only

  GameFiles files(dir.Path() / "lumo");
  ASSERT_EQ(files.IniFileName(), ini);
  files.LoadResults();
  files.LoadedResults()->Add(Results::MakeRow(12, 7, 1, {5, 5}, "2026/12/16"));
  const QString report = Close(files);

  EXPECT_TRUE(report.contains(QString::fromStdString(ini.string()))) << report.toStdString();
  EXPECT_EQ(TempDir::Read(dir.Path() / "lumo.rnk"), "12,7,1,5,5,2026/12/16\r\n");
  fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(TempDir::Read(ini), kPlayersIni);
}

// An installed copy keeps its settings in the player's folder. A settings
// file left beside it (from the days it was unpacked there) is where the
// player's settings start, and the first close carries them over.
TEST_F(GameFilesTest, SettingsBesideAnInstalledCopyMoveToThePlayersFolder) {
  const fs::path bin = dir.Path() / "bin";
  fs::create_directory(bin);
  TempDir::Write(bin / "lumo.ini", kPlayersIni);
  // The player may write neither the program's folder nor the files in it
  // (root may, so the check is told).
  FileHooks().CanWrite = [&](const TPath& p) { return p != bin && p.parent_path() != bin; };

  GameFiles files(bin / "lumo");
  EXPECT_EQ(files.IniFileName(), dir.Path() / "config" / "lumo" / "lumo.ini");
  EXPECT_EQ(files.Settings()->ReadInteger("Field", "Width", 5), 7);
  EXPECT_EQ(files.Settings()->ReadInteger("Field", "Height", 5), 9);
  EXPECT_EQ(files.Settings()->ReadInteger("Pattern", "Type", 1), 4);
  files.LoadResults();
  // The window shows what it read, and the close writes it back.
  EXPECT_EQ(Close(files, {7, 9}, 4), QString());

  EXPECT_EQ(TempDir::Read(dir.Path() / "config" / "lumo" / "lumo.ini"), kPlayersIni);
  EXPECT_EQ(TempDir::Read(bin / "lumo.ini"), kPlayersIni);
  EXPECT_FALSE(fs::exists(bin / "lumo.rnk"));
}

// The close saves the results before the settings, as the README says: the
// results are what a player cannot make again. Seen through the order in
// which the two new files are flushed, on a close that has a clear to write.
TEST_F(GameFilesTest, TheCloseSavesTheResultsBeforeTheSettings) {
  TempDir::Write(dir.Path() / "lumo.rnk", "83,21,1,5,5,2008/01/23\r\n");
  TempDir::Write(dir.Path() / "lumo.ini", kPlayersIni);
  GameFiles files(dir.Path() / "lumo");
  files.LoadResults();
  {
    // Another copy holds the lock: the clear waits for the close.
    const int fd = ::open((dir.Path() / "lumo.rnk.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &range), 0);
    EXPECT_NE(files.ClearResults(QDateTime(QDate(2026, 12, 16), QTime(3, 15))), QString());
    ::close(fd);
  }
  std::vector<std::string> flushed;
  FileHooks().Sync = [&](std::intptr_t handle, const TPath& file) {
    flushed.push_back(file.filename().string().substr(0, 14));
    return ::fsync(static_cast<int>(handle)) == 0;
  };
  EXPECT_EQ(Close(files, {7, 9}, 4), QString());
  EXPECT_EQ(flushed, (std::vector<std::string>{".lumo.rnk.tmp-", ".lumo.ini.tmp-"}));
  EXPECT_EQ(TempDir::Read(dir.Path() / "lumo.rnk"), "");
  EXPECT_EQ(TempDir::Read(dir.Path() / "lumo.ini"), kPlayersIni);
}

// A close with nothing to save takes no lock and makes no lock file, beside
// a history that has none; the lock is taken only where a killed save left
// a temporary settings file to tidy, and then the tidying happens.
TEST_F(GameFilesTest, ACloseWithNothingToSaveMakesNoLockFile) {
  TempDir::Write(dir.Path() / "lumo.rnk", "83,21,1,5,5,2008/01/23\r\n");
  TempDir::Write(dir.Path() / "lumo.ini", kPlayersIni);
  {
    GameFiles files(dir.Path() / "lumo");
    EXPECT_EQ(files.LoadResults(), QString());
    EXPECT_EQ(Close(files, {7, 9}, 4), QString());
  }
  EXPECT_FALSE(fs::exists(dir.Path() / "lumo.rnk.lock"));
  EXPECT_EQ(TempDir::Read(dir.Path() / "lumo.ini"), kPlayersIni);

  const fs::path leftover = dir.Path() / ".lumo.ini.tmp-AbC123";
  TempDir::Write(leftover, "[Field]\r\n");
  {
    GameFiles files(dir.Path() / "lumo");
    files.LoadResults();
    EXPECT_EQ(Close(files, {7, 9}, 4), QString());
  }
  EXPECT_TRUE(fs::exists(dir.Path() / "lumo.rnk.lock"));
  EXPECT_FALSE(fs::exists(leftover));
}

}  // namespace
