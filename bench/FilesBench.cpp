// What saving costs the player: a win's write as it is won (the lock, the
// append and the flush to the disk) and the close's whole rewrite, over
// histories of 100,000 and 2,000,000 rows. Files go under the system's temp
// folder (TMPDIR).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "ResultsSave.h"
#include "Results.h"

namespace {

namespace fs = std::filesystem;

struct TBenchFolder {
  TBenchFolder() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("lumo-files-bench-" + std::to_string(rd()));
    fs::create_directories(path);
  }
  ~TBenchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// A history of `rows` rows written to `file`, loaded into a store as the
// game does at start-up.
Results History(const fs::path& file, int32_t rows) {
  Results store;
  for (int32_t i = 0; i < rows; ++i) {
    store.Add(Results::MakeRow(i % 5000, i % 300, i % 6 + 1, {i % 18 + 3, 5}, "2026/12/15"));
  }
  WriteFileAtomic(file, store.SaveToText());
  Results loaded;
  loaded.LoadFromFile(file);
  return loaded;
}

void BM_WinWrite(benchmark::State& state) {
  TBenchFolder folder;
  const TResultsFiles files{folder.path / "lumo.rnk", folder.path / "lumo.rnk", folder.path / "data", "bench"};
  Results store = History(files.ResultsFile, static_cast<int32_t>(state.range(0)));
  TRecoveryState recovery;
  int32_t seconds = 0;
  for (auto _ : state) {
    store.Add(Results::MakeRow(++seconds, 5, 1, {5, 5}, "2026/12/16"));
    const TResultsSaveOutcome outcome = SaveWins(store, files, recovery);
    if (outcome.Status != TResultsSaveOutcome::TStatus::Saved) state.SkipWithError("the win was not written");
  }
}
BENCHMARK(BM_WinWrite)->Arg(100000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(50);

// The close after one win: the file read again, merged and replaced.
void BM_CloseRewrite(benchmark::State& state) {
  TBenchFolder folder;
  const TResultsFiles files{folder.path / "lumo.rnk", folder.path / "lumo.rnk", folder.path / "data", "bench"};
  Results store = History(files.ResultsFile, static_cast<int32_t>(state.range(0)));
  TRecoveryState recovery;
  for (auto _ : state) {
    store.Add(Results::MakeRow(1, 5, 1, {5, 5}, "2026/12/16"));
    const TResultsSaveOutcome outcome = SaveResults(store, files, recovery);
    if (outcome.Status != TResultsSaveOutcome::TStatus::Saved) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(BM_CloseRewrite)->Arg(100000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
