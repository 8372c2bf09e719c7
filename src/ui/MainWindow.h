// The main window and the game control: menu, field image, status bar, the
// clock and click counter, the answer replay, and when the settings and
// results files are read and saved (GameFiles says where and how).
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "FileIO.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class TFieldImage;
class TStatusPanels;

// Game state of the running game, owned by this module.
extern bool IsPlaying;
extern int32_t TickCount;       // timer ticks within the current second, 0..9
extern int32_t ElapsedSeconds;  // whole seconds of the current game
extern int32_t ClickCount;      // presses the player made in the current game

// Status kinds shown in the first panel of the status bar.
enum TStatusKind : unsigned { skWaiting = 0, skPlaying = 1, skPaused = 2, skSetting = 3, skAnswering = 4 };

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // `exePath` (the executable's bytes) decides where the settings and results
  // files live.
  explicit MainWindow(const TPath& exePath);
  ~MainWindow() override;

  void SetStatus(unsigned kind);
  unsigned StatusKind() const { return statusKind_; }
  void ShowAnswer();

  // Event handlers, named after their control and event.
  void mnuStartClick();
  void mnuPauseClick();
  void mnuGiveUpClick();
  void imgFieldMouseDown(int x, int y);
  void timGameTimer();
  void mnuFieldClick();
  void mnuPatternClick(QAction* sender);
  void mnuShowRankClick();
  void mnuHelpClick();
  void mnuAboutClick();
  void mnuExitClick();
  // Escape while the answer is replayed: the replay ends at its next step.
  void actStopAnswerTrigger();

  // Closes as the close button does, for a session that is ending: failures
  // go to the error output instead of a box nobody would answer.
  void CloseUnattended();
  // The close's save without the close, for a session that asks the game to
  // save its data; failures go to the error output.
  void SaveForSession();
  // A win with this time, count and date text, by the same steps as a win on
  // the field (the test hook's win).
  void WinAs(int32_t seconds, int32_t clicks, const QString& date);

  // The Tag the old menu items carried: a pattern item's type, the Pause state.
  static int Tag(const QAction* item);
  static void SetTag(QAction* item, int tag);

  QMenu* mnuGame = nullptr;
  QAction* mnuStart = nullptr;
  QAction* mnuPause = nullptr;
  QAction* mnuGiveUp = nullptr;
  QAction* mnuField = nullptr;
  QMenu* mnuPatterns = nullptr;
  std::array<QAction*, 6> mnuPattern{};  // mnuPattern01..mnuPattern06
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

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FormCreate(const TPath& exePath);
  void FormShow();
  void FormClose();
  void BuildMenu();
  void SizeToField();
  void ShowClock();
  void Win();
  // Adds the won game's row and writes it; what the save has to tell.
  QString RecordWin();
  // Which game commands may be chosen: between games, during a game (running
  // or paused), or while the answer is replayed.
  enum class TCommands { Idle, InGame, Answering };
  void EnableCommands(TCommands commands);

  unsigned statusKind_ = skWaiting;
  bool shown_ = false;
  bool closed_ = false;
  bool unattended_ = false;
  bool answerStopped_ = false;
  QString winDate_;  // WinAs's date text for the win in progress; null otherwise
};

extern MainWindow* frmMain;

// Creates the main window and then the About, field size and results
// dialogs, which it owns. `exePath` decides where the window's files live.
std::unique_ptr<MainWindow> CreateForms(const TPath& exePath);
// The same for a path held as text (tests name a made-up executable so).
std::unique_ptr<MainWindow> CreateForms(const QString& exePath);
