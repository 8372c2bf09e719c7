#include <benchmark/benchmark.h>

#include <filesystem>

#include "Common.h"
#include "RandLib.h"
#include "URecord.h"
#include "UVelloq.h"

namespace {

void BM_PressAt20x20(benchmark::State& state) {
  FieldSize = {20, 20};
  PatternType = static_cast<int32_t>(state.range(0));
  NewField();
  int32_t i = 0;
  for (auto _ : state) {
    PressAt({(i % 20) * 36 + 7, ((i / 20) % 20) * 36 + 11});
    ++i;
    benchmark::DoNotOptimize(Lamps);
  }
}
BENCHMARK(BM_PressAt20x20)->DenseRange(1, 6);

void BM_MakePuzzle20x20(benchmark::State& state) {
  FieldSize = {20, 20};
  PatternType = 1;
  RandLibTesting::SetRandomState(12345);
  for (auto _ : state) {
    NewField();
    MakePuzzle();
  }
}
BENCHMARK(BM_MakePuzzle20x20)->Unit(benchmark::kMicrosecond);

TRecord HundredThousandRows() {
  TRecord store;
  for (int32_t i = 0; i < 100000; ++i) store.Add(TRecord::MakeRow(i % 5000, i % 300, i % 6 + 1, {i % 18 + 3, 5}, "2026/12/15"));
  return store;
}

std::string BenchFile() { return (std::filesystem::temp_directory_path() / "lumo-bench.rnk").string(); }

void BM_SaveToFile100k(benchmark::State& state) {
  const TRecord store = HundredThousandRows();
  for (auto _ : state) store.SaveToFile(BenchFile());
}
BENCHMARK(BM_SaveToFile100k)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile100k(benchmark::State& state) {
  HundredThousandRows().SaveToFile(BenchFile());
  for (auto _ : state) {
    TRecord store;
    store.LoadFromFile(BenchFile());
    benchmark::DoNotOptimize(store.Count());
  }
  std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_LoadFromFile100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
