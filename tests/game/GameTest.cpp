#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BoardText.h"
#include "Game.h"
#include "Patterns.h"

namespace {

using C = TCommand;
using S = TState;

// The state table as the game's design has it, written out by hand: for each
// state, each command it takes and where it leads ("back" = where the give-up
// question was asked). Every pair not listed is refused.
TEST(StateTable, EveryStateAndCommand) {
  const std::map<std::pair<S, C>, const char*> expected = {
      {{S::Waiting, C::Start}, "playing"},        {{S::Waiting, C::OpenFieldSize}, "setting"},
      {{S::Waiting, C::ChoosePattern}, "waiting"},
      {{S::Playing, C::Press}, "playing"},        {{S::Playing, C::Tick}, "playing"},
      {{S::Playing, C::Pause}, "paused"},         {{S::Playing, C::GiveUp}, "paused"},
      {{S::Paused, C::Pause}, "playing"},         {{S::Paused, C::GiveUp}, "paused"},
      {{S::Paused, C::KeepPlaying}, "back"},      {{S::Paused, C::Surrender}, "paused"},
      {{S::Paused, C::ShowAnswer}, "answering"},  {{S::Paused, C::SkipAnswer}, "waiting"},
      // The field size dialog is modal: the menu keeps its waiting form.
      {{S::Setting, C::Start}, "playing"},        {{S::Setting, C::OpenFieldSize}, "setting"},
      {{S::Setting, C::ChoosePattern}, "setting"}, {{S::Setting, C::CloseFieldSize}, "waiting"},
      {{S::Answering, C::AnswerStep}, "answering"}, {{S::Answering, C::StopAnswer}, "answering"},
      {{S::Answering, C::EndAnswer}, "waiting"},
  };
  const char* const names[] = {"waiting", "playing", "paused", "setting", "answering"};
  for (std::size_t s = 0; s < StateCount; ++s) {
    for (std::size_t c = 0; c < CommandCount; ++c) {
      const auto state = static_cast<S>(s);
      const auto command = static_cast<C>(c);
      const TTransition& t = TransitionOf(state, command);
      const auto it = expected.find({state, command});
      SCOPED_TRACE(std::string(names[s]) + " x command " + std::to_string(c));
      if (it == expected.end()) {
        EXPECT_FALSE(t.Allowed);
      } else {
        ASSERT_TRUE(t.Allowed);
        EXPECT_STREQ(t.Back ? "back" : names[static_cast<std::size_t>(t.To)], it->second);
      }
    }
  }
  // The status texts and the clock, one row per state in order.
  const char* const texts[] = {"待機中", "遊戯中", "休憩中", "設定中", "解答中"};
  for (std::size_t s = 0; s < StateCount; ++s) {
    EXPECT_EQ(StateTable()[s].State, static_cast<S>(s));
    EXPECT_STREQ(StateTable()[s].StatusText, texts[s]);
    EXPECT_EQ(StateTable()[s].ClockRuns, s == 1) << names[s];
  }
}

// A game with a known random source on a 5 x 5 cross field.
class GameTest : public ::testing::Test {
protected:
  void SetUp() override { game.BeginRun({5, 5}, 1); }
  // Solves the field by pressing its marked cells, as a player who knows the
  // answer would; the answer of the last press.
  TChange Solve() {
    TChange last;
    while (const auto cell = game.Board().FirstMarked()) {
      last = game.PressCell(*cell);
      if (last.Win) break;
    }
    return last;
  }
  Game game{TRandomSource(12345)};
};

TEST_F(GameTest, AWholeGameStartPressPauseAndWin) {
  EXPECT_EQ(game.State(), S::Waiting);
  EXPECT_EQ(game.ClockText(), "");
  EXPECT_FALSE(game.PressCell({1, 1}).Taken);  // nothing to press before the start

  TChange change = game.Start();
  ASSERT_TRUE(change.Taken);
  EXPECT_EQ(change.State, S::Playing);
  EXPECT_TRUE(change.NewField);
  EXPECT_FALSE(game.Board().IsSolved());
  EXPECT_EQ(game.ClockText(), "00:00:00#0");
  EXPECT_TRUE(game.ClockRuns());

  for (int i = 0; i < 25; ++i) game.Tick();
  change = game.PressCell({2, 2});
  ASSERT_TRUE(change.Press.has_value());
  EXPECT_EQ(change.Press->Cell, (TPoint{2, 2}));
  EXPECT_FALSE(change.State.has_value());
  EXPECT_EQ(game.ClockText(), "00:00:02#1");

  // Paused: no press, no tick counts; the tenths carry over the pause.
  change = game.Pause();
  EXPECT_EQ(change.State, S::Paused);
  EXPECT_TRUE(game.PausedByPlayer());
  const std::string lamps = LampsText(game.Board());
  EXPECT_FALSE(game.PressCell({0, 0}).Taken);
  EXPECT_FALSE(game.Tick().Taken);
  EXPECT_EQ(LampsText(game.Board()), lamps);
  EXPECT_EQ(game.Clicks(), 1);
  EXPECT_EQ(game.Pause().State, S::Playing);
  EXPECT_FALSE(game.PausedByPlayer());
  for (int i = 0; i < 5; ++i) game.Tick();
  EXPECT_EQ(game.Seconds(), 3);

  // Pressing (2, 2) again undoes the first press; the marks then solve the
  // puzzle, and the press that does so wins.
  game.PressCell({2, 2});
  int presses = 2;
  TChange last;
  while (const auto cell = game.Board().FirstMarked()) {
    last = game.PressCell(*cell);
    ++presses;
    if (last.Win) break;
  }
  ASSERT_TRUE(last.Win.has_value());
  EXPECT_EQ(last.State, S::Waiting);
  EXPECT_TRUE(game.Board().IsSolved());
  EXPECT_EQ(last.Win->Clicks, presses);
  EXPECT_EQ(game.Clicks(), presses);
  EXPECT_EQ(last.Win->Row("2026/12/16"), (ResultRow{3, presses, 1, {5, 5}, "2026/12/16"}));
  EXPECT_FALSE(game.ClockRuns());
  EXPECT_FALSE(game.PressCell({0, 0}).Taken);  // the game is over
}

// A press beside the lamps is a click that changes nothing, wherever it
// missed: left of or above the field, or past its last column or row.
TEST_F(GameTest, APressOffTheFieldIsAClickThatTogglesNothing) {
  game.Start();
  const std::string lamps = LampsText(game.Board()), marks = MarksText(game.Board());
  int32_t clicks = 0;
  for (const TPoint cell : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{5, 0}, TPoint{0, 5}, TPoint{-1, -1}}) {
    const TChange change = game.PressCell(cell);
    EXPECT_TRUE(change.Taken) << cell.X << "," << cell.Y;
    ASSERT_TRUE(change.Press.has_value());
    EXPECT_FALSE(change.Press->Hit());
    EXPECT_EQ(change.Press->ToggledCount, 0);
    EXPECT_TRUE(change.Clock);
    EXPECT_FALSE(change.Win.has_value());
    EXPECT_EQ(game.Clicks(), ++clicks);
  }
  EXPECT_EQ(LampsText(game.Board()), lamps);
  EXPECT_EQ(MarksText(game.Board()), marks);
  EXPECT_EQ(game.State(), S::Playing);
}

TEST_F(GameTest, ASixHundredTickGameIsFiftyNineSeconds) {
  game.Start();
  for (int i = 0; i < 599; ++i) game.Tick();
  const TChange won = Solve();
  ASSERT_TRUE(won.Win.has_value());
  EXPECT_EQ(won.Win->Seconds, 59);
}

// A new game starts its clock from nothing: the tenths of the last game do
// not carry into it, wherever that game ended.
TEST_F(GameTest, StartZeroesTheClockToTheTenth) {
  game.Start();
  for (int i = 0; i < 17; ++i) game.Tick();
  ASSERT_FALSE(game.PressCell({2, 2}).Win.has_value());
  ASSERT_EQ(game.Ticks(), 7);
  game.GiveUp();
  game.Surrender();
  game.SkipAnswer();

  ASSERT_TRUE(game.Start().Clock);
  EXPECT_EQ(game.Seconds(), 0);
  EXPECT_EQ(game.Ticks(), 0);
  EXPECT_EQ(game.Clicks(), 0);
  // Nine tenths are not yet a second; the tenth is.
  for (int i = 0; i < 9; ++i) game.Tick();
  EXPECT_EQ(game.Seconds(), 0);
  game.Tick();
  EXPECT_EQ(game.Seconds(), 1);
  EXPECT_EQ(game.Ticks(), 0);
}

TEST_F(GameTest, GiveUpAndTheReplayToTheSolvedField) {
  game.Start();
  game.PressCell({4, 4});  // a mark in the last row, which no puzzle has
  const int32_t clicks = game.Clicks();

  // Declined: the game goes on where it was.
  EXPECT_EQ(game.GiveUp().State, S::Paused);
  EXPECT_FALSE(game.ClockRuns());
  EXPECT_EQ(game.KeepPlaying().State, S::Playing);
  // Declined while paused: it stays paused, with nothing to show.
  game.Pause();
  game.GiveUp();
  const TChange kept = game.KeepPlaying();
  EXPECT_TRUE(kept.Taken);
  EXPECT_FALSE(kept.State.has_value());
  EXPECT_EQ(game.State(), S::Paused);
  EXPECT_TRUE(game.PausedByPlayer());

  game.GiveUp();
  game.Surrender();
  EXPECT_EQ(game.State(), S::Paused);
  EXPECT_EQ(game.ShowAnswer().State, S::Answering);
  EXPECT_FALSE(game.PressCell({0, 0}).Taken);

  // Each step presses the first marked cell, the one it announced.
  int steps = 0;
  while (const auto cell = game.NextAnswerCell()) {
    const TChange step = game.AnswerStep();
    ASSERT_TRUE(step.Press.has_value());
    EXPECT_EQ(step.Press->Cell, *cell);
    EXPECT_FALSE(step.Win.has_value());
    ASSERT_LT(++steps, 25);
  }
  EXPECT_GT(steps, 0);
  EXPECT_TRUE(game.Board().IsSolved());
  EXPECT_EQ(game.Clicks(), clicks);  // the replay's presses are not the player's
  EXPECT_EQ(game.EndAnswer().State, S::Waiting);
  EXPECT_FALSE(game.PausedByPlayer());
}

TEST_F(GameTest, AStoppedReplayEndsWhereItIsAndADeclinedOneLeavesTheField) {
  game.Start();
  const std::string scrambled = LampsText(game.Board());
  game.GiveUp();
  game.Surrender();
  EXPECT_EQ(game.SkipAnswer().State, S::Waiting);
  EXPECT_EQ(LampsText(game.Board()), scrambled);

  game.Start();
  game.GiveUp();
  game.Surrender();
  game.ShowAnswer();
  ASSERT_TRUE(game.NextAnswerCell().has_value());
  game.AnswerStep();
  const std::string stepped = LampsText(game.Board());
  EXPECT_TRUE(game.StopAnswer().Taken);
  EXPECT_FALSE(game.NextAnswerCell().has_value());
  EXPECT_FALSE(game.AnswerStep().Taken);
  EXPECT_EQ(LampsText(game.Board()), stepped);

  // The stop was for that replay only: the next one runs to the solved field.
  EXPECT_EQ(game.EndAnswer().State, S::Waiting);
  game.Start();
  game.GiveUp();
  game.Surrender();
  game.ShowAnswer();
  EXPECT_FALSE(game.AnswerStopped());
  int steps = 0;
  while (game.NextAnswerCell()) {
    ASSERT_TRUE(game.AnswerStep().Taken);
    ASSERT_LT(++steps, 25);
  }
  EXPECT_GT(steps, 0) << "a replay after a stopped one ended at once";
  EXPECT_TRUE(game.Board().IsSolved());

  // An unsolved field without marks has nothing to replay.
  game.EndAnswer();
  game.Start();
  game.GiveUp();
  game.Surrender();
  game.ShowAnswer();
  Field unmarked({5, 5});
  unmarked.SetLamp(7, true);
  game.PlayOn(unmarked);
  EXPECT_FALSE(game.NextAnswerCell().has_value());
  EXPECT_FALSE(game.AnswerStep().Taken);
}

TEST_F(GameTest, SizeAndPatternChangeOnlyBetweenGamesAndStayInRange) {
  EXPECT_EQ(game.OpenFieldSize().State, S::Setting);
  TChange closed = game.CloseFieldSize(TPoint{2, 25});
  EXPECT_EQ(closed.State, S::Waiting);
  EXPECT_TRUE(closed.NewField);
  EXPECT_EQ(game.Size(), (TPoint{MinFieldSide, MaxFieldSide}));
  game.OpenFieldSize();
  EXPECT_FALSE(game.CloseFieldSize(std::nullopt).NewField);

  EXPECT_TRUE(game.ChoosePattern(4).Taken);
  EXPECT_EQ(game.Pattern().Number, 4);
  EXPECT_FALSE(game.ChoosePattern(99).Taken);  // no such row
  game.Start();
  EXPECT_FALSE(game.ChoosePattern(2).Taken);
  EXPECT_FALSE(game.OpenFieldSize().Taken);
  EXPECT_EQ(game.Pattern().Number, 4);

  // The settings a run starts with are brought into range the same way.
  game.BeginRun({0, 99}, 9);
  EXPECT_EQ(game.Size(), (TPoint{MinFieldSide, MaxFieldSide}));
  EXPECT_EQ(game.Pattern().Number, 1);
  EXPECT_EQ(game.State(), S::Waiting);
}

// The same seed makes the same puzzle: the generator draws from the game's
// own source, once per start.
TEST(GamePuzzles, FollowTheRandomSource) {
  Game a{TRandomSource(99)}, b{TRandomSource(99)};
  a.Start();
  b.Start();
  EXPECT_EQ(MarksText(a.Board()), MarksText(b.Board()));
  Field expected({5, 5});
  TRandomSource random(99);
  MakePuzzle(expected, PatternOrFirst(1), random);
  EXPECT_EQ(MarksText(a.Board()), MarksText(expected));
}

}  // namespace
