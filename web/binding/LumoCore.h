// The game and the results reader as a plain C interface, for the web page:
// the page runs this compiled to WebAssembly and calls `Module._lumo_*`.
// Everything crosses as integers, pointers into the module's memory and
// UTF-8 bytes; nothing of the rules is written again on the other side.
//
// Conventions (web/binding/README.md says the same for the page):
// - A command answers a pointer to a record of LUMO_CHANGE_INTS int32 values
//   (the LumoChangeField layout below), owned by the game and valid until
//   the game's next command; read it as HEAP32[(pointer >> 2) + field].
//   Null when the command failed with an error (see lumo_game_error).
// - A text getter writes the text's UTF-8 bytes, without a NUL, to `out` when
//   they fit in `capacity` and answers their number either way; an answer
//   above `capacity` means nothing was written and a larger buffer is needed.
//   A negative answer is an error: -1 a bad index, handle or argument, -2
//   memory ran out.
// - Cells are (x across, y down) from the top-left; lamp index = y * cols + x.
// - States: 0 waiting, 1 playing, 2 paused, 3 setting, 4 answering.
// - Commands (for lumo_allows): 0 start, 1 press, 2 tick, 3 pause, 4 give up,
//   5 keep playing, 6 surrender, 7 show answer, 8 skip answer, 9 answer step,
//   10 stop answer, 11 end answer, 12 open field size, 13 close field size,
//   14 choose pattern.
#pragma once

#include <cstdint>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#define LUMO_API extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define LUMO_API extern "C"
#endif

struct LumoGame;
struct LumoResults;

// The fields of a command's answer record.
enum LumoChangeField : int32_t {
  LUMO_TAKEN = 0,           // 1: the state took the command; 0: nothing changed
  LUMO_STATE = 1,           // the state now shows (0..4), or -1: the status stays
  LUMO_NEW_FIELD = 2,       // 1: repaint the whole field (maybe of a new size)
  LUMO_PRESSED = 3,         // 1: a press happened (fields 4..16 hold it)
  LUMO_PRESS_HIT = 4,       // 1: it hit a cell; 0: it lay off the field
  LUMO_PRESS_X = 5,         // the pressed cell, -1 when off the field
  LUMO_PRESS_Y = 6,         //
  LUMO_TOGGLED_COUNT = 7,   // 0..LUMO_MAX_TOGGLED lamps toggled
  LUMO_TOGGLED_FIRST = 8,   // their indices, the pressed lamp first when it
                            // toggles; unused slots are -1
  LUMO_CLOCK = 17,          // 1: the clock or the clicks changed
  LUMO_WIN = 18,            // 1: the game was won (fields 19..23 hold it)
  LUMO_WIN_SECONDS = 19,
  LUMO_WIN_CLICKS = 20,
  LUMO_WIN_PATTERN = 21,    // the pattern's number (1..6)
  LUMO_WIN_COLS = 22,
  LUMO_WIN_ROWS = 23,
  LUMO_CHANGE_INTS = 24,
};
inline constexpr int32_t LUMO_MAX_TOGGLED = LUMO_CLOCK - LUMO_TOGGLED_FIRST;

// --- The layout and the limits, so that the page can check what it assumes.
LUMO_API int32_t lumo_change_ints();       // LUMO_CHANGE_INTS
LUMO_API int32_t lumo_max_toggled();       // LUMO_MAX_TOGGLED (9)
LUMO_API int32_t lumo_min_side();          // 3
LUMO_API int32_t lumo_max_side();          // 20

// --- A game.
// A waiting game on a dark 5 x 5 field, pattern 1, whose random source starts
// at `seed` (the same seed and the same commands make the same puzzles as on
// the desktop). Null when memory ran out. Free it with lumo_game_destroy.
LUMO_API LumoGame* lumo_game_create(uint32_t seed);
LUMO_API void lumo_game_destroy(LumoGame* game);
// The message of the last command that answered null (a count past its
// range, memory run out); empty when none has.
LUMO_API int32_t lumo_game_error(const LumoGame* game, char* out, int32_t capacity);

// The settings a run starts with: a side outside 3..20 goes to the nearer
// limit, an unknown pattern becomes pattern 1; a dark field, the state
// waiting. Like the desktop, it mixes the clock into the random source.
LUMO_API const int32_t* lumo_begin_run(LumoGame* game, int32_t cols, int32_t rows, int32_t pattern);
LUMO_API const int32_t* lumo_start(LumoGame* game);
// A press on cell (x, y). A cell off the field (a press beside the lamps,
// e.g. -1, -1) is still a click while playing but toggles nothing.
LUMO_API const int32_t* lumo_press_cell(LumoGame* game, int32_t x, int32_t y);
LUMO_API const int32_t* lumo_press_off_field(LumoGame* game);
// A tenth of a second of the clock; the page's timer sends it every 100 ms
// while lumo_clock_runs.
LUMO_API const int32_t* lumo_tick(LumoGame* game);
// Pause, or resume a pause.
LUMO_API const int32_t* lumo_pause(LumoGame* game);
// Give up: lumo_give_up asks (the clock stops); the page shows its question
// and answers with lumo_keep_playing or lumo_surrender; after surrender it
// offers the replay and answers with lumo_show_answer or lumo_skip_answer.
LUMO_API const int32_t* lumo_give_up(LumoGame* game);
LUMO_API const int32_t* lumo_keep_playing(LumoGame* game);
LUMO_API const int32_t* lumo_surrender(LumoGame* game);
LUMO_API const int32_t* lumo_show_answer(LumoGame* game);
LUMO_API const int32_t* lumo_skip_answer(LumoGame* game);
// The replay: while lumo_next_answer_cell is not -1, the page's timer sends
// lumo_answer_step; then lumo_end_answer. lumo_stop_answer ends it early (the
// next lumo_next_answer_cell is -1).
LUMO_API const int32_t* lumo_answer_step(LumoGame* game);
LUMO_API const int32_t* lumo_stop_answer(LumoGame* game);
LUMO_API const int32_t* lumo_end_answer(LumoGame* game);
// The field size dialog: open, then close with a new size (sides brought
// within 3..20; a new dark field) or cancel (the field stays).
LUMO_API const int32_t* lumo_open_field_size(LumoGame* game);
LUMO_API const int32_t* lumo_close_field_size(LumoGame* game, int32_t cols, int32_t rows);
LUMO_API const int32_t* lumo_cancel_field_size(LumoGame* game);
// Another pattern by its number; an unknown number changes nothing.
LUMO_API const int32_t* lumo_choose_pattern(LumoGame* game, int32_t number);
// A win with this time and count from any state, by the same steps as a win
// on the field: for the page's tests, as the desktop's test hook.
LUMO_API const int32_t* lumo_win_with(LumoGame* game, int32_t seconds, int32_t clicks);

// --- What the game shows now.
LUMO_API int32_t lumo_state(const LumoGame* game);
LUMO_API int32_t lumo_cols(const LumoGame* game);
LUMO_API int32_t lumo_rows(const LumoGame* game);
LUMO_API int32_t lumo_pattern(const LumoGame* game);  // its number
LUMO_API int32_t lumo_seconds(const LumoGame* game);
LUMO_API int32_t lumo_clicks(const LumoGame* game);
LUMO_API int32_t lumo_clock_runs(const LumoGame* game);
// 1 while the player's pause holds (the pause item reads "resume").
LUMO_API int32_t lumo_paused_by_player(const LumoGame* game);
LUMO_API int32_t lumo_is_solved(const LumoGame* game);
// 1 when the state takes `command` now (0..14, above): the enabled items.
LUMO_API int32_t lumo_allows(const LumoGame* game, int32_t command);
// The lamps (1 lit) and the answer marks (1 marked), one byte per cell in
// index order, cols * rows bytes; the pointer is the game's and valid until
// its next call of the same getter or command.
LUMO_API const uint8_t* lumo_lamps(LumoGame* game);
LUMO_API const uint8_t* lumo_marks(LumoGame* game);
// The clock and clicks as the status bar shows them, "00:01:15#12"; empty
// before the first game.
LUMO_API int32_t lumo_clock_text(const LumoGame* game, char* out, int32_t capacity);
// The index of the cell the replay presses next, or -1 when it is over.
LUMO_API int32_t lumo_next_answer_cell(const LumoGame* game);

// --- The tables.
LUMO_API int32_t lumo_pattern_count();
// Of the pattern at `index` (0..count-1, in menu order); -1 for a bad index.
LUMO_API int32_t lumo_pattern_number(int32_t index);
LUMO_API int32_t lumo_pattern_toggles_pressed(int32_t index);
// Its neighbours as (dx, dy) pairs into `out` (2 ints each, at most
// `capacity` ints); answers the number of pairs.
LUMO_API int32_t lumo_pattern_offsets(int32_t index, int32_t* out, int32_t capacity);
LUMO_API int32_t lumo_pattern_key(int32_t index, char* out, int32_t capacity);
// Its Japanese names, the translations' sources: kind 0 the short name
// (results list, tooltip; context "Pattern"), 1 the menu caption with its
// "(&1)" accelerator (context "MainWindow"), 2 the help sentence (context
// "HelpWindow").
LUMO_API int32_t lumo_pattern_name(int32_t index, int32_t kind, char* out, int32_t capacity);
LUMO_API int32_t lumo_state_count();
// The status text of a state (0..4), Japanese (context "MainWindow").
LUMO_API int32_t lumo_state_status_text(int32_t state, char* out, int32_t capacity);
LUMO_API int32_t lumo_state_clock_runs(int32_t state);
LUMO_API int32_t lumo_command_count();
// Whether `state` takes `command` at all; lumo_allows asks the game's state.
LUMO_API int32_t lumo_state_allows(int32_t state, int32_t command);

// --- The results file (lumo.rnk).
// Reads the bytes of a results file with the desktop game's reader. Null
// when memory ran out or length < 0. Free it with lumo_results_destroy.
LUMO_API LumoResults* lumo_results_parse(const uint8_t* bytes, int32_t length);
LUMO_API void lumo_results_destroy(LumoResults* results);
LUMO_API int32_t lumo_results_count(const LumoResults* results);
// Lines that held text but no row (the reader passes them by); blank lines
// are not counted.
LUMO_API int32_t lumo_results_unreadable(const LumoResults* results);
// Row `index` as 5 ints: seconds, clicks, pattern, cols, rows. A field that
// is not a number reads as the desktop reads it (2147483647 for the time and
// the clicks, 0 for the pattern, 3 for a side). The pointer is the store's,
// valid until its next call; null for a bad index.
LUMO_API const int32_t* lumo_results_row(LumoResults* results, int32_t index);
// Its date, the bytes the file holds.
LUMO_API int32_t lumo_results_date(const LumoResults* results, int32_t index, char* out, int32_t capacity);
// The line the desktop appends to its results file for a win, CR LF ended.
// `date` is the win's date as the player's locale writes it; a comma in it
// becomes a full-width one, as on the desktop, so that it cannot split the row.
LUMO_API int32_t lumo_results_format_row(int32_t seconds, int32_t clicks, int32_t pattern, int32_t cols,
                                         int32_t rows, const char* date, int32_t dateLength, char* out,
                                         int32_t capacity);
// The results list's texts: the pattern's short name (an unknown number
// reads as the first) and the size as "%2u x %2u".
LUMO_API int32_t lumo_results_pattern_name(int32_t pattern, char* out, int32_t capacity);
LUMO_API int32_t lumo_results_size_text(int32_t cols, int32_t rows, char* out, int32_t capacity);
// A time as the results list shows it, the desktop's "00:01:15".
LUMO_API int32_t lumo_seconds_text(int32_t seconds, char* out, int32_t capacity);
// 1 when row `index` has the best time of its pattern and field size (every
// row of a tie has), grouped as the desktop's list groups them; 0 when not;
// -1 for a bad index or when memory ran out.
LUMO_API int32_t lumo_results_best(LumoResults* results, int32_t index);
