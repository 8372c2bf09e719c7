// The file layer's promises that hold alike on Linux and on Windows (where
// these run under Wine): names that are not ASCII, replacing a file, and the
// things a save must refuse. Only standard calls are used here, so the same
// test shows both implementations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileIO.h"
#include "IniFile.h"
#include "TempDir.h"
#include "Results.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

void Put(const TPath& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Get(const TPath& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<TPath> Entries(const TPath& folder) {
  std::vector<TPath> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// The Japanese names of a copy unpacked on a Japanese system.
const TPath kGameFolder = fs::path(u8"ゲーム");
const TPath kResults = fs::path(u8"成績.rnk");

TEST(PortableFiles, JapaneseNamesAreWrittenReadAndReplacedUnchanged) {
  TempDir dir;
  const TPath folder = dir.Path() / kGameFolder / fs::path(u8"データ");
  CreateFolders(folder);
  ASSERT_TRUE(fs::is_directory(folder));
  const TPath file = folder / kResults;
  EXPECT_EQ(ReadWholeFile(file).Status, TReadStatus::Missing);
  const std::string first = "83,21,1,5,5,2008/01/23\r\n", second = first + "40,9,2,5,5,2026/12/15\r\n";
  WriteFileAtomic(file, first);
  WriteFileAtomic(file, second);
  // One file, under exactly the name asked for: no temporary file left, and
  // no name turned into question marks by a code page on the way.
  EXPECT_EQ(Entries(folder), std::vector<TPath>{kResults});
  EXPECT_TRUE(Entries(folder).front().u8string() == u8"成績.rnk");
  const TReadResult read = ReadWholeFile(file);
  EXPECT_EQ(read.Status, TReadStatus::Read);
  EXPECT_EQ(read.Content, second);
  EXPECT_TRUE(CanWriteFile(file));
  EXPECT_TRUE(CanWriteFolder(folder));
  // The two stores, as the game uses them at start and at close.
  Results store;
  store.LoadFromFile(file);
  ASSERT_EQ(store.Count(), 2);
  store.Add(Results::MakeRow(7, 12, 3, {4, 4}, "2026/12/16"));
  store.SaveToFile(file);
  Results again;
  again.LoadFromFile(file);
  EXPECT_EQ(again.Count(), 3);
  EXPECT_EQ(again.GetRow(2), Results::MakeRow(7, 12, 3, {4, 4}, "2026/12/16"));
  const TPath settings = folder / fs::path(u8"設定.ini");
  TMemIniFile ini(settings);
  ini.WriteInteger("Field", "Width", 7);
  ini.UpdateFile();
  EXPECT_EQ(TMemIniFile(settings).ReadInteger("Field", "Width", 5), 7);
  EXPECT_EQ(Entries(folder).size(), 2u);
  // The message names the file in UTF-8, which the window shows as it is.
  const EFileError error(file, TFileError::ReadOnly);
  EXPECT_NE(std::string(error.what()).find("ゲーム"), std::string::npos) << error.what();
}

TEST(PortableFiles, ReplacingAnExistingFileLeavesOnlyTheNewBytes) {
  const std::string big(3 * 1024 * 1024 + 7, 'x');
  struct Case {
    const char* what;
    std::string before, after;
  };
  const Case cases[] = {
      {"grows", "83,21,1,5,5,2008/01/23\r\n", big},
      {"shrinks", big, "1,1,1,5,5,d\r\n"},
      {"becomes empty", "[Field]\r\nWidth=7\r\n", ""},
      {"from empty, with every byte value", "", [] {
         std::string all;
         for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
         return all;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const TPath file = dir.Path() / "lumo.rnk";
    Put(file, c.before);
    WriteFileAtomic(file, c.after);
    EXPECT_TRUE(Get(file) == c.after);
    EXPECT_EQ(Entries(dir.Path()), std::vector<TPath>{"lumo.rnk"});
  }
}

// Another program reading the file while the game saves: POSIX renames over
// it and the reader keeps the old bytes; Windows refuses the rename while the
// file is open without delete sharing (as the C runtime opens it), and the
// save must then say the file is in use and leave it whole.
TEST(PortableFiles, AFileOpenInAnotherProgram) {
  TempDir dir;
  const TPath file = dir.Path() / kResults;
  Put(file, "old");
  std::ifstream reader(file, std::ios::binary);
  ASSERT_TRUE(reader.is_open());
  if (kWindows) {
    try {
      WriteFileAtomic(file, "new");
      FAIL() << "the save went through while the file was open";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Error(), TFileError::InUse) << e.what();
    }
    reader.close();
    EXPECT_EQ(Get(file), "old");
  } else {
    WriteFileAtomic(file, "new");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old");
    reader.close();
    EXPECT_EQ(Get(file), "new");
  }
  EXPECT_EQ(Entries(dir.Path()), std::vector<TPath>{kResults});
}

// Taking every write permission away is what Explorer's "read-only" box does
// on Windows (the attribute) and what chmod a-w does on Linux; either way the
// player has said "do not change this file", root or not.
TEST(PortableFiles, AReadOnlyFileIsRefusedAndLeftWhole) {
  TempDir dir;
  const TPath folder = dir.Path() / kGameFolder;
  fs::create_directories(folder);
  const TPath file = folder / kResults;
  Put(file, "precious");
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_FALSE(CanWriteFile(file));
  try {
    WriteFileAtomic(file, "new rows");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Error(), TFileError::ReadOnly) << e.what();
    EXPECT_EQ(e.Path(), file);
  }
  EXPECT_EQ(Get(file), "precious");
  EXPECT_EQ(Entries(folder), std::vector<TPath>{kResults});
  const TReadResult read = ReadWholeFile(file);
  EXPECT_EQ(read.Status, TReadStatus::Read);
  EXPECT_EQ(read.Content, "precious");
  // Windows will not delete a read-only file, so the folder could not be tidied.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST(PortableFiles, AFolderInPlaceOfTheFileIsRefusedAndLeftAlone) {
  TempDir dir;
  const TPath file = dir.Path() / kResults;
  fs::create_directory(file);
  Put(file / "inside.txt", "kept");
  try {
    WriteFileAtomic(file, "rows");
    ADD_FAILURE() << "a folder was replaced";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Error(), TFileError::IsFolder) << e.what();
  }
  const TReadResult read = ReadWholeFile(file);
  EXPECT_EQ(read.Status, TReadStatus::Failed);
  EXPECT_EQ(read.Error, TFileError::IsFolder);
  EXPECT_FALSE(CanWriteFile(file));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(Get(file / "inside.txt"), "kept");
  EXPECT_EQ(Entries(dir.Path()), std::vector<TPath>{kResults});
}

// A device where the file should be (NUL on Windows, /dev/null elsewhere) is
// neither read as settings nor replaced by a file.
TEST(PortableFiles, ADeviceIsNeitherReadNorReplaced) {
  const TPath device = kWindows ? TPath("NUL") : TPath("/dev/null");
  const TReadResult read = ReadWholeFile(device);
  EXPECT_EQ(read.Status, TReadStatus::Failed);
  EXPECT_EQ(read.Error, TFileError::NotRegularFile);
  EXPECT_FALSE(CanWriteFile(device));
  try {
    WriteFileAtomic(device, "rows");
    ADD_FAILURE() << "a device was written";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Error(), TFileError::NotRegularFile) << e.what();
  }
}

TEST(PortableFiles, MissingFoldersOnTheWay) {
  TempDir dir;
  const TPath file = dir.Path() / "no" / "such" / "lumo.ini";
  EXPECT_EQ(ReadWholeFile(file).Status, TReadStatus::Missing);
  EXPECT_FALSE(CanWriteFile(file));
  EXPECT_FALSE(CanWriteFolder(file.parent_path()));
  try {
    WriteFileAtomic(file, "x");
    ADD_FAILURE() << "wrote into a folder that is not there";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Error(), TFileError::NotFound) << e.what();
  }
  EXPECT_FALSE(fs::exists(dir.Path() / "no"));
  // A file where a folder should be stops CreateFolders with an error.
  Put(dir.Path() / "plain", "");
  EXPECT_THROW(CreateFolders(dir.Path() / "plain" / "lumo"), EFileError);
}

// Where the folder refuses a temporary file, the file is rewritten in place,
// as the program this game follows did. A hard link shows it is the same file.
TEST(PortableFiles, AFolderThatRefusesNewFilesGetsTheFileRewrittenInPlace) {
  TempDir dir;
  const TPath file = dir.Path() / kResults, twin = dir.Path() / "twin.rnk";
  Put(file, std::string(5000, 'o'));
  fs::create_hard_link(file, twin);
  const TPath folder = dir.Path();
  FileHooks().CanWrite = [&](const TPath& p) { return !fs::equivalent(p, folder); };
  for (const std::string& content : {std::string("short"), std::string(100000, 'n')}) {
    WriteFileAtomic(file, content);
    EXPECT_TRUE(Get(file) == content);
    EXPECT_TRUE(Get(twin) == content) << "the file was replaced, not rewritten";
  }
  ResetFileHooks();
  EXPECT_EQ(Entries(dir.Path()).size(), 2u);
}

TEST(PortableFiles, TheRunningExecutableIsNeverOverwritten) {
  const TPath self = ExecutablePath();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(self.is_absolute());
  EXPECT_EQ(self.stem(), "files_tests");
  const auto size = fs::file_size(self);
  try {
    WriteFileAtomic(self, "83,21,1,5,5,2008/01/23\r\n");
    ADD_FAILURE() << "the executable was overwritten";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Error(), TFileError::IsExecutable) << e.what();
  }
  EXPECT_EQ(fs::file_size(self), size);
}

TEST(PortableFiles, TheSaveLockIsHeldByOneAtATime) {
  TempDir dir;
  const TPath lock = dir.Path() / fs::path(u8"成績.rnk.lock");
  {
    const TSaveLock first(lock);
    try {
      const TSaveLock second(lock, std::chrono::milliseconds(100));
      ADD_FAILURE() << "two holders at once";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Error(), TFileError::InUse) << e.what();
    }
    // The lock never stops anyone reading the files.
    Put(dir.Path() / kResults, "rows");
    EXPECT_EQ(ReadWholeFile(dir.Path() / kResults).Content, "rows");
  }
  EXPECT_NO_THROW(TSaveLock again(lock, std::chrono::milliseconds(100)));
}

// The game's temporaries are `.<name>.tmp-` and six letters or digits; every
// other name beside the file, a player's backups included, is left alone.
TEST(PortableFiles, StaleTemporariesAreRemovedAndNothingElse) {
  TempDir dir;
  const TPath file = dir.Path() / kResults;
  Put(file, "rows");
  const fs::path name = kResults;
  const auto beside = [&](const std::string& before, const std::string& after) {
    return dir.Path() / (fs::path(before).native() + name.native() + fs::path(after).native());
  };
  const std::vector<fs::path> stale = {beside(".", ".tmp-Ab3x9Z"), beside(".", ".tmp-000000")};
  const std::vector<fs::path> kept = {beside("", ".lock"),         beside("", ".Ab3x9Z"),       beside("", ".backup"),
                                      beside("", ".bak001"),       beside("", ".2024Q1"),       beside(".", ".tmp-Ab3x9"),
                                      beside(".", ".tmp-Ab3x9Z1"), beside(".", ".tmp-Ab-x9Z"), beside("x.", ".tmp-Ab3x9Z")};
  for (const auto& p : stale) Put(p, "half a save");
  for (const auto& p : kept) Put(p, "something else");
  RemoveStaleTemporaries(file);
  for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_EQ(Get(file), "rows");
}

}  // namespace
