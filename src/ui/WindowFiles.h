// The game's files as the window sees them: every read and save of GameFiles
// runs on one worker thread (FileWorker), so the window never waits for a
// lock or a disk. The window keeps its own copy of the results history, the
// one the list shows; the worker keeps GameFiles's store, which only it
// touches, and each change the window makes is sent to it as a job.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "FileWorker.h"
#include "GameFiles.h"
#include "Point.h"
#include "Results.h"

class WindowFiles : public QObject {
  Q_OBJECT
public:
  // No files at all, as GameFiles() (tests, benchmarks).
  WindowFiles();
  // The files of the executable at `exePath`; the settings are read now, on
  // the caller's thread (the window is sized from them before it shows).
  explicit WindowFiles(const TPath& exePath);
  // Waits for the jobs still queued, at most a few seconds, then lets the
  // worker go.
  ~WindowFiles() override;
  WindowFiles(const WindowFiles&) = delete;
  WindowFiles& operator=(const WindowFiles&) = delete;

  const TFilePlaces& Places() const { return places_; }
  const TPath& IniFileName() const { return places_.Ini; }
  const TPath& ResultsFileName() const { return places_.ResultsFile; }
  // The settings as read at the start. The window reads them before it posts
  // its first save only (the saves write them on the worker); null once closed.
  TMemIniFile* Settings() const;
  // The history the window shows: the rows loaded so far and every row added
  // since. Null once closed. Changes only on the window's thread, each time
  // followed by ResultsChanged.
  const Results* LoadedResults() const { return shown_.get(); }
  // The start-up load has been posted and its rows have not come in yet.
  bool Loading() const { return loading_; }

  // Loads the history on the worker; the rows join the list when they come
  // in, before the rows added meanwhile. A history too large to be real is
  // left as it is and told.
  void LoadResults();
  // Adds a row to the list and to the worker's store, saved with the next save.
  void Add(const ResultRow& row);
  // Adds a won game's row and puts it on the disk (GameFiles::SaveWin).
  void AddWin(const ResultRow& row, const QDateTime& now);
  // Empties the list now and clears the history on the disk
  // (GameFiles::ClearResults).
  void ClearResults(const QDateTime& now);
  // The close's save without the close (GameFiles::Save); what it has to
  // tell goes to `news` (Told when null).
  void Save(const QDateTime& now, const TPoint& fieldSize, int32_t pattern,
            std::function<void(const QString&)> news = {});
  // The close: the close's save (GameFiles::Close) behind every job queued,
  // waited for at most `bound` while the window's events go on. Returns what
  // the save has to tell, or, when the bound ran out first, what is still
  // not saved; after it, the files take no more jobs.
  QString Close(const QDateTime& now, const TPoint& fieldSize, int32_t pattern, std::chrono::milliseconds bound);
  // A close under way ends by `bound` from now, if not earlier. Whether a
  // close was under way.
  bool ShortenClose(std::chrono::milliseconds bound);
  // Whether a close is waiting for its save now.
  bool Closing() const { return closeLoop_ != nullptr; }
  // Frees everything without saving (tests).
  void Free();
  // The list shows `store` in place of its rows; the worker's store and the
  // files are not touched. For windows without files: tests and benchmarks
  // arrange a list so.
  void ReplaceShownResults(Results store);

  // The file jobs of these operations that are queued or running.
  std::size_t Pending() const { return static_cast<std::size_t>(TrackedJobs()); }
  // Calls `done` on the window's thread once every job posted before has run
  // and its news has been told; at once when the files are closed.
  void WhenDone(std::function<void()> done);
  // No job is left on a thread let go: the process may end the ordinary way.
  bool AllDone() const { return worker_.Pending() == 0; }
  // The worker, for tests that hold it up.
  TFileWorker& Worker() { return worker_; }

  // What the close says when its bound ran out: each thing not yet saved.
  struct TUnsaved {
    enum class TKind { Win, Clear, Settings };
    TKind Kind = TKind::Win;
    std::string Row;  // a win's line, without its end
  };
  static QString UnsavedText(const std::vector<TUnsaved>& unsaved, const QString& resultsFile);
  // What the start-up says of a results file it refused as too large.
  static QString TooLargeText(const QString& resultsFile);

signals:
  // The list's store changed (rows came in, were added or cleared, or the
  // store is gone).
  void ResultsChanged();
  // Jobs queued or running now; also while loading.
  void PendingChanged(int pending, bool loading);
  // A save or the load has something to tell the player.
  void Told(const QString& report);

private:
  struct TShared;
  using TWork = std::function<QString(GameFiles&)>;
  // Runs `work` on the worker, what it has to tell to `news` (Told when
  // null) on the window's thread. `unsaved` says what the job saves.
  void Post(TWork work, std::vector<TUnsaved> unsaved, std::function<void(const QString&)> news = {});
  void Arrived(const QString& report, const std::function<void(const QString&)>& news);
  // Puts `row` into the list the window shows (and among the rows a load
  // under way must keep); returns its line, without its end, for the note of
  // what a job saves.
  std::string ShowRow(const ResultRow& row);
  void LoadArrived(std::shared_ptr<Results> loaded);
  // The list's store becomes `next` (null once closed), told by
  // ResultsChanged before the old one goes.
  void ReplaceShown(std::unique_ptr<Results> next);
  // Frees `store` on the worker, or here when the worker takes no more jobs.
  void LetGoOnWorker(std::unique_ptr<Results> store);
  // The jobs posted through Post that have not run to their end.
  int TrackedJobs() const;

  TFilePlaces places_;
  TMemIniFile* settings_ = nullptr;  // GameFiles's, the start's reading only
  std::unique_ptr<Results> shown_;
  bool loading_ = false;
  bool clearedWhileLoading_ = false;
  std::vector<ResultRow> addedWhileLoading_;
  bool closed_ = false;
  std::shared_ptr<TShared> shared_;
  TFileWorker worker_;
  class QEventLoop* closeLoop_ = nullptr;
  class QTimer* closeBound_ = nullptr;
};
