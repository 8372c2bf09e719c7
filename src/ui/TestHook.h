// A way for the process tests to drive a real game: with LUMO_TEST_HOOK=1 in
// the environment, the game reads commands from its standard input, one a
// line, and answers each on its standard output (on Windows too, where a
// thread reads the lines). Without the variable none of this exists in the
// running game.
//
//   win <seconds> <clicks> <date>   wins as a game won on the field does, its
//                                   box and its save included
//   clear                           clears the history as the results dialog does
//   session                         saves as when the desktop session asks for the
//                                   game's data (commitDataRequest)
//   idle                            does nothing; answered once the file work
//                                   posted before it has run
//   pending                         answers "pending <n>": file jobs queued or running
//   rows                            answers "rows <n>", the rows the list holds, with
//                                   " loading" while the history is still being read
//   close                           closes the main window as its close button does
//   field                           answers "field <x> <y> <width> <height>", where
//                                   the lamps are on the screen, for screenshots
//
// Each command is answered "ok <command>" once done; win, clear and session
// once their file work has run too (the window itself goes on meanwhile). Boxes are not shown but
// written to standard output as "inform:<text>" or "warn:<text>", CR LF as "\n".
// "ready" is written once the window is up.
#pragma once

class MainWindow;

// Returns whether the hook was installed.
bool InstallTestHook(MainWindow& main);
