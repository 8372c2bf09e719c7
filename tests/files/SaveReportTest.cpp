#include <gtest/gtest.h>

#include "SaveReport.h"

namespace {

using K = TSaveFailure::TKind;

TEST(SaveReport, NothingFailedSaysNothing) { EXPECT_EQ(SaveFailureText({}, {"/r/lumo-unsaved-1.rnk", ""}), ""); }

TEST(SaveReport, TextsOfEachCase) {
  struct Case {
    const char* what;
    std::vector<TSaveFailure> failures;
    TRecoveryNote recovery;
    std::string text;
  } cases[] = {
      {"settings alone",
       {{K::SettingsFile, "/g/lumo.ini", "書き込みが許可されていません"}},
       {},
       "設定を保存できませんでした。\r\n\r\n/g/lumo.ini\r\n書き込みが許可されていません。"},
      {"results, wins kept elsewhere",
       {{K::ResultsFile, "/g/lumo.rnk", "ディスクの空きが足りません"}},
       {"/h/lumo-unsaved-20261216-031500.rnk", ""},
       "成績を保存できませんでした。\r\n\r\n/g/lumo.rnk\r\nディスクの空きが足りません。\r\n\r\n"
       "今回の成績は次のファイルに保存しました。\r\n/h/lumo-unsaved-20261216-031500.rnk"},
      {"results unread, no wins to keep",
       {{K::ResultsFile, "/g/lumo.rnk", "読み込みが許可されていません", true}},
       {},
       "成績を保存できませんでした。\r\n\r\n/g/lumo.rnk\r\n"
       "最後まで読み込めなかったため、書き換えずに残しました（読み込みが許可されていません）。"},
      {"both files, and the recovery file failed too",
       {{K::SettingsFile, "/g/lumo.ini", "読み取り専用です"}, {K::ResultsFile, "/g/lumo.rnk", "読み取り専用です"}},
       {"/h/lumo-unsaved-20261216-031500.rnk", "ディスクの空きが足りません"},
       "設定と成績を保存できませんでした。\r\n\r\n/g/lumo.ini\r\n読み取り専用です。\r\n\r\n/g/lumo.rnk\r\n読み取り専用です。"
       "\r\n\r\n今回の成績は次のファイルにも保存できず、失われました。\r\n/h/lumo-unsaved-20261216-031500.rnk\r\n"
       "ディスクの空きが足りません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SaveFailureText(c.failures, c.recovery), c.text);
  }
}

}  // namespace
