// The game's states and the commands each allows, as one table: the menu's
// enabled items, the status text and the presses that are ignored all read it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

enum class TState { Waiting, Playing, Paused, Setting, Answering };
inline constexpr std::size_t StateCount = 5;

enum class TCommand {
  Start,           // scramble a new field and start the clock
  Press,           // a press on the field
  Tick,            // a tenth of a second of the clock
  Pause,           // pause, or resume a pause
  GiveUp,          // ask whether to give up; the clock stops meanwhile
  KeepPlaying,     // the give-up question declined
  Surrender,       // the give-up question accepted
  ShowAnswer,      // the offer to replay the answer accepted
  SkipAnswer,      // the offer declined
  AnswerStep,      // the replay presses its next cell
  StopAnswer,      // the replay is to end at once
  EndAnswer,       // the replay is over
  OpenFieldSize,   // the field size dialog opens
  CloseFieldSize,  // it closes, with a new size or without
  ChoosePattern,   // another press pattern
};
inline constexpr std::size_t CommandCount = 15;

// Where a command leads from a state. `Back` is the state the give-up
// question was asked in: declining it resumes a running game and leaves a
// paused one paused.
struct TTransition {
  bool Allowed = false;
  TState To = TState::Waiting;
  bool Back = false;
};

struct TStateRow {
  TState State;
  // Panel 0 of the status bar (context "MainWindow").
  const char* StatusText;
  // Whether the clock runs.
  bool ClockRuns;
  std::array<TTransition, CommandCount> Transitions;
};

// The table, one row per state in the order of TState.
const std::array<TStateRow, StateCount>& StateTable();

const TStateRow& RowOf(TState state);

// The command's transition from `state`: not Allowed when the state does not
// take it.
inline const TTransition& TransitionOf(TState state, TCommand command) {
  return RowOf(state).Transitions[static_cast<std::size_t>(command)];
}
inline bool Allows(TState state, TCommand command) { return TransitionOf(state, command).Allowed; }
