// The parts of the file layer every platform shares: the reasons in Japanese,
// the error type and the test seam.
#include "FileIO.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <utility>

#ifndef _WIN32
#include "FolderWalk.h"
#endif
#include "TextCatalog.h"

namespace {

// The path's bytes as the message carries them: UTF-8 on Windows, and the
// file system's own bytes elsewhere (the window decodes them for display).
std::string PathText(const TPath& path) {
  const auto u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

std::string Message(const TPath& path, TFileError error, const std::string& detail) {
  if (error == TFileError::Other && !detail.empty()) {
    //: %1 a file's path, %2 why it failed, %3 the system's own words
    return Substitute(Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ファイル「%1」: %2（%3）")),
                      {PathText(path), FileErrorText(error), detail});
  }
  //: %1 a file's path, %2 why it failed
  return Substitute(Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ファイル「%1」: %2")), {PathText(path), FileErrorText(error)});
}

}  // namespace

std::string FileErrorText(TFileError error) {
  switch (error) {
    case TFileError::None: return "";
    case TFileError::NotFound: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ファイルまたはフォルダーが見つかりません"));
    case TFileError::AccessDenied: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "アクセスが許可されていません"));
    case TFileError::ReadOnly: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "読み取り専用のファイルです"));
    case TFileError::ReadOnlyFileSystem: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "読み取り専用のファイルシステムです"));
    case TFileError::NoSpace: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ディスクの空きが足りません"));
    case TFileError::IsFolder: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ファイルではなくフォルダーです"));
    case TFileError::NotRegularFile: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "通常のファイルではありません"));
    case TFileError::UntrustedLink:
      return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ほかのユーザーが作ったシンボリックリンクなので使えません"));
    case TFileError::UntrustedFolder:
      return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ほかのユーザーのフォルダーなので使えません"));
    case TFileError::IsExecutable: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ゲームの実行ファイルそのものです"));
    case TFileError::InUse: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ほかのプログラムが使用中です"));
    case TFileError::OutOfMemory: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "メモリが足りません"));
    case TFileError::NotFolder: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "フォルダーではなくファイルです"));
    case TFileError::UnsafeInPlace:
      return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO",
                                            "フォルダーに新しいファイルを作れず、その場で書き換えると途中で止まったときに成績が失われるおそれがあります"));
    case TFileError::NoFreeName: return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "空いているファイル名がありません"));
    case TFileError::TooLarge:
      return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ファイルが大きすぎて成績の記録とは考えられないため、手を付けずに残しました"));
    case TFileError::Other: break;
  }
  return Tr("FileIO", QT_TRANSLATE_NOOP("FileIO", "ファイルを読み書きできません"));
}

EFileError::EFileError(TPath path, TFileError error, std::string detail)
    : std::runtime_error(Message(path, error, detail)), path_(std::move(path)), error_(error) {}

EWriteCutShort::EWriteCutShort(TPath path, TFileError error, TFragment fragment, std::string detail)
    : EFileError(std::move(path), error, std::move(detail)), fragment_(std::move(fragment)) {}

namespace {

bool TruncateFile(const TPath& file, std::uint64_t size) {
  if (const auto& hook = FileHooks().Truncate) return hook(file, size);
#ifndef _WIN32
  // Reached as the save that wrote the fragment reached it, never by the
  // path as text (FolderWalk.h).
  const TWalk walk = WalkPath(file, TWalkTo::File);
  if (!walk.Ok()) return false;
  const int fd =
      ::openat(walk.Folder.Get(), walk.Name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool cut = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  return ::close(fd) == 0 && cut;
#else
  std::error_code ec;
  std::filesystem::resize_file(file, size, ec);
  return !ec;
#endif
}

}  // namespace

void SettleFragment(const TFragment& fragment) {
  const TReadResult now = ReadWholeFile(fragment.File);
  if (now.Status == TReadStatus::Missing) return;
  if (now.Status == TReadStatus::Failed) throw EFileError(fragment.File, now.Error);
  // Replaced by a rename: whatever wrote the new file decided what it holds.
  if (!(now.Id == fragment.Id)) return;
  const std::string& content = now.Content;
  const std::size_t size = fragment.Bytes.size();
  if (fragment.Offset > content.size() || content.size() - fragment.Offset < size ||
      content.compare(static_cast<std::size_t>(fragment.Offset), size, fragment.Bytes) != 0) {
    return;
  }
  const auto begin = static_cast<std::size_t>(fragment.Offset);
  std::size_t end = begin + size;
  if (end == content.size()) {
    if (TruncateFile(fragment.File, fragment.Offset)) return;
    // The cut-off fails again; a line end that no reader takes for a row's
    // is the next best, and it keeps the file's format (the line joins
    // those the game cannot read, which every save keeps).
    AppendToFile(fragment.File, FragmentFence, TLastLine::Continue);
    return;
  }
  // Another writer added after it, ending its line with CR LF as every
  // append does: that line end goes with it.
  const char last = size == 0 ? '\n' : fragment.Bytes.back();
  if (last != '\n' && last != '\r' && last != '\0') {
    if (end < content.size() && content[end] == '\r') ++end;
    if (end < content.size() && content[end] == '\n') ++end;
  }
  WriteFileAtomic(fragment.File, content.substr(0, begin) + content.substr(end), TInPlace::Refuse);
}

TFileHooks& FileHooks() {
  static TFileHooks hooks;
  return hooks;
}

void ResetFileHooks() { FileHooks() = TFileHooks{}; }

TPath LockFileOf(const TPath& resultsFile) {
  TPath lockFile = resultsFile;
  try {
    lockFile = ResolvedPath(resultsFile);
  } catch (const EFileError&) {
    // A link the save refuses anyway: the lock beside the link serves.
  }
  lockFile += ".lock";
  return lockFile;
}

bool IsTemporaryFor(const std::string& candidate, const std::string& fileName) {
  const std::string prefix = "." + fileName + ".tmp-";
  if (fileName.empty() || candidate.size() != prefix.size() + 6 || candidate.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (std::size_t i = prefix.size(); i < candidate.size(); ++i) {
    const char c = candidate[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool HasTemporariesFor(const TPath& path) {
  const TPath folder = path.parent_path().empty() ? TPath(".") : path.parent_path();
  const std::string name = PathText(path.filename());
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTemporaryFor(PathText(it->path().filename()), name)) return true;
  }
  return false;
}
