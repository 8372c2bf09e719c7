#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>
#include <new>
#include <optional>

#include "CellPixels.h"
#include "Checked.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "FileIO.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "GameFiles.h"
#include "Language.h"
#include "Services.h"
#include "StatusPanels.h"
#include "TextHelpers.h"
#include "Field.h"
#include "PatternText.h"
#include "Patterns.h"
#include "AboutDialog.h"
#include "HelpWindow.h"
#include "ResultsDialog.h"
#include "FieldSizeDialog.h"
#include "MenuAltGuard.h"
#include "MenuBarKeys.h"
#include "Announcements.h"
#include "FieldAccessible.h"

namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// The game's own path for a file name: bytes as the file system spells them.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

constexpr int StatusBarHeight = 19;

// How long a close waits for the saves still queued: the close button's,
// and a signal's, which must let the game end within a second.
constexpr std::chrono::milliseconds CloseBound{5000};
constexpr std::chrono::milliseconds SignalCloseBound{600};
// File work shorter than this never shows its status text.
constexpr int PendingTextDelay = 300;

}  // namespace

std::unique_ptr<MainWindow> CreateForms(const QString& exePath) { return CreateForms(TPath(LocalPath(exePath))); }

std::unique_ptr<MainWindow> CreateForms(const TPath& exePath) {
  auto main = std::make_unique<MainWindow>(exePath);
  // Owned by the main window, like every widget of it.
  main->aboutDialog = new AboutDialog(main.get());
  main->fieldSizeDialog = new FieldSizeDialog(main.get());
  main->resultsDialog = new ResultsDialog(main.get(), main->Files());
  return main;
}

MainWindow::MainWindow(const TPath& exePath) : files_(exePath) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(ApplicationTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The status bar's font; the menu bar keeps the desktop's menu font.
  setFont(TahomaFont());

  BuildMenu();

  imgField = new TFieldImage(this);
  imgField->setObjectName(QStringLiteral("imgField"));
  setCentralWidget(imgField);
  connect(imgField, &TFieldImage::MouseDown, this, [this](int x, int y) { Guarded([&] { PressField(x, y); }); });
  connect(imgField, &TFieldImage::ScaleChanged, this, [this] { Guarded([&] { PaintField(*imgField, game_.Board()); }); });
  // The field takes the keys from the moment the window shows.
  imgField->setFocus();

  barStatus = new QStatusBar(this);
  barStatus->setObjectName(QStringLiteral("barStatus"));
  barStatus->setSizeGripEnabled(false);
  barStatus->setFixedHeight(StatusBarHeight);
  for (int i = 0; i < 2; ++i) {
    panel[i] = new QLabel(barStatus);
    panel[i]->setObjectName(QStringLiteral("barStatusPanel%1").arg(i));
    panel[i]->setFrameShape(QFrame::Panel);
    panel[i]->setFrameShadow(QFrame::Sunken);
  }
  // The designed 48 pixels, or more where a translation's status texts need
  // it (the source texts fit, and measuring them costs start-up time).
  int stateWidth = 48;
  if (InstalledLanguage() != QLatin1String(SourceLanguage))
    for (const TStateRow& row : StateTable())
      stateWidth = std::max(stateWidth, TStatusPanels::TextWidth(*panel[0], tr(row.StatusText)));
  panel[0]->setFixedWidth(stateWidth);
  barStatus->addWidget(panel[0]);
  // The last panel runs to the window's edge, so a long clock is never cut.
  barStatus->addWidget(panel[1], 1);
  setStatusBar(barStatus);
  barStatusPanels = new TStatusPanels(*barStatus, *panel[0], *panel[1], 50);
  lblPending = new QLabel(barStatus);
  lblPending->setObjectName(QStringLiteral("lblPending"));
  lblPending->setFrameShape(QFrame::Panel);
  lblPending->setFrameShadow(QFrame::Sunken);
  barStatus->addPermanentWidget(lblPending);
  lblPending->hide();
  pendingDelay_ = new QTimer(this);
  pendingDelay_->setSingleShot(true);
  pendingDelay_->setInterval(PendingTextDelay);
  connect(pendingDelay_, &QTimer::timeout, this, [this] {
    Guarded([&] { ShowPending(pendingJobs_, files_.Loading()); });
  });
  connect(&files_, &WindowFiles::Told, this, [this](const QString& report) { Guarded([&] { TellReport(report); }); });
  connect(&files_, &WindowFiles::PendingChanged, this, [this](int pending, bool loading) {
    pendingJobs_ = pending;
    Guarded([&] {
      if (pending == 0 && !loading) {
        pendingDelay_->stop();
        ShowPending(0, false);
      } else if (lblPending->isVisible()) {
        ShowPending(pending, loading);
      } else if (!pendingDelay_->isActive()) {
        pendingDelay_->start();
      }
    });
  });

  timGame = new QTimer(this);
  timGame->setObjectName(QStringLiteral("timGame"));
  timGame->setInterval(100);
  connect(timGame, &QTimer::timeout, this, [this] { Guarded([&] { TickClock(); }); });
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
  menuBar()->setObjectName(QStringLiteral("MainMenu"));
  const auto item = [this](QMenu* menu, const char* name, const char* caption, void (MainWindow::*handler)()) {
    QAction* a = menu->addAction(tr(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (handler) connect(a, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    return a;
  };
  const auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };

  mnuGame = menuBar()->addMenu(tr("ゲーム(&G)"));
  mnuGame->setObjectName(QStringLiteral("mnuGame"));
  mnuStart = item(mnuGame, "mnuStart", QT_TR_NOOP("スタート(&S)"), &MainWindow::StartGame);
  mnuPause = item(mnuGame, "mnuPause", QT_TR_NOOP("休憩(&P)"), &MainWindow::PauseOrResume);
  mnuPause->setEnabled(false);
  mnuGiveUp = item(mnuGame, "mnuGiveUp", QT_TR_NOOP("ギブアップ(&G)"), &MainWindow::GiveUp);
  mnuGiveUp->setEnabled(false);
  // The captions stay as they are; the menu shows the keys beside them.
  mnuStart->setShortcuts({QKeySequence(Qt::Key_F2)});
  mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  separator(mnuGame, "N1");
  mnuField = item(mnuGame, "mnuField", QT_TR_NOOP("フィールド(&F)..."), &MainWindow::ChooseFieldSize);
  mnuPatterns = mnuGame->addMenu(tr("パターン(&P)"));
  mnuPatterns->setObjectName(QStringLiteral("mnuPatterns"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (const TPattern& p : Patterns) {
    QAction* a = item(mnuPatterns, "", p.MenuCaption, nullptr);
    a->setObjectName(QStringLiteral("mnuPattern%1").arg(p.Number, 2, 10, QLatin1Char('0')));
    a->setCheckable(true);
    a->setChecked(&p == &Patterns.front());
    a->setData(p.Number);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] { Guarded([&] { ChoosePattern(a); }); });
    mnuPattern.push_back(a);
  }
  separator(mnuGame, "N2");
  mnuShowRank = item(mnuGame, "mnuShowRank", QT_TR_NOOP("これまでの成績(&S)..."), &MainWindow::ShowResults);
  separator(mnuGame, "N4");
  mnuExit = item(mnuGame, "mnuExit", QT_TR_NOOP("終了(&X)"), &MainWindow::Exit);

  mnuOthers = menuBar()->addMenu(tr("その他(&O)"));
  mnuOthers->setObjectName(QStringLiteral("mnuOthers"));
  mnuHelp = item(mnuOthers, "mnuHelp", QT_TR_NOOP("遊び方(&H)…"), &MainWindow::ShowHelpWindow);
  mnuHelp->setShortcut(QKeySequence(Qt::Key_F1));
  mnuAbout = item(mnuOthers, "mnuAbout", QT_TR_NOOP("バージョン情報(&A)..."), &MainWindow::ShowAbout);

  // The menus look as they always did, in the desktop's menu font.
  menuBar()->setFont(QApplication::font(menuBar()));
  for (QMenu* menu : {mnuGame, mnuPatterns, mnuOthers}) GuardAgainstLateAlt(*menu);
  ReachMenuBarByKeys(*menuBar());

  actStopAnswer = new QAction(this);
  actStopAnswer->setObjectName(QStringLiteral("actStopAnswer"));
  actStopAnswer->setShortcut(QKeySequence(Qt::Key_Escape));
  actStopAnswer->setEnabled(false);
  connect(actStopAnswer, &QAction::triggered, this, [this] { Guarded([&] { StopAnswer(); }); });
  addAction(actStopAnswer);
}

// ---- Start-up and close ----------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    Guarded([&] { FormShow(); });
  }
}

void MainWindow::FormShow() {
  TMemIniFile& settings = *files_.Settings();
  game_.BeginRun({settings.ReadInteger("Field", "Width", 5), settings.ReadInteger("Field", "Height", 5)},
                 settings.ReadInteger("Pattern", "Type", 1));
  for (QAction* a : mnuPattern)
    if (a->data().toInt() == game_.Pattern().Number) a->setChecked(true);

  files_.LoadResults();
  SizeToField();
  imgField->SetBrushColor(palette().color(QPalette::Button));
  PaintField(*imgField, game_.Board());
  CenterMainForm(*this);
  ShowState();
}

void MainWindow::SizeToField() {
  const int w = CheckedMul(game_.Size().X, CellPixels);
  const int h = CheckedMul(game_.Size().Y, CellPixels);
  // A field too big for the screen is drawn smaller, so that the whole
  // window, menu and status bar included, stays on it.
  const int bars = CheckedAdd(menuBar()->sizeHint().height(), barStatus->height());
  const int cell =
      FittedCellPixels(game_.Size().X, game_.Size().Y, WorkAreaSize(), WindowFrameExtent(*this) + QSize(0, bars));
  imgField->SetImageSize(w, h, cell);
  // The client area below the menu: the field above a status bar of fixed height.
  setFixedSize(imgField->ShownSize().width(), CheckedAdd(bars, imgField->ShownSize().height()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Guarded([&] { FormClose(); });
  }
  event->accept();
}

void MainWindow::FormClose() {
  timGame->stop();
  // The window stays on the screen while the close waits for the saves, but
  // takes no more commands: a game won now would find the files closed.
  menuBar()->setEnabled(false);
  imgField->setEnabled(false);
  actStopAnswer->setEnabled(false);
  // Whatever fails, the other file still gets its save and the window still
  // closes. A session that is ending has nobody to answer a box. The window
  // answers while the saves end; one that does not end in time is named.
  const QString report = files_.Close(Services().Now(), game_.Size(), game_.Pattern().Number,
                                      unattended_ ? SignalCloseBound : CloseBound);
  for (const QString& waiting : std::exchange(reportsAfterBox_, {})) TellSaveReport(waiting, unattended_);
  TellSaveReport(report, unattended_);
}

void MainWindow::SaveForSession() {
  files_.Save(Services().Now(), game_.Size(), game_.Pattern().Number,
              [](const QString& report) { TellSaveReport(report, true); });
}

void MainWindow::TellReport(const QString& report) {
  // The win's own box comes first, as it always did.
  if (winBoxOpen_)
    reportsAfterBox_.push_back(report);
  else
    TellSaveReport(report, unattended_);
}

void MainWindow::ShowPending(int pending, bool loading) {
  if (pending == 0 && !loading) {
    lblPending->hide();
    return;
  }
  if (loading)
    //: In the status bar while the results history is read at start-up.
    lblPending->setText(tr("読込中…"));
  else
    //: In the status bar while a save waits for the disk or for another copy's lock.
    lblPending->setText(tr("保存中…"));
  lblPending->show();
}

void MainWindow::WinAs(int32_t seconds, int32_t clicks, const QString& date) {
  winDate_ = date;
  Show(game_.WinWith(seconds, clicks));
}

// ---- Showing the game ----------------------------------------------------------

void MainWindow::Show(const TChange& change) {
  if (!change.Taken) return;
  SyncTimer();
  if (change.NewField || change.Press) PaintField(*imgField, game_.Board());
  // A reader hears what the press changed, the player's or the replay's.
  if (change.Press) AnnouncePressOnField(*imgField, change.Press->Cell);
  if (change.Clock) ShowClock();
  if (change.Win) Win(*change.Win);
  if (change.State) ShowState();
}

void MainWindow::ShowState() {
  const TState state = game_.State();
  mnuField->setEnabled(Allows(state, TCommand::OpenFieldSize));
  mnuPatterns->setEnabled(Allows(state, TCommand::ChoosePattern));
  mnuStart->setEnabled(Allows(state, TCommand::Start));
  mnuPause->setEnabled(Allows(state, TCommand::Pause));
  mnuGiveUp->setEnabled(Allows(state, TCommand::GiveUp));
  actStopAnswer->setEnabled(Allows(state, TCommand::StopAnswer));
  mnuPause->setText(game_.PausedByPlayer() ? tr("再開(&P)") : tr("休憩(&P)"));
  ShowStatus(state);
}

void MainWindow::ShowStatus(TState state) {
  panel[0]->setText(tr(RowOf(state).StatusText));
  // The Japanese hint keeps the results file's " 5 x  5"; another language
  // writes the size as its readers would.
  const TPoint fieldSize = game_.Size();
  const QString size = InstalledLanguage() == QLatin1String(SourceLanguage)
                           ? Utf8(Results::FieldSizeText(fieldSize))
                           //: The field size in the status bar's tooltip: %1 lamps across, %2 down.
                           : tr("%1 × %2").arg(fieldSize.X).arg(fieldSize.Y);
  //: Tooltip of the status bar. %1 is the pattern's short name, %2 the field size ("5 × 5").
  const QString toolTip = tr("Now Status\r\nPattern : %1, Field : %2");
  // A reader hears the pattern's words where the screen shows its symbol.
  barStatusPanels->SetToolTipText(toolTip.arg(PatternShownName(game_.Pattern().Number), size),
                           toolTip.arg(PatternSpokenName(game_.Pattern().Number), size));
}

void MainWindow::ShowClock() { panel[1]->setText(Utf8(game_.ClockText())); }

void MainWindow::SyncTimer() {
  if (game_.ClockRuns() && !timGame->isActive()) timGame->start();
  if (!game_.ClockRuns()) timGame->stop();
}

// ---- The game ---------------------------------------------------------------

void MainWindow::StartGame() {
  const TChange started = game_.Start();
  Show(started);
  if (started.Taken)
    AnnounceOnField(*imgField, TAnnouncements::Started(game_.Board().Lamps().CountTrue(), game_.Board().Lamps().Length()));
}

void MainWindow::PauseOrResume() {
  const TChange changed = game_.Pause();
  Show(changed);
  if (changed.Taken)
    AnnounceOnField(*imgField, game_.PausedByPlayer() ? TAnnouncements::Paused() : TAnnouncements::Resumed());
}

void MainWindow::TickClock() { Show(game_.Tick()); }

void MainWindow::PressField(int x, int y) {
  const TChange pressed = game_.PressCell(CellAtPixel(x, y));
  if (!pressed.Taken) {
    const TState state = game_.State();
    AnnounceOnField(*imgField, TAnnouncements::Ignored(state == TState::Answering ? TAnnouncements::TIgnored::Replaying
                                                       : state == TState::Paused  ? TAnnouncements::TIgnored::Paused
                                                                                  : TAnnouncements::TIgnored::NoGame));
    return;
  }
  Show(pressed);
}

void MainWindow::Win(const TWin& win) {
  // The win's save is under way before its box opens, on the files' worker:
  // a game killed, or cut off from its display, while the box waits keeps
  // it once the save has run. What the save has to say comes after the box.
  KeepWin(win);
  const QString said = TAnnouncements::Won(win.Clicks, win.Seconds);
  AnnounceOnField(*imgField, said);
  // The box's text stays as it always was; a reader hears the time as well.
  winBoxOpen_ = true;
  try {
    //: The win message; %n is the number of clicks.
    Services().InformDescribed(tr("くりあ\r\n\r\nクリック : %n 回", nullptr, win.Clicks), said);
  } catch (...) {
    winBoxOpen_ = false;
    throw;
  }
  winBoxOpen_ = false;
  for (const QString& report : std::exchange(reportsAfterBox_, {})) TellSaveReport(report, unattended_);
}

void MainWindow::KeepWin(const TWin& win) {
  if (!files_.LoadedResults()) return;
  // A comma would split the row in the results file; the full-width one reads the same.
  QString date = winDate_.isNull() ? QLocale::system().toString(Services().Today(), QLocale::ShortFormat) : winDate_;
  winDate_ = QString();
  date.replace(QLatin1Char(','), QStringLiteral("，"));
  try {
    files_.AddWin(win.Row(date.toStdString()), Services().Now());
  } catch (const std::bad_alloc&) {
    reportsAfterBox_.push_back(OutOfMemoryReport());
  }
}

void MainWindow::GiveUp() {
  const TChange asked = game_.GiveUp();
  if (!asked.Taken) return;
  Show(asked);
  if (!Services().Confirm(tr("ギブアップ？"))) {
    // A paused game stays paused exactly as it was; a running one goes on.
    Show(game_.KeepPlaying());
    return;
  }
  Show(game_.Surrender());
  //: After giving up; %n is the number of clicks made.
  Services().Inform(tr("ギブアップ\r\n\r\nクリック : %n 回", nullptr, game_.Clicks()));
  if (Services().Confirm(tr("この先の答えをご覧になりますか？"))) {
    Show(game_.ShowAnswer());
    ShowAnswer();
    Show(game_.EndAnswer());
  } else {
    Show(game_.SkipAnswer());
  }
}

void MainWindow::ShowAnswer() {
  // Closing the window ends the replay at its next step, Escape at once; without
  // the closing message. A close has saved the files by then; after Escape
  // the field stays as the replay left it.
  // The field is shown exactly as the replay draws it, and a reader's focus
  // follows the replay's lamps until it ends, however it ends.
  imgField->HideCursor();
  const std::unique_ptr<TFieldImage, void (*)(TFieldImage*)> replayFocus(
      imgField, [](TFieldImage* field) { EndReplayOnField(*field); });
  const auto stop = [this] { return closed_ || game_.AnswerStopped(); };
  const auto stopped = [&] {
    if (!stop()) return false;
    // A blink cut short can leave its highlighted frame on the cell.
    if (!closed_) PaintField(*imgField, game_.Board());
    return true;
  };
  // Each step: the cell the game presses next blinks, then the game presses
  // it; 1.75 s a cell.
  while (const std::optional<TPoint> cell = game_.NextAnswerCell()) {
    BlinkAnswerCell(*imgField, game_.Board(), *cell, stop);
    if (stopped()) return;
    Show(game_.AnswerStep());
    Services().ProcessMessages();
    Services().Sleep(250);
    if (stopped()) return;
  }
  Services().ProcessMessages();
  Services().Sleep(500);
  if (stopped()) return;
  Services().Inform(tr("以上です。\r\n次回も頑張ってください。"));
}

// ---- Other commands ---------------------------------------------------------

void MainWindow::ChooseFieldSize() {
  const TChange opened = game_.OpenFieldSize();
  if (!opened.Taken) return;
  Show(opened);
  fieldSizeDialog->SetFieldSize(game_.Size());
  const int result = fieldSizeDialog->exec();
  const TChange closed = game_.CloseFieldSize(result == mrOK ? std::optional<TPoint>(fieldSizeDialog->FieldSize()) : std::nullopt);
  ShowState();
  if (closed.NewField) {
    SizeToField();
    PaintField(*imgField, game_.Board());
    CenterMainForm(*this);
    AnnounceOnField(*imgField, TAnnouncements::NewField(game_.Size().X, game_.Size().Y));
  }
}

void MainWindow::ChoosePattern(QAction* item) {
  item->setChecked(true);
  game_.ChoosePattern(item->data().toInt());
  // The hint names the pattern of now at once, not from the next start.
  ShowState();
}

void MainWindow::ShowResults() { resultsDialog->exec(); }

void MainWindow::ShowHelpWindow() { ShowHelp(*this, files_); }

void MainWindow::ShowAbout() {
  aboutDialog->exec();
  // The hint follows the pattern and size of now, as at every status change.
  ShowState();
}

void MainWindow::Exit() { close(); }

void MainWindow::StopAnswer() {
  Show(game_.StopAnswer());
  // The replay is waiting between its steps; it ends now, not after the wait.
  Services().WakeSleep();
}

bool MainWindow::CloseUnattended() {
  unattended_ = true;
  if (files_.ShortenClose(SignalCloseBound)) return false;
  close();
  return true;
}
