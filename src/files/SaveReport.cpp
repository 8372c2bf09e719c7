#include "SaveReport.h"

std::string SaveFailureText(const std::vector<TSaveFailure>& failures, const TRecoveryNote& recovery) {
  if (failures.empty()) return {};
  bool settings = false, results = false;
  for (const TSaveFailure& f : failures) (f.Kind == TSaveFailure::TKind::SettingsFile ? settings : results) = true;
  std::string text = settings && results ? "設定と成績を保存できませんでした。"
                     : settings          ? "設定を保存できませんでした。"
                                         : "成績を保存できませんでした。";
  for (const TSaveFailure& f : failures) {
    text += "\r\n\r\n" + f.File + "\r\n";
    if (f.Unread) {
      text += "最後まで読み込めなかったため、書き換えずに残しました（" + f.Reason + "）。";
    } else {
      text += f.Reason + "。";
    }
  }
  if (!recovery.File.empty()) {
    if (recovery.Reason.empty()) {
      text += "\r\n\r\n今回の成績は次のファイルに保存しました。\r\n" + recovery.File;
    } else {
      text += "\r\n\r\n今回の成績は次のファイルにも保存できず、失われました。\r\n" + recovery.File + "\r\n" +
              recovery.Reason + "。";
    }
  }
  return text;
}
