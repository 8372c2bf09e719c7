// The game a main window shows, as the window tests arrange and read it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <initializer_list>
#include <memory>

#include "Field.h"
#include "Game.h"
#include "MainWindow.h"

inline const TCells& Lamps(MainWindow& main) { return main.Model().Board().Lamps(); }
inline const TCells& Marks(MainWindow& main) { return main.Model().Board().Answer(); }
inline bool IsSolved(MainWindow& main) { return main.Model().Board().IsSolved(); }
inline bool IsPlaying(MainWindow& main) { return main.Model().State() == TState::Playing; }

// The game plays on a field of its size, dark and unmarked, on which the
// cells `presses` were then pressed with its pattern. The image is not
// repainted.
inline void Arrange(MainWindow& main, std::initializer_list<TPoint> presses) {
  Field field(main.Model().Size());
  for (const TPoint& cell : presses) field.PressCell(cell, main.Model().Pattern());
  main.Model().PlayOn(field);
}

// A field size and pattern chosen between games, as the dialog and the menu
// would; the window is not resized.
inline void UseSizeAndPattern(MainWindow& main, TPoint size, int32_t pattern) {
  main.Model().OpenFieldSize();
  main.Model().CloseFieldSize(size);
  main.Model().ChoosePattern(pattern);
}

// A press on the game's field by the rules alone: not a click of the game's.
inline void PressByRules(MainWindow& main, const TPoint& cell) {
  Field field = main.Model().Board();
  field.PressCell(cell, main.Model().Pattern());
  main.Model().PlayOn(field);
}

// Only a guard against a hang: the waits below end as soon as their event comes.
inline constexpr int HangGuardMs = 60000;

// Runs the window's events until `done` holds, at most HangGuardMs; whether
// it came to hold.
template <typename F>
bool RunEventsUntil(F&& done) {
  QElapsedTimer guard;
  guard.start();
  while (!done()) {
    if (guard.elapsed() > HangGuardMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Runs the window's events until every file job posted so far has run and
// its news has been told.
inline bool RunFileJobs(MainWindow& main) {
  const auto done = std::make_shared<bool>(false);
  main.Files().WhenDone([done] { *done = true; });
  return RunEventsUntil([&] { return *done; });
}
