/*
 * Holds the rules of play as a constant table: for each state, its status text, whether the clock
 * runs and where each accepted command leads. Game::Take reads it through TransitionOf to move or
 * to refuse. A transition to the same state, such as Tick in Playing, means the command is
 * accepted without leaving that state.
 */
#include "GameStates.h"

namespace {

using enum TCommand;

constexpr TTransition To(TState state) { return {true, state, false}; }
// Game::Take does not use the Paused given here: with Back set, it goes to the state GiveUp was
// asked in.
constexpr TTransition Back() { return {true, TState::Paused, true}; }

constexpr std::size_t At(TCommand c) { return static_cast<std::size_t>(c); }

constexpr TStateRow Row(TState state, const char* text, bool clockRuns,
                        std::initializer_list<std::pair<TCommand, TTransition>> allowed) {
  // The empty braces leave every transition not Allowed, so a command the row does not list is
  // refused.
  TStateRow row{state, text, clockRuns, {}};
  for (const auto& [command, transition] : allowed) row.Transitions[At(command)] = transition;
  return row;
}

// The setting state lasts while the modal field size dialog is open; the
// menu keeps the waiting form it had when the dialog opened.
constexpr std::array<TStateRow, StateCount> Table = {
    Row(TState::Waiting, QT_TRANSLATE_NOOP("MainWindow", "待機中"), false,
        {{Start, To(TState::Playing)},
         {OpenFieldSize, To(TState::Setting)},
         {ChoosePattern, To(TState::Waiting)}}),
    Row(TState::Playing, QT_TRANSLATE_NOOP("MainWindow", "遊戯中"), true,
        {{Press, To(TState::Playing)},
         {Tick, To(TState::Playing)},
         {Pause, To(TState::Paused)},
         {GiveUp, To(TState::Paused)}}),
    Row(TState::Paused, QT_TRANSLATE_NOOP("MainWindow", "休憩中"), false,
        {{Pause, To(TState::Playing)},
         {GiveUp, To(TState::Paused)},
         {KeepPlaying, Back()},
         {Surrender, To(TState::Paused)},
         {ShowAnswer, To(TState::Answering)},
         {SkipAnswer, To(TState::Waiting)}}),
    Row(TState::Setting, QT_TRANSLATE_NOOP("MainWindow", "設定中"), false,
        {{Start, To(TState::Playing)},
         {OpenFieldSize, To(TState::Setting)},
         {ChoosePattern, To(TState::Setting)},
         {CloseFieldSize, To(TState::Waiting)}}),
    Row(TState::Answering, QT_TRANSLATE_NOOP("MainWindow", "解答中"), false,
        {{AnswerStep, To(TState::Answering)},
         {StopAnswer, To(TState::Answering)},
         {EndAnswer, To(TState::Waiting)}}),
};

}  // namespace

const std::array<TStateRow, StateCount>& StateTable() { return Table; }

// Indexes by the enum's value, so the rows must keep the order of TState: Paused has value 2 and
// picks the third row.
const TStateRow& RowOf(TState state) { return Table[static_cast<std::size_t>(state)]; }
