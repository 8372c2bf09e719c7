// The web page's C interface, called as the page calls it: handles, answer
// records of int32 and texts as bytes. The same test runs natively and, built
// with Emscripten, under node.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LumoCore.h"

namespace {

struct GameDeleter {
  void operator()(LumoGame* g) const { lumo_game_destroy(g); }
};
struct ResultsDeleter {
  void operator()(LumoResults* r) const { lumo_results_destroy(r); }
};
using GamePtr = std::unique_ptr<LumoGame, GameDeleter>;
using ResultsPtr = std::unique_ptr<LumoResults, ResultsDeleter>;

// A text getter's answer as a string, through a buffer of `capacity` bytes.
template <typename F>
std::string Text(F&& getter, int32_t capacity = 256) {
  std::vector<char> buffer(static_cast<std::size_t>(capacity));
  const int32_t n = getter(buffer.data(), capacity);
  if (n < 0 || n > capacity) return "<" + std::to_string(n) + ">";
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

// The lamps or marks as rows of '#' and '.' joined by '/'.
std::string Board(const uint8_t* cells, int32_t cols, int32_t rows) {
  std::string s;
  for (int32_t y = 0; y < rows; ++y) {
    if (y) s += '/';
    for (int32_t x = 0; x < cols; ++x) s += cells[y * cols + x] ? '#' : '.';
  }
  return s;
}
std::string Lamps(LumoGame* g) { return Board(lumo_lamps(g), lumo_cols(g), lumo_rows(g)); }
std::string Marks(LumoGame* g) { return Board(lumo_marks(g), lumo_cols(g), lumo_rows(g)); }

std::vector<int32_t> Toggled(const int32_t* r) {
  return {r + LUMO_TOGGLED_FIRST, r + LUMO_TOGGLED_FIRST + r[LUMO_TOGGLED_COUNT]};
}

TEST(Binding, TheLayoutAndLimitsItPromises) {
  EXPECT_EQ(lumo_change_ints(), 24);
  EXPECT_EQ(lumo_max_toggled(), 9);
  EXPECT_EQ(lumo_min_side(), 3);
  EXPECT_EQ(lumo_max_side(), 20);
  EXPECT_EQ(lumo_state_count(), 5);
  EXPECT_EQ(lumo_command_count(), 15);
}

// The puzzle a seed makes is the desktop's: this one was taken from the
// desktop generator (the core's pinned puzzles), 7 x 5, the hollow square.
TEST(Binding, ASeedMakesTheDesktopsPuzzle) {
  GamePtr game(lumo_game_create(20261217u));
  LumoGame* g = game.get();
  ASSERT_TRUE(g);
  EXPECT_EQ(lumo_open_field_size(g)[LUMO_STATE], 3);
  EXPECT_EQ(lumo_close_field_size(g, 7, 5)[LUMO_NEW_FIELD], 1);
  EXPECT_EQ(lumo_choose_pattern(g, 6)[LUMO_TAKEN], 1);
  const int32_t* r = lumo_start(g);
  ASSERT_TRUE(r);
  EXPECT_EQ(r[LUMO_TAKEN], 1);
  EXPECT_EQ(r[LUMO_STATE], 1);
  EXPECT_EQ(r[LUMO_NEW_FIELD], 1);
  EXPECT_EQ(r[LUMO_CLOCK], 1);
  EXPECT_EQ(r[LUMO_PRESSED], 0);
  EXPECT_EQ(r[LUMO_WIN], 0);
  EXPECT_EQ(Lamps(g), "#..####/##..##./######./.#...##/.#.#...");
  EXPECT_EQ(Marks(g), "..#..../#....#./#..#.#./###..../.......");
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_clock_text(g, o, c); }), "00:00:00#0");
}

// A whole game by the interface: refused commands answer "not taken" and
// nothing else, a press reports exactly the lamps it toggled, a press beside
// the lamps is a click, and the press that solves answers the win.
TEST(Binding, AGameFromStartToWin) {
  GamePtr game(lumo_game_create(12345u));
  LumoGame* g = game.get();
  const int32_t* r = lumo_begin_run(g, 99, 4, 42);
  EXPECT_EQ(r[LUMO_STATE], 0);
  EXPECT_EQ(lumo_cols(g), 20);
  EXPECT_EQ(lumo_rows(g), 4);
  EXPECT_EQ(lumo_pattern(g), 1);
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_clock_text(g, o, c); }), "");

  r = lumo_press_cell(g, 1, 1);
  EXPECT_EQ(r[LUMO_TAKEN], 0);
  EXPECT_EQ(r[LUMO_STATE], -1);
  EXPECT_EQ(r[LUMO_PRESSED], 0);
  EXPECT_EQ(r[LUMO_PRESS_X], -1);
  EXPECT_EQ(Toggled(r).size(), 0u);
  EXPECT_EQ(lumo_allows(g, 1), 0);
  EXPECT_EQ(lumo_allows(g, 0), 1);

  lumo_start(g);
  EXPECT_EQ(lumo_state(g), 1);
  EXPECT_EQ(lumo_allows(g, 1), 1);
  EXPECT_EQ(lumo_clock_runs(g), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(lumo_tick(g)[LUMO_CLOCK], 1);

  r = lumo_press_off_field(g);
  EXPECT_EQ(r[LUMO_TAKEN], 1);
  EXPECT_EQ(r[LUMO_PRESSED], 1);
  EXPECT_EQ(r[LUMO_PRESS_HIT], 0);
  EXPECT_EQ(r[LUMO_TOGGLED_COUNT], 0);
  EXPECT_EQ(r[LUMO_CLOCK], 1);
  EXPECT_EQ(lumo_press_cell(g, 20, 0)[LUMO_PRESS_HIT], 0);
  EXPECT_EQ(lumo_clicks(g), 2);
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_clock_text(g, o, c); }), "00:00:01#2");

  // The cross at a corner of the top row toggles itself, its right and its
  // lower neighbour, the pressed lamp first.
  const std::string before = Lamps(g);
  r = lumo_press_cell(g, 19, 0);
  EXPECT_EQ(r[LUMO_PRESS_HIT], 1);
  EXPECT_EQ(r[LUMO_PRESS_X], 19);
  EXPECT_EQ(r[LUMO_PRESS_Y], 0);
  EXPECT_EQ(Toggled(r), (std::vector<int32_t>{19, 39, 18}));
  EXPECT_EQ(r[LUMO_TOGGLED_FIRST + 3], -1);
  const std::string after = Lamps(g);
  for (std::size_t i = 0, cell = 0; i < after.size(); ++i) {
    if (after[i] == '/') continue;
    const bool toggled = cell == 19 || cell == 39 || cell == 18;
    EXPECT_EQ(before[i] != after[i], toggled) << cell;
    ++cell;
  }

  // The marks solve it; the last press wins.
  int32_t clicks = 3;
  const int32_t* last = nullptr;
  for (int n = 0; n < 80 && !lumo_is_solved(g); ++n) {
    const uint8_t* marks = lumo_marks(g);
    int32_t first = 0;
    while (!marks[first]) ++first;
    last = lumo_press_cell(g, first % 20, first / 20);
    ++clicks;
  }
  ASSERT_TRUE(last);
  EXPECT_EQ(last[LUMO_WIN], 1);
  EXPECT_EQ(last[LUMO_STATE], 0);
  EXPECT_EQ(last[LUMO_WIN_SECONDS], 1);
  EXPECT_EQ(last[LUMO_WIN_CLICKS], clicks);
  EXPECT_EQ(last[LUMO_WIN_PATTERN], 1);
  EXPECT_EQ(last[LUMO_WIN_COLS], 20);
  EXPECT_EQ(last[LUMO_WIN_ROWS], 4);
  EXPECT_EQ(lumo_state(g), 0);
  EXPECT_EQ(lumo_clock_runs(g), 0);
}

// Give up, then watch the answer replayed: each step presses the next marked
// cell until the field is solved, and no step counts as a click.
TEST(Binding, GiveUpAndTheReplay) {
  GamePtr game(lumo_game_create(99u));
  LumoGame* g = game.get();
  lumo_start(g);
  EXPECT_EQ(lumo_give_up(g)[LUMO_STATE], 2);
  EXPECT_EQ(lumo_clock_runs(g), 0);
  EXPECT_EQ(lumo_keep_playing(g)[LUMO_STATE], 1);
  lumo_pause(g);
  EXPECT_EQ(lumo_paused_by_player(g), 1);
  lumo_give_up(g);
  EXPECT_EQ(lumo_keep_playing(g)[LUMO_TAKEN], 1);
  EXPECT_EQ(lumo_state(g), 2);  // a paused game stays paused
  lumo_give_up(g);
  EXPECT_EQ(lumo_surrender(g)[LUMO_TAKEN], 1);
  EXPECT_EQ(lumo_show_answer(g)[LUMO_STATE], 4);
  int steps = 0;
  while (lumo_next_answer_cell(g) != -1 && steps < 30) {
    const int32_t cell = lumo_next_answer_cell(g);
    const int32_t* r = lumo_answer_step(g);
    EXPECT_EQ(r[LUMO_PRESS_Y] * lumo_cols(g) + r[LUMO_PRESS_X], cell);
    EXPECT_EQ(r[LUMO_WIN], 0);
    ++steps;
  }
  EXPECT_GT(steps, 0);
  EXPECT_EQ(lumo_is_solved(g), 1);
  EXPECT_EQ(lumo_clicks(g), 0);
  EXPECT_EQ(lumo_end_answer(g)[LUMO_STATE], 0);
}

TEST(Binding, TheTables) {
  const char* const shortNames[] = {"＋", "×", "□", "＋抜", "×抜", "□抜"};
  ASSERT_EQ(lumo_pattern_count(), 6);
  for (int32_t i = 0; i < lumo_pattern_count(); ++i) {
    EXPECT_EQ(lumo_pattern_number(i), i + 1);
    EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_pattern_name(i, 0, o, c); }), shortNames[i]);
    EXPECT_EQ(lumo_pattern_toggles_pressed(i), i < 3 ? 1 : 0);
  }
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_pattern_name(0, 1, o, c); }), "十字(&1)");
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_pattern_name(3, 2, o, c); }),
            "十字中抜き: 上下左右の四つのランプ。押したランプ自体は変わりません。");
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_pattern_key(4, o, c); }), "hollow diagonal");
  int32_t offsets[16];
  ASSERT_EQ(lumo_pattern_offsets(1, offsets, 16), 4);
  EXPECT_EQ(std::vector<int32_t>(offsets, offsets + 8), (std::vector<int32_t>{-1, -1, -1, 1, 1, -1, 1, 1}));
  EXPECT_EQ(lumo_pattern_number(6), -1);
  EXPECT_EQ(lumo_pattern_name(0, 3, nullptr, 0), -1);

  const char* const texts[] = {"待機中", "遊戯中", "休憩中", "設定中", "解答中"};
  for (int32_t s = 0; s < 5; ++s) {
    EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_state_status_text(s, o, c); }), texts[s]);
    EXPECT_EQ(lumo_state_clock_runs(s), s == 1 ? 1 : 0);
  }
  EXPECT_EQ(lumo_state_allows(1, 1), 1);
  EXPECT_EQ(lumo_state_allows(0, 1), 0);
  EXPECT_EQ(lumo_state_allows(5, 0), -1);
  EXPECT_EQ(lumo_state_status_text(-1, nullptr, 0), -1);
}

// A text that does not fit is not written; its length says how much room it needs.
TEST(Binding, ATextThatDoesNotFitIsNotWritten) {
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(lumo_state_status_text(0, buffer, 4), 9);  // three characters of three bytes
  EXPECT_EQ(std::string(buffer, 4), "xxxx");
  EXPECT_EQ(lumo_results_size_text(5, 12, buffer, 4), 7);
  EXPECT_EQ(Text([](char* o, int32_t c) { return lumo_results_size_text(5, 12, o, c); }), " 5 x 12");
}

// A results file as the desktop writes it and as damage leaves it: a mark in
// front, rows with CR LF, a blank line, lines that hold no row (a field short,
// a seventh field), a lone LF and a last line without its end.
TEST(Binding, ResultsAreReadAsTheDesktopReadsThem) {
  const std::string file =
      "\xEF\xBB\xBF"
      "75,12,1,5,5,2026/12/16\r\n"
      "\r\n"
      "9,9,9\r\n"
      "1,2,3,4,5,6,7\r\n"
      "x,40,3,20,20,2027/01/02\n"
      "30,8,6,7,5,2027/1/3";
  ResultsPtr results(lumo_results_parse(reinterpret_cast<const uint8_t*>(file.data()),
                                        static_cast<int32_t>(file.size())));
  ASSERT_TRUE(results);
  ASSERT_EQ(lumo_results_count(results.get()), 3);
  EXPECT_EQ(lumo_results_unreadable(results.get()), 2);
  const auto row = [&](int32_t i) {
    const int32_t* r = lumo_results_row(results.get(), i);
    return std::vector<int32_t>(r, r + 5);
  };
  EXPECT_EQ(row(0), (std::vector<int32_t>{75, 12, 1, 5, 5}));
  EXPECT_EQ(row(1), (std::vector<int32_t>{2147483647, 40, 3, 20, 20}));
  EXPECT_EQ(row(2), (std::vector<int32_t>{30, 8, 6, 7, 5}));
  EXPECT_EQ(Text([&](char* o, int32_t c) { return lumo_results_date(results.get(), 2, o, c); }), "2027/1/3");
  EXPECT_EQ(lumo_results_row(results.get(), 3), nullptr);
  EXPECT_EQ(lumo_results_date(results.get(), -1, nullptr, 0), -1);

  ResultsPtr empty(lumo_results_parse(nullptr, 0));
  ASSERT_TRUE(empty);
  EXPECT_EQ(lumo_results_count(empty.get()), 0);
  EXPECT_EQ(lumo_results_unreadable(empty.get()), 0);
  EXPECT_EQ(lumo_results_parse(nullptr, -1), nullptr);

  // A NUL ends its line, as damage might put one in: the rows around it stay.
  using namespace std::string_literals;
  const std::string damaged = "1,1,1,3,3,a\0garbage\r\n2,2,2,4,4,b\r\n"s;
  ResultsPtr read(lumo_results_parse(reinterpret_cast<const uint8_t*>(damaged.data()),
                                     static_cast<int32_t>(damaged.size())));
  EXPECT_EQ(lumo_results_count(read.get()), 2);
  EXPECT_EQ(lumo_results_unreadable(read.get()), 1);
}

// The row of a win, byte for byte as the desktop appends it (worked by hand
// from the file's format: six fields, commas, CR LF).
TEST(Binding, AWinsRowIsTheDesktopsBytes) {
  const auto line = [](int32_t s, int32_t c, int32_t p, int32_t x, int32_t y, const std::string& date) {
    return Text([&](char* o, int32_t cap) {
      return lumo_results_format_row(s, c, p, x, y, date.data(), static_cast<int32_t>(date.size()), o, cap);
    });
  };
  EXPECT_EQ(line(75, 12, 1, 5, 5, "2026/12/16"), "75,12,1,5,5,2026/12/16\r\n");
  EXPECT_EQ(line(0, 1, 6, 20, 3, "12/16/26"), "0,1,6,20,3,12/16/26\r\n");
  EXPECT_EQ(line(3, 4, 2, 9, 9, "Dec 16, 2026"), "3,4,2,9,9,Dec 16\xEF\xBC\x8C 2026\r\n");
  EXPECT_EQ(line(3, 4, 2, 9, 9, "2026年12月16日"), "3,4,2,9,9,2026年12月16日\r\n");
  // What it writes, the reader reads back.
  const std::string written = line(59, 30, 4, 11, 7, "2026/12/17");
  ResultsPtr back(lumo_results_parse(reinterpret_cast<const uint8_t*>(written.data()),
                                     static_cast<int32_t>(written.size())));
  const int32_t* r = lumo_results_row(back.get(), 0);
  EXPECT_EQ(std::vector<int32_t>(r, r + 5), (std::vector<int32_t>{59, 30, 4, 11, 7}));
  EXPECT_EQ(Text([](char* o, int32_t c) { return lumo_results_pattern_name(4, o, c); }), "＋抜");
  EXPECT_EQ(Text([](char* o, int32_t c) { return lumo_results_pattern_name(77, o, c); }), "＋");
}

// The bold of the results list, worked out by hand: the fastest row of each
// pattern and size, every row of a tie, and a pattern number the table does
// not have grouped with the first pattern, whose name it shows.
TEST(Binding, TheBestRowsAreTheDesktopListsBold) {
  const std::string file =
      "30,9,1,5,5,a\r\n"    // cross 5x5, beaten by the next
      "20,9,1,5,5,b\r\n"    // cross 5x5: best
      "20,7,1,5,5,c\r\n"    // cross 5x5: a tie, best too
      "40,9,1,6,5,d\r\n"    // cross 6x5, alone: best
      "10,9,2,5,5,e\r\n"    // diagonal 5x5, alone: best
      "25,9,9,5,5,f\r\n";   // no such pattern: shown as a cross 5x5, so beaten
  ResultsPtr results(lumo_results_parse(reinterpret_cast<const uint8_t*>(file.data()),
                                        static_cast<int32_t>(file.size())));
  ASSERT_NE(results, nullptr);
  ASSERT_EQ(lumo_results_count(results.get()), 6);
  std::string best;
  for (int32_t i = 0; i < 6; ++i) best += lumo_results_best(results.get(), i) == 1 ? 'B' : '.';
  EXPECT_EQ(best, ".BBBB.");
  EXPECT_EQ(lumo_results_best(results.get(), 6), -1);
  EXPECT_EQ(lumo_results_best(nullptr, 0), -1);

  EXPECT_EQ(Text([](char* o, int32_t c) { return lumo_seconds_text(75, o, c); }), "00:01:15");
  EXPECT_EQ(Text([](char* o, int32_t c) { return lumo_seconds_text(3661, o, c); }), "01:01:01");
}

TEST(Binding, NullHandlesAnswerErrors) {
  EXPECT_EQ(lumo_start(nullptr), nullptr);
  EXPECT_EQ(lumo_state(nullptr), -1);
  EXPECT_EQ(lumo_lamps(nullptr), nullptr);
  EXPECT_EQ(lumo_results_count(nullptr), -1);
  lumo_game_destroy(nullptr);
  lumo_results_destroy(nullptr);
}

}  // namespace
