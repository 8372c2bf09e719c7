/*
 * Checks that settings survive reading, editing and saving through TMemIniFile, which holds the
 * text in memory between the load and UpdateFile. Some tests go through real files in a TempDir,
 * others feed SetText and compare Text(), so layout can be checked without a save. Reads must fall
 * back to the caller's default instead of failing, while a failed save must throw. Expected texts
 * are compared whole, because a write may change its own key's line and nothing else the player
 * has put there.
 */
#include <gtest/gtest.h>

#include "FileIO.h"
#include "IniFile.h"
#include "TempDir.h"

namespace {

// No file exists when the object is built, so sections and keys land in the order of the writes,
// and the last line gets its CR LF too.
TEST(IniFile, FromScratchLayout) {
  TempDir dir;
  TMemIniFile ini(dir.File("lumo.ini"));
  ini.WriteInteger("Field", "Width", 7);
  ini.WriteInteger("Field", "Height", 12);
  ini.WriteInteger("Pattern", "Type", 3);
  ini.UpdateFile();
  EXPECT_EQ(TempDir::Read(dir.File("lumo.ini")), "[Field]\r\nWidth=7\r\nHeight=12\r\n[Pattern]\r\nType=3\r\n");
  const TMemIniFile back(dir.File("lumo.ini"));
  EXPECT_EQ(back.ReadInteger("Field", "Width", 5), 7);
  EXPECT_EQ(back.ReadInteger("Field", "Height", 5), 12);
  EXPECT_EQ(back.ReadInteger("Pattern", "Type", 1), 3);
}

TEST(IniFile, ForgivingReading) {
  TMemIniFile ini("");
  ini.SetText(
      "; comment\n"
      "# another = 9\n"
      "\n"
      "  [ field ]  \r\n"
      "  WIDTH =  8 \r\n"
      "height=abc\n"
      "depth\n"
      "[Pattern]\n"
      "type=$4\n"
      "[Other]\n"
      "Width=19\n");
  EXPECT_EQ(ini.ReadInteger("Field", "Width", 5), 8);
  EXPECT_EQ(ini.ReadInteger("Field", "Height", 5), 5);  // not a number
  EXPECT_EQ(ini.ReadInteger("Field", "Depth", 5), 5);   // no '='
  EXPECT_EQ(ini.ReadInteger("Pattern", "Type", 1), 4);
  // [Pattern] has no Width, but the next section does: a search running past the header of [Other]
  // would return 19 instead of the default 1.
  EXPECT_EQ(ini.ReadInteger("Pattern", "Width", 1), 1);  // keys belong to their section
  EXPECT_EQ(ini.ReadInteger("Missing", "Type", -2), -2);
  EXPECT_EQ(ini.ReadInteger("Field", "another", 0), 0);  // comments are not keys
}

TEST(IniFile, WritingKeepsEverythingElseInPlace) {
  TMemIniFile ini("");
  ini.SetText(
      "; Lumo settings\n"
      "[Window]\n"
      "Left=10\n"
      "\n"
      "[field]\n"
      "height = 9\n"
      "; keep me\n"
      "\n"
      "[Sound]\n"
      "On=1");
  // Width is new, so it goes after the section's last key, ahead of "; keep me". Height exists, so
  // its line is replaced where it stands: "height = 9" becomes "height=4", keeping the file's
  // spelling but losing the blanks around '='. [Pattern] is missing and is appended, which first
  // needs a line end after "On=1".
  ini.WriteInteger("Field", "Width", 6);
  ini.WriteInteger("Field", "Height", 4);
  ini.WriteInteger("Pattern", "Type", 2);
  EXPECT_EQ(ini.Text(),
            "; Lumo settings\r\n"
            "[Window]\r\n"
            "Left=10\r\n"
            "\r\n"
            "[field]\r\n"
            "height=4\r\n"
            "Width=6\r\n"
            "; keep me\r\n"
            "\r\n"
            "[Sound]\r\n"
            "On=1\r\n"
            "[Pattern]\r\n"
            "Type=2\r\n");
}

TEST(IniFile, DuplicatesReadAndWriteTheFirstOccurrence) {
  TMemIniFile ini("");
  // Height stands only in the second [Field], so a search that stopped at the first section of
  // that name would miss it and return 5.
  ini.SetText("[Field]\nWidth=7\nWidth=9\n[Field]\nHeight=11\nHeight=12\n");
  EXPECT_EQ(ini.ReadInteger("Field", "Width", 5), 7);
  EXPECT_EQ(ini.ReadInteger("Field", "Height", 5), 11);
  ini.WriteInteger("Field", "Height", 3);
  EXPECT_EQ(ini.Text(), "[Field]\r\nWidth=7\r\nWidth=9\r\n[Field]\r\nHeight=3\r\nHeight=12\r\n");
}

TEST(IniFile, MissingOrUnreadableFileIsEmpty) {
  TempDir dir;
  EXPECT_EQ(TMemIniFile(dir.File("none.ini")).ReadInteger("Field", "Width", 5), 5);
  // The path names a folder: constructing from it must give empty text, not throw.
  EXPECT_EQ(TMemIniFile(dir.Path().string()).Text(), "");
}

TEST(IniFile, FailedWriteNamesTheFile) {
  TempDir dir;
  // A folder under the file's own name makes the save fail even for root, whom permission bits
  // would not stop.
  std::filesystem::create_directory(dir.File("lumo.ini"));
  TMemIniFile ini(dir.File("lumo.ini"));
  ini.WriteInteger("Field", "Width", 4);
  try {
    ini.UpdateFile();
    FAIL() << "the write should have failed";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(dir.File("lumo.ini")), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("lumo.ini")));
}

// Files saved by other editors: CR-only (old Mac), LF-only (Unix), CR LF, a
// mix, and a UTF-8 byte-order mark in front. Each must read the player's
// values, take the new ones in its existing sections (never a second [Field]),
// and come back in the game's CR LF form; the mark stays in front, once.
TEST(IniFile, LineEndsAndByteOrderMarks) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string crlf = "[Field]\r\nWidth=8\r\nHeight=9\r\n[Pattern]\r\nType=4\r\n";
  struct Case {
    const char* what;
    std::string text;
    std::string written;  // after writing Width=20
  };
  const std::string crlfWritten = "[Field]\r\nWidth=20\r\nHeight=9\r\n[Pattern]\r\nType=4\r\n";
  // In the mixed case "\n\r" counts as two line ends, LF and then CR, so a blank line appears
  // before Type=4; "\r\n" counts as one.
  const Case cases[] = {
      {"CR LF", crlf, crlfWritten},
      {"CR only", "[Field]\rWidth=8\rHeight=9\r[Pattern]\rType=4\r", crlfWritten},
      {"LF only", "[Field]\nWidth=8\nHeight=9\n[Pattern]\nType=4", crlfWritten},
      {"mixed", "[Field]\r\nWidth=8\rHeight=9\n[Pattern]\n\rType=4", "[Field]\r\nWidth=20\r\nHeight=9\r\n[Pattern]\r\n\r\nType=4\r\n"},
      {"mark, CR LF", bom + crlf, bom + crlfWritten},
      {"mark, CR only", bom + "[Field]\rWidth=8\rHeight=9\r[Pattern]\rType=4\r", bom + crlfWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("lumo.ini");
    TempDir::Write(path, c.text);
    TMemIniFile ini(path);
    EXPECT_EQ(ini.LoadStatus(), TReadStatus::Read);
    EXPECT_EQ(ini.ReadInteger("Field", "Width", 5), 8);
    EXPECT_EQ(ini.ReadInteger("Field", "Height", 5), 9);
    EXPECT_EQ(ini.ReadInteger("Pattern", "Type", 1), 4);
    ini.WriteInteger("Field", "Width", 20);
    // Height and Type are written with the values they already have, so Width's line alone may
    // differ in the result.
    ini.WriteInteger("Field", "Height", 9);
    ini.WriteInteger("Pattern", "Type", 4);
    ini.UpdateFile();
    EXPECT_EQ(TempDir::Read(path), c.written);
    EXPECT_EQ(TMemIniFile(path).Text(), c.written) << "not stable on the next start";
  }
  // A mark anywhere but the very start is part of the text, as before.
  TMemIniFile ini("");
  // The mark sticks to the key's name, so no key called Width is found and the default 5 comes
  // back.
  ini.SetText("[Field]\r\n" + bom + "Width=8\r\n");
  EXPECT_EQ(ini.ReadInteger("Field", "Width", 5), 5);
}

TEST(IniFile, AnOrdinaryFileIsWrittenBackByteForByte) {
  const std::string text =
      "; Lumo\r\n[Field]\r\nWidth = 7\r\n  Height=12  \r\n\r\n# note\r\n[Pattern]\r\nType=3\r\n[Other]\r\nx=y\r\n";
  TMemIniFile ini("");
  ini.SetText(text);
  EXPECT_EQ(ini.Text(), text);
  // Type=3 already has the written form, so the text stays identical; the blanks in "Width = 7"
  // survive because that key is not written.
  ini.WriteInteger("Pattern", "Type", 3);  // the same value, in the game's form
  EXPECT_EQ(ini.Text(), "; Lumo\r\n[Field]\r\nWidth = 7\r\n  Height=12  \r\n\r\n# note\r\n[Pattern]\r\nType=3\r\n[Other]\r\nx=y\r\n");
}

}  // namespace
