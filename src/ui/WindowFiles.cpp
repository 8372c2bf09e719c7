#include "WindowFiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <new>
#include <utility>

// What the worker and the window share. The worker alone touches `Files`
// once the window has read the settings; the rest is under `Mutex`.
struct WindowFiles::TShared {
  GameFiles Files;
  std::mutex Mutex;
  // Null once the window's files are gone: news then has nobody to reach.
  WindowFiles* Owner = nullptr;
  struct TJob {
    std::uint64_t Id = 0;
    std::vector<TUnsaved> Unsaved;
  };
  std::vector<TJob> Jobs;  // posted and not yet run to the end
  std::uint64_t NextId = 0;
};

namespace {

// The close waits this long at most when the files are dropped without one.
constexpr std::chrono::milliseconds DestroyBound{5000};

}  // namespace

WindowFiles::WindowFiles() : shown_(std::make_unique<Results>()), shared_(std::make_shared<TShared>()) {
  shared_->Owner = this;
}

WindowFiles::WindowFiles(const TPath& exePath)
    : shown_(std::make_unique<Results>()), shared_(std::make_shared<TShared>()) {
  shared_->Files = GameFiles(exePath);
  shared_->Owner = this;
  places_ = shared_->Files.Places();
  settings_ = shared_->Files.Settings();
}

WindowFiles::~WindowFiles() {
  {
    const std::lock_guard<std::mutex> lock(shared_->Mutex);
    shared_->Owner = nullptr;
  }
  worker_.Finish(DestroyBound);
}

TMemIniFile* WindowFiles::Settings() const { return closed_ ? nullptr : settings_; }

void WindowFiles::Post(TWork work, std::vector<TUnsaved> unsaved, std::function<void(const QString&)> news) {
  std::uint64_t id = 0;
  {
    const std::lock_guard<std::mutex> lock(shared_->Mutex);
    id = ++shared_->NextId;
    shared_->Jobs.push_back({id, std::move(unsaved)});
  }
  const std::shared_ptr<TShared> shared = shared_;
  const bool posted = worker_.Post([shared, id, work = std::move(work), news = std::move(news)] {
    QString report;
    try {
      report = work(shared->Files);
    } catch (const std::bad_alloc&) {
      report = OutOfMemoryReport();
    }
    const std::lock_guard<std::mutex> lock(shared->Mutex);
    shared->Jobs.erase(std::remove_if(shared->Jobs.begin(), shared->Jobs.end(),
                                      [id](const TShared::TJob& job) { return job.Id == id; }),
                       shared->Jobs.end());
    // Posted under the lock: the window's files cannot go in between.
    if (WindowFiles* owner = shared->Owner)
      QMetaObject::invokeMethod(owner, [owner, report, news] { owner->Arrived(report, news); },
                                Qt::QueuedConnection);
  });
  if (!posted) {
    const std::lock_guard<std::mutex> lock(shared_->Mutex);
    shared_->Jobs.pop_back();
    return;
  }
  emit PendingChanged(TrackedJobs(), loading_);
}

int WindowFiles::TrackedJobs() const {
  const std::lock_guard<std::mutex> lock(shared_->Mutex);
  return static_cast<int>(shared_->Jobs.size());
}

void WindowFiles::Arrived(const QString& report, const std::function<void(const QString&)>& news) {
  emit PendingChanged(TrackedJobs(), loading_);
  if (news)
    news(report);
  else if (!report.isEmpty())
    emit Told(report);
}

void WindowFiles::LoadResults() {
  if (closed_) return;
  // A start-up without files (tests) shows what it was given.
  if (places_.ResultsFile.empty()) return;
  loading_ = true;
  clearedWhileLoading_ = false;
  addedWhileLoading_.clear();
  auto loaded = std::make_shared<std::shared_ptr<Results>>();
  Post(
      [loaded](GameFiles& files) {
        // What came home from other runs' recovery files is told with it.
        QString report = files.LoadResults();
        const Results* store = files.LoadedResults();
        if (!store) return report;
        // The window's copy is made here, so that the window only takes it.
        *loaded = std::make_shared<Results>();
        for (int32_t i = 0; i < store->Count(); ++i) (*loaded)->Add(store->RowAt(i));
        if (store->LoadStatus() == TReadStatus::Failed && store->LoadError() == TFileError::TooLarge)
          return WithParagraph(report, TooLargeText(PathText(files.Places().ResultsReadFrom)));
        return report;
      },
      {}, [this, loaded](const QString& report) {
        LoadArrived(*loaded);
        if (!report.isEmpty()) emit Told(report);
      });
}

void WindowFiles::LoadArrived(std::shared_ptr<Results> loaded) {
  if (!loading_) return;
  loading_ = false;
  if (closed_ || !shown_) return;
  // A clear while the rows were on their way took them off the disk too:
  // the list keeps what came after it.
  std::unique_ptr<Results> next;
  if (loaded && !clearedWhileLoading_) {
    for (const ResultRow& row : addedWhileLoading_) loaded->Add(row);
    next = std::make_unique<Results>(std::move(*loaded));
  }
  addedWhileLoading_.clear();
  addedWhileLoading_.shrink_to_fit();
  if (next)
    ReplaceShown(std::move(next));
  else
    emit ResultsChanged();
  emit PendingChanged(TrackedJobs(), loading_);
}

std::string WindowFiles::ShowRow(const ResultRow& row) {
  shown_->Add(row);
  if (loading_) addedWhileLoading_.push_back(row);
  emit ResultsChanged();
  return Results::TextOf(row);
}

void WindowFiles::Add(const ResultRow& row) {
  if (closed_ || !shown_) return;
  const std::string line = ShowRow(row);
  Post(
      [row](GameFiles& files) {
        if (Results* store = files.LoadedResults()) store->Add(row);
        return QString();
      },
      {{TUnsaved::TKind::Win, line}});
}

void WindowFiles::AddWin(const ResultRow& row, const QDateTime& now) {
  if (closed_ || !shown_) return;
  const std::string line = ShowRow(row);
  Post(
      [row, now](GameFiles& files) {
        Results* store = files.LoadedResults();
        if (!store) return QString();
        store->Add(row);
        return files.SaveWin(now);
      },
      {{TUnsaved::TKind::Win, line}});
}

void WindowFiles::ClearResults(const QDateTime& now) {
  if (closed_ || !shown_) return;
  if (loading_) {
    clearedWhileLoading_ = true;
    addedWhileLoading_.clear();
  }
  Post([now](GameFiles& files) { return files.ClearResults(now); }, {{TUnsaved::TKind::Clear, {}}});
  // A fresh store: Clear would keep a copy of every row, which only the
  // worker's store needs.
  ReplaceShown(std::make_unique<Results>());
}

void WindowFiles::Save(const QDateTime& now, const TPoint& fieldSize, int32_t pattern,
                       std::function<void(const QString&)> news) {
  if (closed_) return;
  Post([now, fieldSize, pattern](GameFiles& files) { return files.Save(now, fieldSize, pattern); },
       {{TUnsaved::TKind::Settings, {}}}, std::move(news));
}

QString WindowFiles::Close(const QDateTime& now, const TPoint& fieldSize, int32_t pattern,
                           std::chrono::milliseconds bound) {
  if (closed_) return {};
  bool done = false;
  QString said;
  QEventLoop loop;
  Post([now, fieldSize, pattern](GameFiles& files) { return files.Close(now, fieldSize, pattern); },
       {{TUnsaved::TKind::Settings, {}}}, [&](const QString& report) {
         done = true;
         said = report;
         loop.quit();
       });
  closed_ = true;
  // The list lets go of the rows before they go.
  ReplaceShown(nullptr);

  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(bound);
  closeLoop_ = &loop;
  closeBound_ = &timer;
  if (!done) loop.exec();
  closeLoop_ = nullptr;
  closeBound_ = nullptr;
  // A loop that could not run (the application is leaving its loops) leaves
  // the wait to the worker's own, for the time that is left.
  if (!done && timer.isActive()) {
    worker_.WaitIdle(std::chrono::milliseconds(std::max(0, timer.remainingTime())));
  }
  // No news is sent from here on; what was sent already is told now.
  {
    const std::lock_guard<std::mutex> lock(shared_->Mutex);
    shared_->Owner = nullptr;
  }
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  emit PendingChanged(0, false);
  if (done) {
    // Only the end of the close's own job is left.
    worker_.Finish(DestroyBound);
    return said;
  }
  // What is still to be saved goes on, on a thread let go, and may not end
  // before the process does.
  std::vector<TUnsaved> unsaved;
  {
    const std::lock_guard<std::mutex> lock(shared_->Mutex);
    for (const TShared::TJob& job : shared_->Jobs) unsaved.insert(unsaved.end(), job.Unsaved.begin(), job.Unsaved.end());
  }
  worker_.Finish(std::chrono::milliseconds(0));
  return UnsavedText(unsaved, PathText(places_.ResultsFile));
}

bool WindowFiles::ShortenClose(std::chrono::milliseconds bound) {
  if (!closeBound_) return false;
  if (closeBound_->remainingTime() > bound.count()) closeBound_->start(bound);
  return true;
}

void WindowFiles::Free() {
  closed_ = true;
  ReplaceShown(nullptr);
  Post([](GameFiles& files) {
    files.Free();
    return QString();
  }, {});
  worker_.Finish(DestroyBound);
}

void WindowFiles::LetGoOnWorker(std::unique_ptr<Results> store) {
  // Freeing millions of rows takes the window tens of milliseconds; the
  // worker frees them after the jobs before.
  std::shared_ptr<Results> rows(std::move(store));
  // Held by the job alone; when the worker takes no more, freed here.
  if (rows) worker_.Post([rows = std::move(rows)]() mutable { rows.reset(); });
}

void WindowFiles::ReplaceShownResults(Results store) { ReplaceShown(std::make_unique<Results>(std::move(store))); }

void WindowFiles::ReplaceShown(std::unique_ptr<Results> next) {
  std::unique_ptr<Results> old = std::exchange(shown_, std::move(next));
  // The list reads the old rows until it is told.
  emit ResultsChanged();
  LetGoOnWorker(std::move(old));
}

void WindowFiles::WhenDone(std::function<void()> done) {
  const std::shared_ptr<TShared> shared = shared_;
  const bool posted = worker_.Post([shared, done] {
    const std::lock_guard<std::mutex> lock(shared->Mutex);
    if (WindowFiles* owner = shared->Owner) QMetaObject::invokeMethod(owner, done, Qt::QueuedConnection);
  });
  if (!posted) done();
}

QString WindowFiles::UnsavedText(const std::vector<TUnsaved>& unsaved, const QString& resultsFile) {
  if (unsaved.empty()) return {};
  QStringList wins;
  bool clear = false, settings = false;
  for (const TUnsaved& u : unsaved) {
    if (u.Kind == TUnsaved::TKind::Win) wins << QString::fromStdString(u.Row);
    clear = clear || u.Kind == TUnsaved::TKind::Clear;
    settings = settings || u.Kind == TUnsaved::TKind::Settings;
  }
  //: The close waited for the saves as long as it could; what follows was not saved yet.
  QString text = tr("保存に時間がかかっているため、保存が終わる前にゲームを終了します。");
  if (!wins.isEmpty())
    //: %1 is the results file; the rows of the won games follow on their own lines.
    text += QStringLiteral("\r\n\r\n") + tr("次の成績は %1 に保存できていないかもしれません。").arg(resultsFile) +
            QStringLiteral("\r\n") + wins.join(QStringLiteral("\r\n"));
  if (clear)
    //: %1 is the results file.
    text += QStringLiteral("\r\n\r\n") + tr("成績のクリアが %1 に保存できていないかもしれません。").arg(resultsFile);
  if (settings) text += QStringLiteral("\r\n\r\n") + tr("フィールドの大きさとパターンの設定が保存できていないかもしれません。");
  return text;
}

QString WindowFiles::TooLargeText(const QString& resultsFile) {
  //: At start-up; %1 is the results file, far larger than any real history.
  return tr("成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。\r\n%1").arg(resultsFile);
}
