#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>

#include "WindowFiles.h"
#include "CellPixels.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "ResultsModel.h"
#include "Field.h"
#include "MainWindow.h"
#include "ResultsDialog.h"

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
    main->Model().PressCell(CellAtPixel(x, y));
    PaintField(*main->imgField, main->Model().Board());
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

// The process's resident memory, from the kernel's own count.
int64_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return 0;
}

// A long-time player's history: a few hundred games a day over the years,
// every pattern and size, in the Japanese short date format.
std::unique_ptr<Results> BigHistory(int64_t rows) {
  auto store = std::make_unique<Results>();
  for (int64_t r = 0; r < rows; ++r) {
    const int64_t day = r / 300;
    const std::string date = std::to_string(2000 + day / 365) + "/" + std::to_string(1 + day / 31 % 12) + "/" +
                             std::to_string(1 + day % 28);
    store->Add(Results::MakeRow(static_cast<int32_t>(r * 7919 % 5000), static_cast<int32_t>(r % 300),
                                static_cast<int32_t>(1 + r % 6),
                                {static_cast<int32_t>(3 + r % 18), static_cast<int32_t>(3 + r / 18 % 18)}, date));
  }
  return store;
}

class PaintCounter : public QObject {
public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The results dialog over a history of state.range(0) rows, from the menu
// command to the list painted on the screen. The memory the first showing
// adds is the process's resident growth across it (the rows themselves were
// loaded at start-up and are not counted). Only the process's first showing
// is measured, as later ones reuse what earlier ones freed: run one size per
// process for its memory figure.
void BM_OpenResultsDialog(benchmark::State& state) {
  static double firstShowMiB = -1;
  WindowFiles files;
  files.ReplaceShownResults(std::move(*BigHistory(state.range(0))));
  QWidget main;
  main.resize(250, 300);
  auto* dlg = new ResultsDialog(&main, files);
  PaintCounter counter;
  dlg->lvwRecord->viewport()->installEventFilter(&counter);
  int shows = 0;
  for (auto _ : state) {
    const int64_t before = ResidentBytes();
    dlg->show();
    for (int n = 0; n < 10 && counter.paints <= shows; ++n) QCoreApplication::processEvents();
    state.PauseTiming();
    if (firstShowMiB < 0) firstShowMiB = static_cast<double>(ResidentBytes() - before) / (1024.0 * 1024.0);
    ++shows;
    dlg->hide();
    state.ResumeTiming();
  }
  state.counters["first_show_added_MiB"] = firstShowMiB;
  if (counter.paints < shows) state.SkipWithError("the list was not painted at every showing");
}
BENCHMARK(BM_OpenResultsDialog)->Arg(200000)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond);

// A click on a caption with a million rows: the sort of the index vector and
// the relayout of the model.
void BM_SortResultsByColumn(benchmark::State& state) {
  const auto store = BigHistory(1000000);
  ResultsModel model;
  model.Refresh(store.get());
  const int column = static_cast<int>(state.range(0));
  bool descending = false;
  for (auto _ : state) {
    model.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    descending = !descending;
  }
  if (model.rowCount() != 1000000) state.SkipWithError("rows lost");
}
BENCHMARK(BM_SortResultsByColumn)
    ->Arg(ResultsModel::colTime)
    ->Arg(ResultsModel::colClicks)
    ->Arg(ResultsModel::colField)
    ->Arg(ResultsModel::colDate)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
