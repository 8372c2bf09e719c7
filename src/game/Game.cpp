/*
 * Runs one game as a state machine: a player's command passes through Take, which looks up its
 * transition in the state table and either refuses it or moves the state, before the field, clock
 * or pattern changes. What changed goes back in a TChange, and an empty one means nothing was
 * done. BeginRun and WinWith set the state directly, so they work from any state. A replay runs
 * ShowAnswer, then AnswerStep until NextAnswerCell is empty, then EndAnswer.
 */
#include "Game.h"

#include <algorithm>

#include "Checked.h"
#include "TextHelpers.h"

Game::Game() : Game(TRandomSource()) {}

Game::Game(const TRandomSource& random) : random_(random), pattern_(&Patterns.front()) {}

std::string Game::ClockText() const {
  // Stays set after the first Start, so the last game's time can still be shown while waiting.
  if (!started_) return {};
  return SecondsToClock(seconds_) + "#" + std::to_string(clicks_);
}

std::optional<TChange> Game::Take(TCommand command, bool showState) {
  const TTransition& t = TransitionOf(state_, command);
  if (!t.Allowed) return std::nullopt;
  // A Back transition ignores its To and returns to the state saved by GiveUp.
  state_ = t.Back ? askedIn_ : t.To;
  TChange change;
  change.Taken = true;
  if (showState) change.State = state_;
  return change;
}

TChange Game::BeginRun(TPoint size, int32_t pattern) {
  const auto side = [](int32_t v) { return std::clamp(v, MinFieldSide, MaxFieldSide); };
  field_ = Field({side(size.X), side(size.Y)});
  pattern_ = &PatternOrFirst(pattern);
  random_.MixInClock();
  state_ = TState::Waiting;
  TChange change;
  change.Taken = true;
  change.State = state_;
  change.NewField = true;
  return change;
}

TChange Game::Start() {
  auto change = Take(TCommand::Start);
  if (!change) return {};
  field_ = Field(field_.Size());
  MakePuzzle(field_, *pattern_, random_);
  started_ = true;
  seconds_ = 0;
  ticks_ = 0;
  clicks_ = 0;
  pausedByPlayer_ = false;
  change->NewField = true;
  change->Clock = true;
  return *change;
}

TChange Game::PressCell(const TPoint& cell) {
  auto change = Take(TCommand::Press, false);
  if (!change) return {};
  change->Press = field_.PressCell(cell, *pattern_);
  // Counted before the win is checked, so the winning press is included: a field solved by the
  // 12th press reports 12 clicks.
  CheckedInc(clicks_);
  change->Clock = true;
  if (field_.IsSolved()) {
    // Merged into this answer rather than returned, because Won's own TChange carries neither the
    // press nor the clock.
    const TChange won = Won();
    change->State = won.State;
    change->Win = won.Win;
  }
  return *change;
}

TChange Game::Won() {
  state_ = TState::Waiting;
  TChange change;
  change.Taken = true;
  change.State = state_;
  change.Win = TWin{seconds_, clicks_, pattern_->Number, field_.Size()};
  return change;
}

TChange Game::Tick() {
  auto change = Take(TCommand::Tick, false);
  if (!change) return {};
  CheckedInc(ticks_);
  // The tenth tick completes a second: ticks_ goes from 9 to 10, seconds_ gains one and ticks_
  // returns to 0.
  if (ticks_ > 9) {
    CheckedInc(seconds_);
    ticks_ = 0;
  }
  change->Clock = true;
  return *change;
}

TChange Game::Pause() {
  auto change = Take(TCommand::Pause);
  if (!change) return {};
  // One command both pauses and resumes, so the state Take has just set tells which it was.
  pausedByPlayer_ = state_ == TState::Paused;
  return *change;
}

TChange Game::GiveUp() {
  // Read before Take, which sets the state to Paused and would hide whether the game was running.
  const TState asked = state_;
  auto change = Take(TCommand::GiveUp);
  if (!change) return {};
  askedIn_ = asked;
  return *change;
}

TChange Game::KeepPlaying() {
  // A paused game stays paused exactly as it was: nothing to show.
  const bool resumes = askedIn_ == TState::Playing;
  auto change = Take(TCommand::KeepPlaying, resumes);
  return change ? *change : TChange{};
}

TChange Game::Surrender() {
  auto change = Take(TCommand::Surrender, false);
  return change ? *change : TChange{};
}

TChange Game::ShowAnswer() {
  auto change = Take(TCommand::ShowAnswer);
  if (!change) return {};
  answerStopped_ = false;
  return *change;
}

TChange Game::SkipAnswer() {
  auto change = Take(TCommand::SkipAnswer);
  if (!change) return {};
  // Giving up a game the player had paused leaves this flag set, so it is cleared as that game
  // ends.
  pausedByPlayer_ = false;
  return *change;
}

std::optional<TPoint> Game::NextAnswerCell() const {
  if (state_ != TState::Answering || answerStopped_ || field_.IsSolved()) return std::nullopt;
  return field_.FirstMarked();
}

TChange Game::AnswerStep() {
  const std::optional<TPoint> cell = NextAnswerCell();
  if (!cell) return {};
  auto change = Take(TCommand::AnswerStep, false);
  if (!change) return {};
  change->Press = field_.PressCell(*cell, *pattern_);
  return *change;
}

TChange Game::StopAnswer() {
  auto change = Take(TCommand::StopAnswer, false);
  if (!change) return {};
  // The state stays Answering until EndAnswer; this flag makes NextAnswerCell return none in the
  // meantime.
  answerStopped_ = true;
  return *change;
}

TChange Game::EndAnswer() {
  auto change = Take(TCommand::EndAnswer);
  if (!change) return {};
  pausedByPlayer_ = false;
  return *change;
}

TChange Game::OpenFieldSize() {
  auto change = Take(TCommand::OpenFieldSize);
  return change ? *change : TChange{};
}

TChange Game::CloseFieldSize(std::optional<TPoint> size) {
  auto change = Take(TCommand::CloseFieldSize);
  if (!change) return {};
  if (size) {
    const auto side = [](int32_t v) { return std::clamp(v, MinFieldSide, MaxFieldSide); };
    field_ = Field({side(size->X), side(size->Y)});
    change->NewField = true;
  }
  return *change;
}

TChange Game::ChoosePattern(int32_t number) {
  const TPattern* pattern = FindPattern(number);
  if (!pattern) return {};
  auto change = Take(TCommand::ChoosePattern, false);
  if (!change) return {};
  pattern_ = pattern;
  return *change;
}

TChange Game::WinWith(int32_t seconds, int32_t clicks) {
  seconds_ = seconds;
  clicks_ = clicks;
  return Won();
}
