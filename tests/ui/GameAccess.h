// The game a main window shows, as the window tests arrange and read it.
#pragma once

#include <initializer_list>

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
