// The file layer on Windows. Paths stay UTF-16 from the caller to the system
// call (only the W functions are used), so a Japanese user name or a folder
// made on a Shift-JIS system reaches the disk unchanged whatever the code page.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which they depend on.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <random>
#include <thread>
#include <utility>
#include <vector>
#include <algorithm>
#include <string_view>

#include "FileIO.h"

namespace {

TFileError ErrorFromWin32(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY: return TFileError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return TFileError::AccessDenied;
    case ERROR_WRITE_PROTECT:
    case ERROR_NOT_READY: return TFileError::ReadOnlyFileSystem;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack
    case ERROR_FILE_TOO_LARGE: return TFileError::NoSpace;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_BUSY: return TFileError::InUse;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return TFileError::OutOfMemory;
    default: return TFileError::Other;
  }
}

std::string Utf8(const wchar_t* text, int length) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

// The system's own words for the error, in the user's language, as UTF-8.
std::string SystemText(DWORD err) {
  wchar_t* buffer = nullptr;
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, err, 0,
      reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (n > 0 && buffer) {
    DWORD length = n;
    while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' || buffer[length - 1] == L' ')) {
      --length;
    }
    text = Utf8(buffer, static_cast<int>(length));
  }
  if (buffer) ::LocalFree(buffer);
  return text.empty() ? "Windows error " + std::to_string(err) : text;
}

[[noreturn]] void Fail(const TPath& path, TFileError error) { throw EFileError(path, error); }

[[noreturn]] void FailWin32(const TPath& path, DWORD err) {
  throw EFileError(path, ErrorFromWin32(err), SystemText(err));
}

// Closes a handle once, on every way out.
class THandle {
public:
  explicit THandle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~THandle() { Close(); }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  HANDLE Get() const { return h_; }
  void Reset(HANDLE h) {
    Close();
    h_ = h;
  }
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  // The handle, no longer closed here.
  HANDLE Release() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h;
  }
  bool Close() {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h == INVALID_HANDLE_VALUE || h == nullptr || ::CloseHandle(h) != 0;
  }

private:
  HANDLE h_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens whatever stands at `path` (file, folder or device) only to look at it.
HANDLE OpenToInspect(const TPath& path) {
  return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsMissing(DWORD err) { return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND; }

// What a save must know about the file it replaces.
struct TExisting {
  bool Exists = false;
  BY_HANDLE_FILE_INFORMATION Info{};
  TPath Final;  // the file itself, with any link followed
};

// The file a link at `path` leads to, or `path` itself when it is no link.
TPath FinalPath(HANDLE h, const TPath& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(h, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0) return path;
    if (n < buffer.size()) {
      buffer.resize(n);
      break;
    }
    buffer.resize(n + 1);
  }
  // "\\?\C:\..." names the same file as "C:\..."; the short form reads better
  // in a message and suits every call while it fits in MAX_PATH.
  if (buffer.size() < MAX_PATH && buffer.rfind(L"\\\\?\\", 0) == 0 && buffer.size() > 6 && buffer[5] == L':') {
    buffer.erase(0, 4);
  }
  return TPath(buffer);
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// Whether `info` is the running game itself: an executable named like one of
// its own files would otherwise be overwritten with the results.
bool IsRunningExecutable(const BY_HANDLE_FILE_INFORMATION& info) {
  const TPath self = ExecutablePath();
  if (self.empty()) return false;
  THandle exe(OpenToInspect(self));
  BY_HANDLE_FILE_INFORMATION exeInfo{};
  return exe.Valid() && ::GetFileInformationByHandle(exe.Get(), &exeInfo) && SameFile(exeInfo, info);
}

// Looks at the file a save would replace, refusing what must not be replaced.
TExisting Inspect(const TPath& path) {
  TExisting existing;
  THandle h(OpenToInspect(path));
  if (!h.Valid()) {
    const DWORD err = ::GetLastError();
    if (IsMissing(err)) return existing;
    FailWin32(path, err);
  }
  // A device (NUL, CON, COM1, a pipe) is never replaced with a file.
  if (::GetFileType(h.Get()) != FILE_TYPE_DISK) Fail(path, TFileError::NotRegularFile);
  if (!::GetFileInformationByHandle(h.Get(), &existing.Info)) FailWin32(path, ::GetLastError());
  if (existing.Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Fail(path, TFileError::IsFolder);
  existing.Exists = true;
  existing.Final = FinalPath(h.Get(), path);
  if (IsRunningExecutable(existing.Info)) Fail(path, TFileError::IsExecutable);
  return existing;
}

// Why the player may not write the existing file, or None. A rename replaces
// a file whatever its attributes, so the read-only attribute the player set is
// honoured here, as any program that opens the file for writing would.
TFileError WriteRefusal(const TPath& file, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_READONLY) return TFileError::ReadOnly;
  if (const auto& hook = FileHooks().CanWrite) return hook(file) ? TFileError::None : TFileError::ReadOnly;
  // Access control lists decide the rest; asking the system to open the file
  // for writing is the one check that reads them as Windows does. DELETE too:
  // the rename needs it, and a program holding the file open without delete
  // sharing (as the C runtime's fopen does) makes the rename fail.
  THandle h(::CreateFileW(file.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  if (h.Valid()) return TFileError::None;
  const DWORD err = ::GetLastError();
  if (err == ERROR_ACCESS_DENIED) return TFileError::ReadOnly;
  return ErrorFromWin32(err);
}

bool WriteAll(HANDLE h, const std::string& content) {
  const char* data = content.data();
  std::size_t size = content.size();
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    DWORD written = 0;
    if (!::WriteFile(h, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

TPath FolderOf(const TPath& file) {
  const TPath folder = file.parent_path();
  return folder.empty() ? TPath(L".") : folder;
}

// Flushes the file to the disk through the test seam when one is set.
bool SyncFile(HANDLE h, const TPath& file) {
  if (const auto& hook = FileHooks().Sync) return hook(reinterpret_cast<std::intptr_t>(h), file);
  return ::FlushFileBuffers(h) != 0;
}

TFileId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

TFileId IdOf(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileInformationByHandle(h, &info) ? IdOf(info) : TFileId{};
}

// Six letters or digits, as the POSIX side's mkstemp makes them, so that one
// rule finds a killed save's leftovers on both.
std::wstring RandomSuffix() {
  static constexpr wchar_t kChars[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 rng{std::random_device{}() ^ static_cast<unsigned>(::GetCurrentProcessId())};
  std::wstring suffix(6, L'A');
  for (wchar_t& c : suffix) c = kChars[rng() % (sizeof kChars / sizeof kChars[0] - 1)];
  return suffix;
}

// The save of the program this game follows: the same file, rewritten. Used
// only where no temporary file can stand beside it. The new size is claimed
// first, so a full disk fails before a byte of the old file changes.
TFileId RewriteInPlace(const TPath& shown, const TPath& target, const std::string& content) {
  THandle h(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.Valid()) FailWin32(shown, ::GetLastError());
  LARGE_INTEGER oldSize{};
  if (!::GetFileSizeEx(h.Get(), &oldSize)) FailWin32(shown, ::GetLastError());
  LARGE_INTEGER newSize{};
  newSize.QuadPart = static_cast<LONGLONG>(content.size());
  if (newSize.QuadPart > oldSize.QuadPart) {
    if (!::SetFilePointerEx(h.Get(), newSize, nullptr, FILE_BEGIN) || !::SetEndOfFile(h.Get())) {
      FailWin32(shown, ::GetLastError());
    }
  }
  LARGE_INTEGER start{};
  if (!::SetFilePointerEx(h.Get(), start, nullptr, FILE_BEGIN)) FailWin32(shown, ::GetLastError());
  if (!WriteAll(h.Get(), content)) FailWin32(shown, ::GetLastError());
  if (!::SetFilePointerEx(h.Get(), newSize, nullptr, FILE_BEGIN) || !::SetEndOfFile(h.Get())) {
    FailWin32(shown, ::GetLastError());
  }
  if (!SyncFile(h.Get(), target)) FailWin32(shown, ::GetLastError());
  const TFileId id = IdOf(h.Get());
  if (!h.Close()) FailWin32(shown, ::GetLastError());
  return id;
}

std::string NameText(const TPath& name) {
  const auto u8 = name.u8string();
  return std::string(u8.begin(), u8.end());
}

// Writes `bytes` at the file's end in one call and flushes them; on a failed
// write the file is cut back to where it ended. Returns the flush's failure.
TFileError AppendBytes(const TPath& shown, const TPath& target, HANDLE h, const std::string& bytes) {
  LARGE_INTEGER end{};
  if (!::GetFileSizeEx(h, &end)) FailWin32(shown, ::GetLastError());
  if (!::SetFilePointerEx(h, end, nullptr, FILE_BEGIN)) FailWin32(shown, ::GetLastError());
  if (!WriteAll(h, bytes)) {
    const DWORD err = ::GetLastError();
    ::SetFilePointerEx(h, end, nullptr, FILE_BEGIN);
    ::SetEndOfFile(h);
    FailWin32(shown, err);
  }
  return SyncFile(h, target) ? TFileError::None : ErrorFromWin32(::GetLastError());
}

// %APPDATA% as the shell knows it; the variable only where the shell cannot say.
TPath RoamingAppData() {
  wchar_t* known = nullptr;
  TPath folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known)) && known) {
    folder = known;
  }
  ::CoTaskMemFree(known);
  if (folder.empty()) {
    if (const wchar_t* value = ::_wgetenv(L"APPDATA"); value && value[0] != L'\0') folder = value;
  }
  if (folder.empty() || !folder.is_absolute()) return {};
  return folder / L"lumo";
}

// A symbolic link or junction, as opened with FILE_FLAG_OPEN_REPARSE_POINT.
// Other reparse points (cloud placeholders, deduplicated files) are files.
bool IsLink(HANDLE h) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag)) return false;
  return (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

// Locks one byte far past any real end of file: Windows locks are mandatory,
// so a lock on the bytes themselves would stop other windows from reading it.
OVERLAPPED LockRange() {
  OVERLAPPED range{};
  range.Offset = 0xFFFFFFFEu;
  range.OffsetHigh = 0x7FFFFFFFu;
  return range;
}

}  // namespace

namespace {

// Opens the file at `path` for reading: the opening that every read of a
// whole file shares. Where it cannot be read, the handle is not valid and
// `result` says why (Missing, or Failed with the reason); otherwise `result`
// holds the file's id and `info` its facts.
HANDLE OpenForReading(const TPath& path, TReadResult& result, BY_HANDLE_FILE_INFORMATION& info) {
  result.Status = TReadStatus::Failed;
  THandle h(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!h.Valid()) {
    const DWORD err = ::GetLastError();
    if (IsMissing(err)) {
      result.Status = TReadStatus::Missing;
    } else {
      result.Error = ErrorFromWin32(err);
    }
    return INVALID_HANDLE_VALUE;
  }
  // A pipe or device would block the start-up or hand out endless bytes.
  if (::GetFileType(h.Get()) != FILE_TYPE_DISK) {
    result.Error = TFileError::NotRegularFile;
    return INVALID_HANDLE_VALUE;
  }
  if (!::GetFileInformationByHandle(h.Get(), &info)) {
    result.Error = ErrorFromWin32(::GetLastError());
    return INVALID_HANDLE_VALUE;
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    result.Error = TFileError::IsFolder;
    return INVALID_HANDLE_VALUE;
  }
  result.Id = IdOf(info);
  if (((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow) > LargestFile) {
    result.Error = TFileError::TooLarge;
    return INVALID_HANDLE_VALUE;
  }
  return h.Release();
}

}  // namespace

TReadResult ReadWholeFile(const TPath& path) {
  TReadResult result;
  BY_HANDLE_FILE_INFORMATION info{};
  const THandle h(OpenForReading(path, result, info));
  if (!h.Valid()) return result;
  try {
    const auto size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    std::string content;
    content.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
      DWORD n = 0;
      if (!::ReadFile(h.Get(), buffer, sizeof buffer, &n, nullptr)) {
        result.Error = ErrorFromWin32(::GetLastError());
        return result;
      }
      if (n == 0) break;
      content.append(buffer, n);
    }
    result.Content = std::move(content);
  } catch (const std::bad_alloc&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  } catch (const std::length_error&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  }
  result.Status = TReadStatus::Read;
  return result;
}

TReadResult ReadFileInPieces(const TPath& path, const std::function<void(const TFileId&)>& opened,
                             const std::function<void(std::string_view)>& piece, std::size_t pieceSize) {
  TReadResult result;
  BY_HANDLE_FILE_INFORMATION info{};
  const THandle h(OpenForReading(path, result, info));
  if (!h.Valid()) return result;
  std::vector<char> buffer;
  try {
    // One ReadFile takes at most a DWORD's worth.
    buffer.resize(std::min<std::size_t>(std::max<std::size_t>(pieceSize, 1), std::size_t{1} << 30));
  } catch (const std::bad_alloc&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  }
  opened(result.Id);
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(h.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr)) {
      result.Error = ErrorFromWin32(::GetLastError());
      return result;
    }
    if (n == 0) break;
    piece(std::string_view(buffer.data(), n));
  }
  result.Status = TReadStatus::Read;
  return result;
}

TFileId WriteFileAtomic(const TPath& path, const std::string& content, TInPlace inPlace) {
  const TExisting existing = Inspect(path);
  // A link is written through to its target, which stays where it is. Making
  // a link on Windows takes an administrator or developer mode, so the POSIX
  // side's worry, a link planted in a folder shared with other users, does not
  // arise in the per-user and game folders this game writes.
  const TPath target = existing.Exists ? existing.Final : path;
  if (existing.Exists) {
    if (const TFileError refusal = WriteRefusal(target, existing.Info.dwFileAttributes); refusal != TFileError::None) {
      Fail(path, refusal);
    }
  }

  const auto inPlaceSave = [&] {
    if (inPlace == TInPlace::Refuse) Fail(path, TFileError::UnsafeInPlace);
    return RewriteInPlace(path, target, content);
  };
  const TPath folder = FolderOf(target);
  if (existing.Exists && !CanWriteFolder(folder)) return inPlaceSave();

  TPath tmp;
  THandle h;
  for (int attempt = 0; attempt < 100 && !h.Valid(); ++attempt) {
    // A name no player gives a file, so that tidying up never takes one of theirs.
    tmp = folder / (L"." + target.filename().wstring() + L".tmp-" + RandomSuffix());
    // Hidden and system files can be replaced only by files that carry the
    // same attributes; the rest are the usual ones.
    const DWORD keep = existing.Info.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    h.Reset(::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, keep ? keep : FILE_ATTRIBUTE_NORMAL,
                          nullptr));
    if (!h.Valid()) {
      const DWORD err = ::GetLastError();
      if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) continue;
      if (existing.Exists && err == ERROR_ACCESS_DENIED) return inPlaceSave();
      FailWin32(path, err);
    }
  }
  if (!h.Valid()) FailWin32(path, ERROR_FILE_EXISTS);

  bool keepTmp = false;
  struct Abandon {
    THandle& h;
    const TPath& tmp;
    const bool& keep;
    ~Abandon() {
      if (keep) return;
      h.Close();  // a file open without sharing cannot be deleted
      ::DeleteFileW(tmp.c_str());
    }
  } abandon{h, tmp, keepTmp};

  if (!WriteAll(h.Get(), content)) FailWin32(path, ::GetLastError());
  // Flushed before the rename: a power cut after it must find the new bytes
  // under the name, not an empty file.
  if (!SyncFile(h.Get(), tmp)) FailWin32(path, ::GetLastError());
  const TFileId id = IdOf(h.Get());
  if (!h.Close()) FailWin32(path, ::GetLastError());

  // Not ReplaceFileW: where it fails part way it may leave a backup copy of
  // its own beside the file, and a failed save must leave nothing behind.
  if (!::MoveFileExW(tmp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    FailWin32(path, ::GetLastError());
  }
  keepTmp = true;
  return id;
}

void RemoveStaleTemporaries(const TPath& path) {
  TPath target = path;
  {
    THandle h(OpenToInspect(path));
    if (h.Valid()) target = FinalPath(h.Get(), path);
  }
  const std::string base = NameText(target.filename());
  if (base.empty()) return;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const TPath& entry = it->path();
    if (!IsTemporaryFor(NameText(entry.filename()), base)) continue;
    const DWORD attributes = ::GetFileAttributesW(entry.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY)) continue;
    ::DeleteFileW(entry.c_str());
  }
}

bool RemoveFile(const TPath& path) {
  return ::DeleteFileW(path.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

TAppendResult AppendToFile(const TPath& path, const std::string& lines, TLastLine lastLine) {
  const TExisting existing = Inspect(path);
  const TPath target = existing.Exists ? existing.Final : path;
  if (existing.Exists) {
    if (const TFileError refusal = WriteRefusal(target, existing.Info.dwFileAttributes); refusal != TFileError::None) {
      Fail(path, refusal);
    }
  }
  THandle h(::CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          existing.Exists ? OPEN_EXISTING : CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  bool readable = true;
  if (!h.Valid() && existing.Exists && ::GetLastError() == ERROR_ACCESS_DENIED) {
    readable = false;
    h.Reset(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  if (!h.Valid()) FailWin32(path, ::GetLastError());
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(h.Get(), &size)) FailWin32(path, ::GetLastError());
  std::string bytes;
  if (size.QuadPart > 0 && lastLine == TLastLine::End) {
    char last = 'x';
    LARGE_INTEGER at{};
    at.QuadPart = size.QuadPart - 1;
    DWORD read = 0;
    if (!readable || !::SetFilePointerEx(h.Get(), at, nullptr, FILE_BEGIN) ||
        !::ReadFile(h.Get(), &last, 1, &read, nullptr) || read != 1) {
      last = 'x';
    }
    if (last != '\n' && last != '\r' && last != '\0') bytes = "\r\n";
  }
  bytes += lines;
  TAppendResult result;
  result.Id = IdOf(h.Get());
  result.Offset = static_cast<std::uint64_t>(size.QuadPart) + (bytes.size() - lines.size());
  // The rows are in the file now, whatever the flush says.
  result.SyncError = AppendBytes(path, target, h.Get(), bytes);
  if (!h.Close() && result.SyncError == TFileError::None) result.SyncError = ErrorFromWin32(::GetLastError());
  return result;
}

void EmptyFile(const TPath& path) {
  const TExisting existing = Inspect(path);
  if (!existing.Exists) Fail(path, TFileError::NotFound);
  if (const TFileError refusal = WriteRefusal(existing.Final, existing.Info.dwFileAttributes);
      refusal != TFileError::None) {
    Fail(path, refusal);
  }
  THandle h(::CreateFileW(existing.Final.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.Valid()) FailWin32(path, ::GetLastError());
  if (!::SetEndOfFile(h.Get()) || !SyncFile(h.Get(), existing.Final)) FailWin32(path, ::GetLastError());
  if (!h.Close()) FailWin32(path, ::GetLastError());
}

TPath CreateNewFile(const TPath& folder, const std::function<std::string(int)>& name, const std::string& content,
                    int limit) {
  for (int n = 1; n <= limit; ++n) {
    const std::string utf8 = name(n);
    const TPath file = folder / TPath(std::u8string(utf8.begin(), utf8.end()));
    // CREATE_NEW: the name is taken, never replaced, also when another copy of
    // the game makes its file in the same moment.
    THandle h(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.Valid()) {
      const DWORD err = ::GetLastError();
      if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) continue;
      FailWin32(file, err);
    }
    if (!WriteAll(h.Get(), content) || !SyncFile(h.Get(), file) || !h.Close()) {
      const DWORD err = ::GetLastError();
      h.Close();
      ::DeleteFileW(file.c_str());
      FailWin32(file, err);
    }
    return file;
  }
  const std::string first = name(1);
  Fail(folder / TPath(std::u8string(first.begin(), first.end())), TFileError::NoFreeName);
}

TPath ResolvedPath(const TPath& path) {
  THandle h(OpenToInspect(path));
  return h.Valid() ? FinalPath(h.Get(), path) : path;
}

TPath ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) {
      buffer.resize(n);
      return TPath(buffer);
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

bool CanWriteFolder(const TPath& folder) {
  if (const auto& hook = FileHooks().CanWrite) return hook(folder);
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // A folder's read-only attribute means nothing to Windows (Explorer uses it
  // for customised folders); only its access list says, and creating a file
  // is the one question the system answers exactly. The probe deletes itself.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const TPath probe = folder / (L".lumo-probe." + RandomSuffix());
    THandle h(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (h.Valid()) return true;
    const DWORD err = ::GetLastError();
    if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

bool CanReadFile(const TPath& file) {
  std::error_code ec;
  // Only a regular file is opened: a pipe would block until written to.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  return std::ifstream(file, std::ios::binary).is_open();
}

bool CanWriteFile(const TPath& file) {
  THandle h(OpenToInspect(file));
  if (!h.Valid() || ::GetFileType(h.Get()) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.Get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  h.Close();
  return WriteRefusal(file, info.dwFileAttributes) == TFileError::None;
}

TPath UserConfigFolder() { return RoamingAppData(); }
TPath UserDataFolder() { return RoamingAppData(); }

void CreateFolders(const TPath& folder) {
  if (folder.empty()) Fail(folder, TFileError::NotFound);
  TPath prefix;
  for (const TPath& part : folder) {
    prefix /= part;
    // "C:" and "C:\" are the drive, never made.
    if (prefix == prefix.root_name() || prefix == prefix.root_path()) continue;
    if (::CreateDirectoryW(prefix.c_str(), nullptr)) continue;
    const DWORD err = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(prefix.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if (attributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      Fail(prefix, TFileError::NotFolder);
    }
    FailWin32(prefix, err);
  }
}

TSaveLock::TSaveLock(const TPath& lockFile, std::chrono::milliseconds timeout, const TPath& /*fallback*/)
    : handle_(-1) {
  // FILE_FLAG_OPEN_REPARSE_POINT: a lock file is never followed through a link.
  HANDLE h = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  // A lock file that cannot be used fails the save, which then keeps the wins
  // in a recovery file: Windows cannot lock a folder, and locking the file a
  // save replaces would leave the next window a lock on the new file.
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = ::GetLastError();
    // No folder, no lock: the cause to name is the missing folder.
    if (err == ERROR_PATH_NOT_FOUND) Fail(FolderOf(lockFile), TFileError::NotFound);
    FailWin32(lockFile, err);
  } else if (IsLink(h)) {
    ::CloseHandle(h);
    Fail(lockFile, TFileError::UntrustedLink);
  }
  handle_ = reinterpret_cast<std::intptr_t>(h);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    OVERLAPPED range = LockRange();
    if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) return;
    const DWORD err = ::GetLastError();
    if (err != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= deadline) {
      ::CloseHandle(h);
      handle_ = -1;
      FailWin32(lockFile, err);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TSaveLock::~TSaveLock() {
  if (handle_ == -1) return;
  const auto h = reinterpret_cast<HANDLE>(handle_);
  // Closing would release the lock too, but only when the system gets to it;
  // the next window should not have to wait for that.
  OVERLAPPED range = LockRange();
  ::UnlockFileEx(h, 0, 1, 0, &range);
  ::CloseHandle(h);
}

namespace {

constexpr DWORD GenerationDigits = 16;

std::uint64_t GenerationOf(HANDLE h) {
  char text[GenerationDigits + 1] = {};
  OVERLAPPED at{};
  DWORD n = 0;
  if (!::ReadFile(h, text, GenerationDigits, &n, &at) || n != GenerationDigits) return 0;
  return std::strtoull(text, nullptr, 16);
}

}  // namespace

std::uint64_t TSaveLock::Generation() const { return GenerationOf(reinterpret_cast<HANDLE>(handle_)); }

void TSaveLock::NewGeneration() {
  static std::mt19937_64 random{std::random_device{}()};
  std::uint64_t next = 0;
  while (next == 0 || next == Generation()) next = random();
  char text[GenerationDigits + 2];
  std::snprintf(text, sizeof text, "%016llx\n", static_cast<unsigned long long>(next));
  const auto h = reinterpret_cast<HANDLE>(handle_);
  OVERLAPPED at{};
  DWORD n = 0;
  ::WriteFile(h, text, GenerationDigits + 1, &n, &at);
}

std::uint64_t ReadGeneration(const TPath& lockFile) {
  THandle h(::CreateFileW(lockFile.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return h.Valid() ? GenerationOf(h.Get()) : 0;
}

// ---- Held files ---------------------------------------------------------------

namespace {

// The held file's handle; INVALID_HANDLE_VALUE is -1 as well.
HANDLE HeldHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// An exclusive lock on LockRange's byte, without waiting.
bool HoldLock(HANDLE h) {
  OVERLAPPED range = LockRange();
  return ::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range) != 0;
}

}  // namespace

THeldFile::~THeldFile() { Release(); }

THeldFile::THeldFile(THeldFile&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, -1)) {}

THeldFile& THeldFile::operator=(THeldFile&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::move(other.path_);
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

void THeldFile::Release() {
  if (handle_ != -1) {
    OVERLAPPED range = LockRange();
    ::UnlockFileEx(HeldHandle(handle_), 0, 1, 0, &range);
    ::CloseHandle(HeldHandle(handle_));
  }
  handle_ = -1;
}

TReadResult THeldFile::Read() const {
  TReadResult result;
  result.Status = TReadStatus::Failed;
  const HANDLE h = HeldHandle(handle_);
  LARGE_INTEGER size{};
  if (handle_ == -1 || !::GetFileSizeEx(h, &size)) {
    result.Error = handle_ == -1 ? TFileError::NotFound : ErrorFromWin32(::GetLastError());
    return result;
  }
  result.Id = IdOf(h);
  if (static_cast<std::uint64_t>(size.QuadPart) > LargestFile) {
    result.Error = TFileError::TooLarge;
    return result;
  }
  try {
    std::string content;
    char buffer[4096];
    for (std::uint64_t at = 0;;) {
      OVERLAPPED where{};
      where.Offset = static_cast<DWORD>(at);
      where.OffsetHigh = static_cast<DWORD>(at >> 32);
      DWORD n = 0;
      if (!::ReadFile(h, buffer, sizeof buffer, &n, &where)) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_HANDLE_EOF) break;
        result.Error = ErrorFromWin32(err);
        return result;
      }
      if (n == 0) break;
      content.append(buffer, n);
      at += n;
    }
    result.Content = std::move(content);
  } catch (const std::bad_alloc&) {
    result.Error = TFileError::OutOfMemory;
    return result;
  }
  result.Status = TReadStatus::Read;
  return result;
}

void THeldFile::Append(const std::string& text) {
  const HANDLE h = HeldHandle(handle_);
  if (handle_ == -1) Fail(path_, TFileError::NotFound);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(h, &size)) FailWin32(path_, ::GetLastError());
  LARGE_INTEGER none{};
  if (!::SetFilePointerEx(h, none, nullptr, FILE_END) || !WriteAll(h, text)) {
    const DWORD err = ::GetLastError();
    if (::SetFilePointerEx(h, size, nullptr, FILE_BEGIN)) ::SetEndOfFile(h);
    FailWin32(path_, err);
  }
  if (!SyncFile(h, path_)) FailWin32(path_, ::GetLastError());
}

bool THeldFile::Remove() {
  // Every handle of the file shares deletion, so the name goes now and the
  // file with the last handle, this one, closed just after.
  const bool removed = handle_ != -1 && ::DeleteFileW(path_.c_str()) != 0;
  Release();
  return removed;
}

THeldFile THeldFile::Take(const TPath& file) {
  const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  if (IsLink(h) || ::GetFileType(h) != FILE_TYPE_DISK || !HoldLock(h)) {
    ::CloseHandle(h);
    return {};
  }
  return THeldFile(file, reinterpret_cast<std::intptr_t>(h));
}

THeldFile CreateHeldFile(const TPath& folder, const std::function<std::string(int)>& name, int limit) {
  for (int n = 1; n <= limit; ++n) {
    const std::string utf8 = name(n);
    const TPath file = folder / TPath(std::u8string(utf8.begin(), utf8.end()));
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD err = ::GetLastError();
      if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) continue;
      FailWin32(file, err);
    }
    // Another run may be looking at the new, empty file in this very moment
    // (it leaves an empty file alone): its look is brief.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool held = HoldLock(h);
    while (!held && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      held = HoldLock(h);
    }
    if (!held) {
      const DWORD err = ::GetLastError();
      ::CloseHandle(h);
      ::DeleteFileW(file.c_str());
      FailWin32(file, err);
    }
    return THeldFile(file, reinterpret_cast<std::intptr_t>(h));
  }
  const std::string first = name(1);
  Fail(folder / TPath(std::u8string(first.begin(), first.end())), TFileError::NoFreeName);
}
