/*
 * Times the rules and the file code without a window. The field benchmarks work on 20 by 20
 * boards, the largest side allowed. The file ones share one path in the temp folder, so each write
 * replaces the last, and the load benchmark removes the file when it ends.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "FileIO.h"
#include "IniFile.h"
#include "RandomSource.h"
#include "Field.h"
#include "Results.h"

namespace {

void BM_PressCell20x20(benchmark::State& state) {
  Field field({20, 20});
  const TPattern& pattern = PatternOrFirst(static_cast<int32_t>(state.range(0)));
  int32_t i = 0;
  for (auto _ : state) {
    // Walks the cells row by row, so edge presses with fewer neighbours count too: i = 25 presses
    // (5, 1).
    benchmark::DoNotOptimize(field.PressCell({i % 20, (i / 20) % 20}, pattern));
    ++i;
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_PressCell20x20)->DenseRange(1, 6);

void BM_MakePuzzle20x20(benchmark::State& state) {
  TRandomSource random(12345);
  for (auto _ : state) {
    // Made anew each time, since MakePuzzle expects a field fresh from its constructor.
    Field field({20, 20});
    MakePuzzle(field, PatternOrFirst(1), random);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_MakePuzzle20x20)->Unit(benchmark::kMicrosecond);

Results HundredThousandRows() {
  Results store;
  // The remainders keep patterns in 1..6 and widths in 3..20: row 5000 gets time 0, 200 clicks,
  // pattern 3.
  for (int32_t i = 0; i < 100000; ++i) store.Add(Results::MakeRow(i % 5000, i % 300, i % 6 + 1, {i % 18 + 3, 5}, "2026/12/15"));
  return store;
}

std::string BenchFile() { return (std::filesystem::temp_directory_path() / "lumo-bench.rnk").string(); }

void BM_SaveToFile100k(benchmark::State& state) {
  const Results store = HundredThousandRows();
  for (auto _ : state) store.SaveToFile(BenchFile());
}
BENCHMARK(BM_SaveToFile100k)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile100k(benchmark::State& state) {
  HundredThousandRows().SaveToFile(BenchFile());
  for (auto _ : state) {
    Results store;
    store.LoadFromFile(BenchFile());
    benchmark::DoNotOptimize(store.Count());
  }
  std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_LoadFromFile100k)->Unit(benchmark::kMillisecond);

// 100 MB of settings: sections of a thousand short keys, the worst shape for
// a reader that keeps something per line.
void BM_LoadSettings100MB(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "lumo-bench.ini";
  {
    std::string text;
    // Size is tested between sections only, so the text ends slightly past 104,857,600 bytes.
    for (int s = 0; text.size() < (100u << 20); ++s) {
      text += "[Section" + std::to_string(s) + "]\r\n";
      for (int k = 0; k < 1000; ++k) text += "k" + std::to_string(k) + "=v\r\n";
    }
    // Placed last, so the key read below lies behind all the filler.
    text += "[Field]\r\nWidth=11\r\n";
    WriteFileAtomic(path, text);
  }
  for (auto _ : state) {
    TMemIniFile ini(path);
    benchmark::DoNotOptimize(ini.ReadInteger("Field", "Width", 5));
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadSettings100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
