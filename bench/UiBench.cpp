#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <filesystem>
#include <fstream>

#include "Common.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "UVelloq.h"
#include "UfrmMain.h"

namespace {

std::filesystem::path BenchDir() {
  const auto dir = std::filesystem::temp_directory_path() / "lumo-ui-bench";
  std::filesystem::create_directories(dir);
  return dir;
}

// What a player's click costs before the lamps are on the screen: the press,
// the redraw of every cell, and the synchronous repaint. Run it with
// QT_SCALE_FACTOR=2 for a HiDPI screen: the counters show the ratio the field
// was really painted at (dpr) and a cell's size in device pixels (cell_px).
void BM_PressToPixels20x20(benchmark::State& state) {
  std::filesystem::remove(BenchDir() / "lumo.ini");
  std::filesystem::remove(BenchDir() / "lumo.rnk");
  {
    std::ofstream(BenchDir() / "lumo.ini") << "[Field]\nWidth=20\nHeight=20\n";
  }
  auto main = CreateForms(QString::fromStdString((BenchDir() / "lumo").string()));
  main->show();
  // Let the window reach the (offscreen) screen, as it has when a player clicks.
  for (int n = 0; n < 10 && !main->windowHandle()->isExposed(); ++n) QCoreApplication::processEvents();
  main->mnuStart->trigger();
  int i = 0;
  int painted = 0;
  QObject::connect(main->imgField, &TFieldImage::Painted, [&painted] { ++painted; });
  for (auto _ : state) {
    const int x = (i % 20) * 36 + 5, y = ((i / 20) % 20) * 36 + 5;
    PressAt({x, y});
    PaintField(*main->imgField);
    ++i;
  }
  // The repaint is part of the cost only if it really happened each time.
  if (painted < i) state.SkipWithError("the field was not repainted synchronously");
  // A figure for 2x must not quietly be one for 1x.
  const qreal dpr = main->imgField->devicePixelRatioF();
  const int cell = main->imgField->CellDevicePixels();
  if (cell != CellDevicePixels(dpr) || main->imgField->Canvas().width() != 20 * cell)
    state.SkipWithError("the field was not painted at the screen's device pixel ratio");
  state.counters["dpr"] = dpr;
  state.counters["cell_px"] = cell;
  main->close();
}
BENCHMARK(BM_PressToPixels20x20)->Unit(benchmark::kMicrosecond);

// The main window from nothing to its first shown field, with a history of
// state.range(0) rows to load.
void BM_CreateAndShowMainWindow(benchmark::State& state) {
  const auto exe = BenchDir() / "start";
  {
    std::ofstream out(BenchDir() / "start.rnk", std::ios::binary);
    for (int64_t r = 0; r < state.range(0); ++r) out << r % 5000 << "," << r % 300 << ",1,5,5,2026/12/15\r\n";
  }
  for (auto _ : state) {
    auto main = CreateForms(QString::fromStdString(exe.string()));
    main->show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    main->hide();
    main.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateAndShowMainWindow)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
