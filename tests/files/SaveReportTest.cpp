/*
 * Pins the exact wording of the messages shown after a save goes wrong, and of the translator hook
 * those messages pass through. The report tests build failure and recovery values by hand and
 * compare whole strings, so punctuation, blank lines and CR LF line ends all count. No save runs
 * and no file is touched: the paths are only text. The last test swaps the process-wide translator
 * and has to put it back, since the other tests expect the Japanese texts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FileIO.h"
#include "SaveReport.h"
#include "TextCatalog.h"

namespace {

using K = TSaveFailure::TKind;

// A recovery path alone makes no report: with an empty failure list the result is empty.
TEST(SaveReport, NothingFailedSaysNothing) { EXPECT_EQ(SaveFailureText({}, {"/r/lumo-unsaved-1.rnk", "", ""}), ""); }

TEST(SaveReport, TextsOfEachCase) {
  struct Case {
    const char* what;
    std::vector<TSaveFailure> failures;
    // Its second string picks the wording: empty means the rows reached the recovery file, while a
    // reason there means they were lost. Rows in the third string then appear under a request to
    // append them by hand, and with no rows that part is left out.
    TRecoveryNote recovery;
    std::string text;
  } cases[] = {
      {"settings alone",
       {{K::SettingsFile, "/g/lumo.ini", "書き込みが許可されていません"}},
       {},
       "設定を保存できませんでした。\r\n\r\n/g/lumo.ini\r\n書き込みが許可されていません。"},
      // Only the rows this save put there: the file may hold earlier ones.
      {"results, the win kept elsewhere until the game brings it home",
       {{K::ResultsFile, "/g/lumo.rnk", "ディスクの空きが足りません"}},
       {"/h/lumo-unsaved-20261216-031500.rnk", "", "11,6,1,5,5,2026/12/16\r\n"},
       "成績を保存できませんでした。\r\n\r\n/g/lumo.rnk\r\nディスクの空きが足りません。\r\n\r\n"
       "次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。"
       "\r\n/h/lumo-unsaved-20261216-031500.rnk\r\n11,6,1,5,5,2026/12/16"},
      {"results unread, no wins to keep",
       {{K::ResultsFile, "/g/lumo.rnk", "読み込みが許可されていません", true}},
       {},
       "成績を保存できませんでした。\r\n\r\n/g/lumo.rnk\r\n"
       "最後まで読み込めなかったため、書き換えずに残しました（読み込みが許可されていません）。"},
      {"both files, and the recovery file failed too",
       {{K::SettingsFile, "/g/lumo.ini", "読み取り専用です"}, {K::ResultsFile, "/g/lumo.rnk", "読み取り専用です"}},
       {"/h/lumo-unsaved-20261216-031500.rnk", "ディスクの空きが足りません", ""},
       "設定と成績を保存できませんでした。\r\n\r\n/g/lumo.ini\r\n読み取り専用です。\r\n\r\n/g/lumo.rnk\r\n読み取り専用です。"
       "\r\n\r\n今回の成績は次のファイルにも保存できず、失われました。\r\n/h/lumo-unsaved-20261216-031500.rnk\r\n"
       "ディスクの空きが足りません。"},
      {"no file holds the wins: their lines are shown",
       {{K::ResultsFile, "/g/lumo.rnk", LockFailureText("アクセスが許可されていません")}},
       {"/h/lumo-unsaved-20261216-031500.rnk", "アクセスが許可されていません", "10,5,1,5,5,2026/12/16\r\n11,6,1,5,5,2026/12/16\r\n"},
       "成績を保存できませんでした。\r\n\r\n/g/lumo.rnk\r\n"
       "保存のためのロックを取得できません（アクセスが許可されていません）。"
       "\r\n\r\n今回の成績は次のファイルにも保存できず、失われました。\r\n/h/lumo-unsaved-20261216-031500.rnk\r\n"
       "アクセスが許可されていません。\r\n\r\n次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。\r\n"
       "10,5,1,5,5,2026/12/16\r\n11,6,1,5,5,2026/12/16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows go in with a CR LF after each one, but the expected report ends without the last
    // one.
    EXPECT_EQ(SaveFailureText(c.failures, c.recovery), c.text);
  }
}

TEST(SaveReport, NotesOfRowsBroughtHomeAndOfAFailedFlush) {
  EXPECT_EQ(ResultsNoteText({}), "");
  EXPECT_EQ(ResultsNoteText({"", "", 1, "/h/lumo-unsaved-1.rnk"}),
            "次のファイルに保存していた成績を成績ファイルに戻しました。\r\n/h/lumo-unsaved-1.rnk");
  // The count appears only above one: 3 gives "3 件", while 1 above gives no number. The note on
  // restored rows comes first, then the flush failure after a blank line.
  EXPECT_EQ(ResultsNoteText({"/g/lumo.rnk", "入出力エラーです", 3, "/h/lumo-unsaved-1.rnk"}),
            "次のファイルに保存していた成績 3 件を成績ファイルに戻しました。\r\n/h/lumo-unsaved-1.rnk\r\n\r\n"
            "成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした"
            "（入出力エラーです）。書き足し直す必要はありません。\r\n/g/lumo.rnk");
}

// A number without an argument, such as %3 when one is given, and a bare percent sign stay as
// written.
TEST(TextCatalog, SubstitutesEachPlaceholderOnce) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* result;
  } cases[] = {
      {"ファイル「%1」: %2", {"/a", "b"}, "ファイル「/a」: b"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1", {"%2"}, "%2"},  // what an argument brings in stays as it is
      {"%1 and %3", {"a"}, "a and %3"},
      {"100% %", {}, "100% %"},
      {"%1%1", {"x"}, "xx"},
  };
  for (const Case& c : cases) EXPECT_EQ(Substitute(c.text, c.args), c.result) << c.text;
}

// The file layer's texts go through the translator the windows set; without
// one they are the Japanese ones, byte for byte.
TEST(TextCatalog, TextsGoThroughTheTranslatorAndBackToJapanese) {
  // Static, so the lambda can use it without a capture; the clear below keeps a repeated run from
  // seeing old entries.
  static std::vector<std::string> asked;
  asked.clear();
  SetTextTranslator([](const char* context, const char* text) {
    asked.push_back(std::string(context) + "|" + text);
    return std::string(context) == "FileIO" && std::string(text) == "メモリが足りません" ? std::string("Out of memory")
                                                                                    : std::string(text);
  });
  EXPECT_EQ(FileErrorText(TFileError::OutOfMemory), "Out of memory");
  const std::string report = SaveFailureText({{K::ResultsFile, "/g/lumo.rnk", "x"}}, {});
  // Reset before the checks, so the last one sees the text without a translator.
  SetTextTranslator(nullptr);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "SaveReport|成績を保存できませんでした。"), asked.end());
  EXPECT_EQ(report, "成績を保存できませんでした。\r\n\r\n/g/lumo.rnk\r\nx。");
  EXPECT_EQ(FileErrorText(TFileError::OutOfMemory), "メモリが足りません");
}

}  // namespace
