// The parts of the file layer every platform shares: the reasons in Japanese,
// the error type and the test seam.
#include "FileIO.h"

#include <utility>

namespace {

// The path's bytes as the message carries them: UTF-8 on Windows, and the
// file system's own bytes elsewhere (the window decodes them for display).
std::string PathText(const TPath& path) {
  const auto u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

std::string Message(const TPath& path, TFileError error, const std::string& detail) {
  std::string text = "ファイル「" + PathText(path) + "」: " + FileErrorText(error);
  if (error == TFileError::Other && !detail.empty()) text += "（" + detail + "）";
  return text;
}

}  // namespace

std::string FileErrorText(TFileError error) {
  switch (error) {
    case TFileError::None: return "";
    case TFileError::NotFound: return "ファイルまたはフォルダーが見つかりません";
    case TFileError::AccessDenied: return "アクセスが許可されていません";
    case TFileError::ReadOnly: return "読み取り専用のファイルです";
    case TFileError::ReadOnlyFileSystem: return "読み取り専用のファイルシステムです";
    case TFileError::NoSpace: return "ディスクの空きが足りません";
    case TFileError::IsFolder: return "ファイルではなくフォルダーです";
    case TFileError::NotRegularFile: return "通常のファイルではありません";
    case TFileError::UntrustedLink: return "ほかのユーザーが作ったシンボリックリンクなので使えません";
    case TFileError::IsExecutable: return "ゲームの実行ファイルそのものです";
    case TFileError::InUse: return "ほかのプログラムが使用中です";
    case TFileError::OutOfMemory: return "メモリが足りません";
    case TFileError::Other: break;
  }
  return "ファイルを読み書きできません";
}

EFileError::EFileError(TPath path, TFileError error, std::string detail)
    : std::runtime_error(Message(path, error, detail)), path_(std::move(path)), error_(error) {}

TFileHooks& FileHooks() {
  static TFileHooks hooks;
  return hooks;
}

void ResetFileHooks() { FileHooks() = TFileHooks{}; }
