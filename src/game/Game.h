// One game of Lumo as a value the window shows: the field and its answer
// marks, the size and pattern, the random source, the clock, the clicks and
// the state. Every command answers what changed, so that the window only has
// to show it. Commands a state does not take (GameStates.h) change nothing
// and answer so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Field.h"
#include "GameStates.h"
#include "Patterns.h"
#include "Point.h"
#include "RandomSource.h"
#include "Results.h"

// A won game: what its results row holds but the date.
struct TWin {
  int32_t Seconds = 0;
  int32_t Clicks = 0;
  int32_t Pattern = 1;
  TPoint Size;
  // The row for the results store, dated with `date` as the player's
  // desktop writes it.
  ResultRow Row(const std::string& date) const { return Results::MakeRow(Seconds, Clicks, Pattern, Size, date); }
};

// What a command changed.
struct TChange {
  // The command was taken; otherwise nothing changed.
  bool Taken = false;
  // The state was set (also to the one it was): the status bar shows it and
  // its hint follows the pattern and size of now.
  std::optional<TState> State;
  // The lamps of the whole field changed (a new field, maybe of a new size).
  bool NewField = false;
  // The lamps one press toggled.
  std::optional<TPress> Press;
  // The clock or the click count changed: the clock text is new.
  bool Clock = false;
  // The press won the game.
  std::optional<TWin> Win;
};

class Game {
public:
  // A waiting game on a dark 5 x 5 field, pattern 1, with a random source
  // seeded from the run (TRandomSource()).
  Game();
  // The same with a random source of a known state, for tests.
  explicit Game(const TRandomSource& random);

  TState State() const { return state_; }
  const Field& Board() const { return field_; }
  TPoint Size() const { return field_.Size(); }
  const TPattern& Pattern() const { return *pattern_; }
  int32_t Seconds() const { return seconds_; }
  int32_t Clicks() const { return clicks_; }
  // Ticks within the current second, 0..9.
  int32_t Ticks() const { return ticks_; }
  bool ClockRuns() const { return RowOf(state_).ClockRuns; }
  // The clock and the clicks as the status bar shows them, "00:01:15#12";
  // empty before the first game.
  std::string ClockText() const;
  // Whether the player's pause holds: the pause item then reads "resume".
  bool PausedByPlayer() const { return pausedByPlayer_; }
  // Whether the state takes the command now (the menu's enabled items).
  bool Allows(TCommand command) const { return ::Allows(state_, command); }

  // The settings the run starts with: a side outside MinFieldSide..MaxFieldSide
  // is brought to the nearer limit, a pattern the table does not have becomes
  // the first. Makes a new dark field and mixes the clock into the random
  // source, once per run. Any state; leaves the game waiting.
  TChange BeginRun(TPoint size, int32_t pattern);

  TChange Start();
  // A press on `cell`. A cell off the field (a press beside the lamps) is
  // taken and changes no lamp, but counts as a click as it always did.
  TChange PressCell(const TPoint& cell);
  TChange Tick();
  TChange Pause();

  // Give up: GiveUp asks (the clock stops, the state reads paused), then
  // KeepPlaying or Surrender answers; after Surrender, ShowAnswer or
  // SkipAnswer answers the offer of the replay.
  TChange GiveUp();
  TChange KeepPlaying();
  TChange Surrender();
  TChange ShowAnswer();
  TChange SkipAnswer();
  // The cell the replay presses next: the first one marked, while the field
  // is not solved and the replay was not stopped. None when the replay is over.
  std::optional<TPoint> NextAnswerCell() const;
  // Presses NextAnswerCell; neither a click nor a win.
  TChange AnswerStep();
  TChange StopAnswer();
  bool AnswerStopped() const { return answerStopped_; }
  TChange EndAnswer();

  TChange OpenFieldSize();
  // `size` (within the limits) makes a new dark field of that size; none
  // keeps the field.
  TChange CloseFieldSize(std::optional<TPoint> size);
  // A number the table does not have changes nothing.
  TChange ChoosePattern(int32_t number);

  // Plays on `field` from now on, its size the game's; the state, clock and
  // clicks stay. For tests that need a field of a known shape.
  void PlayOn(const Field& field) { field_ = field; }
  // Sets the clock and the clicks, for tests of how they are shown.
  void SetClockAndClicks(int32_t seconds, int32_t ticks, int32_t clicks) {
    seconds_ = seconds;
    ticks_ = ticks;
    clicks_ = clicks;
  }

  // A win with this time and count, by the same steps as a win on the field,
  // from any state (the test hook's win).
  TChange WinWith(int32_t seconds, int32_t clicks);

private:
  // The command's transition when the state takes it; the answer with its
  // state set when `showState`.
  std::optional<TChange> Take(TCommand command, bool showState = true);
  TChange Won();

  TRandomSource random_;
  Field field_;
  const TPattern* pattern_;
  TState state_ = TState::Waiting;
  TState askedIn_ = TState::Playing;  // where GiveUp was asked
  bool pausedByPlayer_ = false;
  bool answerStopped_ = false;
  bool started_ = false;
  int32_t ticks_ = 0;
  int32_t seconds_ = 0;
  int32_t clicks_ = 0;
};
