// The main window: the menu, the field image and the status bar, which show
// the game (Game) and turn the player's input into its commands; the timers
// the game asks for, the answer replay's pace, the boxes, and when the
// settings and results files are read and saved (GameFiles says where and how).
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "FileIO.h"
#include "Game.h"
#include "WindowFiles.h"

class AboutDialog;
class FieldSizeDialog;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class ResultsDialog;
class TFieldImage;
class TStatusPanels;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // `exePath` (the executable's bytes) decides where the settings and results
  // files live.
  explicit MainWindow(const TPath& exePath);
  ~MainWindow() override;

  // The game this window shows. Tests arrange it through this; the window
  // itself changes it only by the commands below.
  Game& Model() { return game_; }
  // The settings and results files of this run.
  WindowFiles& Files() { return files_; }

  // The commands of the menu, the field and the clock: each hands its input
  // to the game and shows what the game answers.
  void StartGame();
  void PauseOrResume();
  void GiveUp();
  void PressField(int x, int y);
  void TickClock();
  void ChooseFieldSize();
  void ChoosePattern(QAction* item);
  void ShowResults();
  void ShowHelpWindow();
  void ShowAbout();
  void Exit();
  // The status bar as it reads in `state`: its text and the hint with the
  // pattern and size of now. The window shows the game's own state so; tests
  // look at every state's text.
  void ShowStatus(TState state);
  // Escape while the answer is replayed: the replay ends at once.
  void StopAnswer();
  // The answer replay: blinks each cell the game is about to press, presses
  // it, and ends with a message once the field is solved.
  void ShowAnswer();

  // Closes as the close button does, for a session that is ending: failures
  // go to the error output instead of a box nobody would answer, and the
  // close waits for the saves a short time only. Returns false when a close
  // was under way already; its wait is then cut as short.
  bool CloseUnattended();
  // The close's save without the close, for a session that asks the game to
  // save its data; failures go to the error output.
  void SaveForSession();
  // A win with this time, count and date text, by the same steps as a win on
  // the field (the test hook's win).
  void WinAs(int32_t seconds, int32_t clicks, const QString& date);

  QMenu* mnuGame = nullptr;
  QAction* mnuStart = nullptr;
  QAction* mnuPause = nullptr;
  QAction* mnuGiveUp = nullptr;
  QAction* mnuField = nullptr;
  QMenu* mnuPatterns = nullptr;
  std::vector<QAction*> mnuPattern;  // one per row of the pattern table, each holding its number
  QAction* mnuShowRank = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuOthers = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;
  // Not in the menu: Escape, enabled only while the answer is replayed.
  QAction* actStopAnswer = nullptr;
  TFieldImage* imgField = nullptr;
  QStatusBar* barStatus = nullptr;
  std::array<QLabel*, 2> panel{};
  TStatusPanels* barStatusPanels = nullptr;
  QTimer* timGame = nullptr;
  // At the status bar's right end, only while file work is pending.
  QLabel* lblPending = nullptr;
  // The dialogs, owned by this window (CreateForms makes them).
  AboutDialog* aboutDialog = nullptr;
  FieldSizeDialog* fieldSizeDialog = nullptr;
  ResultsDialog* resultsDialog = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FormShow();
  void FormClose();
  void BuildMenu();
  void SizeToField();
  // Shows what a command of the game changed.
  void Show(const TChange& change);
  // The state: the status text, the hint with the pattern and size of now,
  // the menu's enabled items and the pause item's caption.
  void ShowState();
  void ShowClock();
  // Runs the clock's timer exactly while the game's clock runs.
  void SyncTimer();
  void Win(const TWin& win);
  // Adds the won game's row and has it written.
  void KeepWin(const TWin& win);
  // What a save or the load has to tell, told at once or after the win's box.
  void TellReport(const QString& report);
  // The pending text, shown once file work has been pending for a moment.
  void ShowPending(int pending, bool loading);

  WindowFiles files_;
  QTimer* pendingDelay_ = nullptr;
  int pendingJobs_ = 0;
  bool winBoxOpen_ = false;
  std::vector<QString> reportsAfterBox_;
  Game game_;
  bool shown_ = false;
  bool closed_ = false;
  bool unattended_ = false;
  QString winDate_;  // WinAs's date text for the win in progress; null otherwise
};

// Creates the main window and then the About, field size and results
// dialogs, which it owns. `exePath` decides where the window's files live.
std::unique_ptr<MainWindow> CreateForms(const TPath& exePath);
// The same for a path held as text (tests name a made-up executable so).
std::unique_ptr<MainWindow> CreateForms(const QString& exePath);
