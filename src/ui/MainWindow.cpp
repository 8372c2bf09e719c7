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
#include <new>

#include "Checked.h"
#include "Common.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "FileIO.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "GameFiles.h"
#include "Language.h"
#include "RandomSource.h"
#include "Services.h"
#include "StatusPanels.h"
#include "TextHelpers.h"
#include "Field.h"
#include "PatternText.h"
#include "AboutDialog.h"
#include "HelpWindow.h"
#include "ResultsDialog.h"
#include "FieldSizeDialog.h"

bool IsPlaying = false;
int32_t TickCount = 0;
int32_t ElapsedSeconds = 0;
int32_t ClickCount = 0;

MainWindow* frmMain = nullptr;

namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// The game's own path for a file name: bytes as the file system spells them.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

constexpr int StatusBarHeight = 19;

const char* const StatusTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "待機中"), QT_TRANSLATE_NOOP("MainWindow", "遊戯中"),
                                   QT_TRANSLATE_NOOP("MainWindow", "休憩中"), QT_TRANSLATE_NOOP("MainWindow", "設定中"),
                                   QT_TRANSLATE_NOOP("MainWindow", "解答中")};

}  // namespace

std::unique_ptr<MainWindow> CreateForms(const QString& exePath) { return CreateForms(TPath(LocalPath(exePath))); }

std::unique_ptr<MainWindow> CreateForms(const TPath& exePath) {
  auto main = std::make_unique<MainWindow>(exePath);
  frmMain = main.get();
  // Owned by the main window, like every widget of it.
  frmAbout = new AboutDialog(main.get());
  frmSetField = new FieldSizeDialog(main.get());
  frmRecord = new ResultsDialog(main.get());
  return main;
}

MainWindow::MainWindow(const TPath& exePath) {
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
  connect(imgField, &TFieldImage::MouseDown, this, [this](int x, int y) { Guarded([&] { imgFieldMouseDown(x, y); }); });
  connect(imgField, &TFieldImage::ScaleChanged, this, [this] { Guarded([&] { PaintField(*imgField); }); });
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
    for (const char* text : StatusTexts) stateWidth = std::max(stateWidth, TStatusPanels::TextWidth(*panel[0], tr(text)));
  panel[0]->setFixedWidth(stateWidth);
  barStatus->addWidget(panel[0]);
  // The last panel runs to the window's edge, so a long clock is never cut.
  barStatus->addWidget(panel[1], 1);
  setStatusBar(barStatus);
  barStatusPanels = new TStatusPanels(*barStatus, *panel[0], *panel[1], 50);

  timGame = new QTimer(this);
  timGame->setObjectName(QStringLiteral("timGame"));
  timGame->setInterval(100);
  connect(timGame, &QTimer::timeout, this, [this] { Guarded([&] { timGameTimer(); }); });

  FormCreate(exePath);
}

MainWindow::~MainWindow() {
  if (frmMain == this) frmMain = nullptr;
}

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
  mnuStart = item(mnuGame, "mnuStart", QT_TR_NOOP("スタート(&S)"), &MainWindow::mnuStartClick);
  mnuPause = item(mnuGame, "mnuPause", QT_TR_NOOP("休憩(&P)"), &MainWindow::mnuPauseClick);
  mnuPause->setEnabled(false);
  SetTag(mnuPause, 0);
  mnuGiveUp = item(mnuGame, "mnuGiveUp", QT_TR_NOOP("ギブアップ(&G)"), &MainWindow::mnuGiveUpClick);
  mnuGiveUp->setEnabled(false);
  // The captions stay as they are; the menu shows the keys beside them.
  mnuStart->setShortcuts({QKeySequence(Qt::Key_F2)});
  mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
  separator(mnuGame, "N1");
  mnuField = item(mnuGame, "mnuField", QT_TR_NOOP("フィールド(&F)..."), &MainWindow::mnuFieldClick);
  mnuPatterns = mnuGame->addMenu(tr("パターン(&P)"));
  mnuPatterns->setObjectName(QStringLiteral("mnuPatterns"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  const char* captions[] = {QT_TR_NOOP("十字(&1)"),       QT_TR_NOOP("×字(&2)"),       QT_TR_NOOP("□字(&3)"),
                            QT_TR_NOOP("十字中抜き(&4)"), QT_TR_NOOP("×字中抜き(&5)"), QT_TR_NOOP("□字中抜き(&6)")};
  for (int i = 0; i < 6; ++i) {
    QAction* a = item(mnuPatterns, "", captions[i], nullptr);
    a->setObjectName(QStringLiteral("mnuPattern0%1").arg(i + 1));
    a->setCheckable(true);
    a->setChecked(i == 0);
    SetTag(a, i + 1);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] { Guarded([&] { mnuPatternClick(a); }); });
    mnuPattern[static_cast<std::size_t>(i)] = a;
  }
  separator(mnuGame, "N2");
  mnuShowRank = item(mnuGame, "mnuShowRank", QT_TR_NOOP("これまでの成績(&S)..."), &MainWindow::mnuShowRankClick);
  separator(mnuGame, "N4");
  mnuExit = item(mnuGame, "mnuExit", QT_TR_NOOP("終了(&X)"), &MainWindow::mnuExitClick);

  mnuOthers = menuBar()->addMenu(tr("その他(&O)"));
  mnuOthers->setObjectName(QStringLiteral("mnuOthers"));
  mnuHelp = item(mnuOthers, "mnuHelp", QT_TR_NOOP("遊び方(&H)…"), &MainWindow::mnuHelpClick);
  mnuHelp->setShortcut(QKeySequence(Qt::Key_F1));
  mnuAbout = item(mnuOthers, "mnuAbout", QT_TR_NOOP("バージョン情報(&A)..."), &MainWindow::mnuAboutClick);

  // The menus look as they always did, in the desktop's menu font.
  menuBar()->setFont(QApplication::font(menuBar()));

  actStopAnswer = new QAction(this);
  actStopAnswer->setObjectName(QStringLiteral("actStopAnswer"));
  actStopAnswer->setShortcut(QKeySequence(Qt::Key_Escape));
  actStopAnswer->setEnabled(false);
  connect(actStopAnswer, &QAction::triggered, this, [this] { Guarded([&] { actStopAnswerTrigger(); }); });
  addAction(actStopAnswer);
}

int MainWindow::Tag(const QAction* item) { return item->data().toInt(); }
void MainWindow::SetTag(QAction* item, int tag) { item->setData(tag); }

// ---- Start-up and close ----------------------------------------------------

void MainWindow::FormCreate(const TPath& exePath) { OpenGameFiles(exePath); }

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    Guarded([&] { FormShow(); });
  }
}

void MainWindow::FormShow() {
  IsPlaying = false;
  const auto clamp = [](int32_t v) { return v < MinFieldSide ? MinFieldSide : v > MaxFieldSide ? MaxFieldSide : v; };
  FieldSize.X = clamp(Settings->ReadInteger("Field", "Width", 5));
  FieldSize.Y = clamp(Settings->ReadInteger("Field", "Height", 5));
  int32_t type = Settings->ReadInteger("Pattern", "Type", 1);
  if (type < 1 || type > 6) type = 1;
  mnuPattern[static_cast<std::size_t>(type - 1)]->setChecked(true);
  PatternType = type;
  for (int i = 0; i < 6; ++i) SetTag(mnuPattern[static_cast<std::size_t>(i)], i + 1);

  LoadGameResults();
  RandomizeSeed();
  SizeToField();
  imgField->SetBrushColor(palette().color(QPalette::Button));
  NewField();
  PaintField(*imgField);
  CenterMainForm(*this);
  SetStatus(skWaiting);
}

void MainWindow::SizeToField() {
  const int w = CheckedMul(FieldSize.X, CellPixels);
  const int h = CheckedMul(FieldSize.Y, CellPixels);
  imgField->SetImageSize(w, h);
  // The client area below the menu: the field above a status bar of fixed height.
  setFixedSize(w, CheckedAdd(CheckedAdd(menuBar()->sizeHint().height(), h), barStatus->height()));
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
  // Whatever fails, the other file still gets its save and the window still
  // closes. A session that is ending has nobody to answer a box.
  TellSaveReport(CloseGameFiles(Services().Now()), unattended_);
}

void MainWindow::SaveForSession() { TellSaveReport(SaveGameFiles(Services().Now()), true); }

void MainWindow::WinAs(int32_t seconds, int32_t clicks, const QString& date) {
  ElapsedSeconds = seconds;
  ClickCount = clicks;
  winDate_ = date;
  Win();
}

// ---- Status -----------------------------------------------------------------

void MainWindow::SetStatus(unsigned kind) {
  if (kind > skAnswering) throw ERangeError(kind, 5);
  statusKind_ = kind;
  panel[0]->setText(tr(StatusTexts[kind]));
  //: Tooltip of the status bar. %1 is the pattern's short name, %2 the field size ("5 x 5").
  barStatusPanels->SetHint(tr("Now Status\r\nPattern : %1, Field : %2")
                               .arg(PatternShownName(PatternType), Utf8(Results::FieldSizeText(FieldSize))));
}

void MainWindow::ShowClock() {
  panel[1]->setText(Utf8(SecondsToClock(ElapsedSeconds)) + QLatin1Char('#') + QString::number(ClickCount));
}

void MainWindow::EnableCommands(TCommands commands) {
  const bool idle = commands == TCommands::Idle;
  mnuField->setEnabled(idle);
  mnuPatterns->setEnabled(idle);
  mnuStart->setEnabled(idle);
  mnuPause->setEnabled(commands == TCommands::InGame);
  mnuGiveUp->setEnabled(commands == TCommands::InGame);
  actStopAnswer->setEnabled(commands == TCommands::Answering);
}

// ---- The game ---------------------------------------------------------------

void MainWindow::mnuStartClick() {
  EnableCommands(TCommands::InGame);
  NewField();
  MakePuzzle();
  PaintField(*imgField);
  IsPlaying = true;
  ElapsedSeconds = 0;
  TickCount = 0;
  panel[1]->setText(QStringLiteral("00:00:00#0"));
  ClickCount = 0;
  timGame->start();
  SetStatus(skPlaying);
}

void MainWindow::mnuPauseClick() {
  if (Tag(mnuPause) == 2) {
    IsPlaying = true;
    timGame->start();
    mnuPause->setText(tr("休憩(&P)"));
    SetTag(mnuPause, 1);
    SetStatus(skPlaying);
  } else {
    IsPlaying = false;
    timGame->stop();
    mnuPause->setText(tr("再開(&P)"));
    SetTag(mnuPause, 2);
    SetStatus(skPaused);
  }
}

void MainWindow::timGameTimer() {
  CheckedInc(TickCount);
  if (TickCount > 9) {
    CheckedInc(ElapsedSeconds);
    TickCount = 0;
  }
  ShowClock();
}

void MainWindow::imgFieldMouseDown(int x, int y) {
  if (!IsPlaying) return;
  PressAt(TPoint{x, y});
  PaintField(*imgField);
  CheckedInc(ClickCount);
  ShowClock();
  if (IsSolved()) Win();
}

void MainWindow::Win() {
  IsPlaying = false;
  timGame->stop();
  // The win is on the disk before its box opens: a game killed, or cut off
  // from its display, while the box waits keeps it. What the save has to say
  // comes after the box.
  const QString report = RecordWin();
  //: The win message; %n is the number of clicks.
  Services().Inform(tr("くりあ\r\n\r\nクリック : %n 回", nullptr, ClickCount));
  TellSaveReport(report, unattended_);
  EnableCommands(TCommands::Idle);
  SetStatus(skWaiting);
}

QString MainWindow::RecordWin() {
  if (!Records) return {};
  // A comma would split the row in the results file; the full-width one reads the same.
  QString date = winDate_.isNull() ? QLocale::system().toString(Services().Today(), QLocale::ShortFormat) : winDate_;
  winDate_ = QString();
  date.replace(QLatin1Char(','), QStringLiteral("，"));
  try {
    Records->Add(Results::MakeRow(ElapsedSeconds, ClickCount, PatternType, FieldSize, date.toStdString()));
  } catch (const std::bad_alloc&) {
    return OutOfMemoryReport();
  }
  return SaveGameWin(Services().Now());
}

void MainWindow::mnuGiveUpClick() {
  const bool paused = Tag(mnuPause) == 2;
  timGame->stop();
  SetStatus(skPaused);
  if (!Services().Confirm(tr("ギブアップ？"))) {
    // A paused game stays paused exactly as it was; a running one goes on.
    if (!paused) {
      timGame->start();
      SetStatus(skPlaying);
    }
    return;
  }
  IsPlaying = false;
  //: After giving up; %n is the number of clicks made.
  Services().Inform(tr("ギブアップ\r\n\r\nクリック : %n 回", nullptr, ClickCount));
  if (Services().Confirm(tr("この先の答えをご覧になりますか？"))) {
    SetStatus(skAnswering);
    EnableCommands(TCommands::Answering);
    ShowAnswer();
  }
  EnableCommands(TCommands::Idle);
  mnuPause->setText(tr("休憩(&P)"));
  SetTag(mnuPause, 1);
  SetStatus(skWaiting);
}

void MainWindow::ShowAnswer() {
  // Closing the window ends the replay at its next step, Escape at once; without
  // the closing message. A close has saved the files by then; after Escape
  // the field stays as the replay left it.
  answerStopped_ = false;
  const auto stop = [this] { return closed_ || answerStopped_; };
  const auto stopped = [&] {
    if (!stop()) return false;
    // A blink cut short can leave its highlighted frame on the cell.
    if (!closed_) PaintField(*imgField);
    return true;
  };
  while (!IsSolved()) {
    TPoint P;
    const bool found = BlinkNextAnswer(*imgField, P, stop);
    if (stopped()) return;
    // Marks always cover an unsolved field; without one there is nothing to replay.
    if (!found) break;
    PressAt(P);
    PaintField(*imgField);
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

void MainWindow::mnuFieldClick() {
  SetStatus(skSetting);
  const int result = frmSetField->exec();
  SetStatus(skWaiting);
  if (result == mrOK) {
    SizeToField();
    NewField();
    PaintField(*imgField);
    CenterMainForm(*this);
  }
}

void MainWindow::mnuPatternClick(QAction* sender) {
  sender->setChecked(true);
  PatternType = Tag(sender);
}

void MainWindow::mnuShowRankClick() { frmRecord->exec(); }

void MainWindow::mnuHelpClick() { ShowHelp(*this); }

void MainWindow::mnuAboutClick() {
  const unsigned before = statusKind_;
  frmAbout->exec();
  SetStatus(before);
}

void MainWindow::mnuExitClick() { close(); }

void MainWindow::actStopAnswerTrigger() {
  answerStopped_ = true;
  // The replay is waiting between its steps; it ends now, not after the wait.
  Services().WakeSleep();
}

void MainWindow::CloseUnattended() {
  unattended_ = true;
  close();
}
