#include "SaveReport.h"

#include "TextCatalog.h"

namespace {

constexpr const char* Context = "SaveReport";

}  // namespace

std::string SaveFailureText(const std::vector<TSaveFailure>& failures, const TRecoveryNote& recovery) {
  if (failures.empty()) return {};
  bool settings = false, results = false;
  for (const TSaveFailure& f : failures) (f.Kind == TSaveFailure::TKind::SettingsFile ? settings : results) = true;
  std::string text = settings && results ? Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "設定と成績を保存できませんでした。"))
                     : settings          ? Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "設定を保存できませんでした。"))
                                         : Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "成績を保存できませんでした。"));
  for (const TSaveFailure& f : failures) {
    text += "\r\n\r\n" + f.File + "\r\n";
    if (f.Unread) {
      //: %1 why the file could not be read
      text += Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "最後まで読み込めなかったため、書き換えずに残しました（%1）。")),
                         {f.Reason});
    } else {
      //: %1 why the file could not be written
      text += Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "%1。")), {f.Reason});
    }
  }
  if (!recovery.File.empty()) {
    if (recovery.Reason.empty()) {
      std::string rows = recovery.Rows;
      while (!rows.empty() && (rows.back() == '\n' || rows.back() == '\r')) rows.pop_back();
      //: %1 the recovery file's path, %2 the results just put there, one line each, as the results file holds them
      text += "\r\n\r\n" + Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport",
                                                                     "次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。\r\n%1\r\n%2")),
                                       {recovery.File, rows});
    } else {
      //: %1 the recovery file's path, %2 why it could not be written
      text += "\r\n\r\n" + Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport",
                                                                     "今回の成績は次のファイルにも保存できず、失われました。\r\n%1\r\n%2。")),
                                       {recovery.File, recovery.Reason});
    }
  }
  if (!recovery.Rows.empty() && !recovery.Reason.empty()) {
    std::string rows = recovery.Rows;
    while (!rows.empty() && (rows.back() == '\n' || rows.back() == '\r')) rows.pop_back();
    //: %1 the lost results, one line each, as the results file holds them
    text += "\r\n\r\n" + Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport",
                                                                   "次の行を成績ファイルの最後に書き足せば、成績を取り戻せます。\r\n%1")),
                                     {rows});
  }
  return text;
}

std::string ResultsNoteText(const TResultsNote& note) {
  std::string text;
  const auto paragraph = [&](const std::string& more) { text += (text.empty() ? "" : "\r\n\r\n") + more; };
  if (note.BroughtHome == 1) {
    //: %1 the recovery file the result was kept in
    paragraph(Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "次のファイルに保存していた成績を成績ファイルに戻しました。\r\n%1")),
                         {note.BroughtHomeFrom}));
  } else if (note.BroughtHome > 1) {
    //: %1 the recovery file the results were kept in, %2 how many results (2 or more)
    paragraph(Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "次のファイルに保存していた成績 %2 件を成績ファイルに戻しました。\r\n%1")),
                         {note.BroughtHomeFrom, std::to_string(note.BroughtHome)}));
  }
  if (!note.SyncReason.empty()) {
    //: %1 the results file, %2 why the flush to the disk failed
    paragraph(Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport",
                                                       "成績は成績ファイルに書き込みましたが、ディスクに確実に記録されたかどうかを確かめられませんでした（%2）。書き足し直す必要はありません。\r\n%1")),
                         {note.File, note.SyncReason}));
  }
  return text;
}

std::string AsideText(const std::vector<TAsideNote>& aside) {
  std::string text;
  for (const TAsideNote& file : aside) {
    if (!text.empty()) text += "\r\n\r\n";
    if (file.Players) {
      //: %1 a recovery file that no longer holds just what the game wrote (the player changed it)
      text += Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport",
                                                       "次のファイルには成績が保存されていますが、ゲームが書いたときのままではないため、ゲームは成績ファイルに戻さず、消さずに残しています。中の成績を戻すには、その行を成績ファイルの最後に書き足してください。\r\n%1")),
                         {file.File});
    } else {
      std::string rows = file.Rows;
      while (!rows.empty() && (rows.back() == '\n' || rows.back() == '\r')) rows.pop_back();
      //: %1 a recovery file, %2 the results it holds, one line each, as the results file holds them
      text += Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport",
                                                       "次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。\r\n%1\r\n%2")),
                         {file.File, rows});
    }
  }
  return text;
}

std::string LockFailureText(const std::string& reason) {
  //: %1 why the lock could not be had
  return Substitute(Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "保存のためのロックを取得できません（%1）")), {reason});
}

const std::string& OutOfMemoryText() {
  static const std::string text =
      Tr(Context, QT_TRANSLATE_NOOP("SaveReport", "メモリが足りないため、成績と設定を保存できなかったおそれがあります。"));
  return text;
}
