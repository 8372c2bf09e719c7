/*
 * Lets a caller drive the game and read stored results through flat lumo_* functions that pass
 * plain integers, byte buffers and handles. A caller creates or parses a handle, hands it to the
 * calls that follow and destroys it last. Game commands go through Command, which runs the engine
 * and has ChangeInts flatten its answer into an array inside the handle; lamp and mark bytes take
 * a similar path through CellBytes. Pointers returned this way belong to the handle, and a later
 * call of the same kind overwrites what they show. Text goes into the caller's own buffer through
 * WriteText.
 */
#include "LumoCore.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BestTimes.h"
#include "Game.h"
#include "GameStates.h"
#include "Patterns.h"
#include "Results.h"
#include "TextHelpers.h"

// ChangeInts copies the toggled lamps without counting slots, so it relies on this comparison at
// build time.
static_assert(MaxToggledLamps <= LUMO_MAX_TOGGLED, "the change record has too few slots for the toggled lamps");
// States and commands cross the interface as bare integers and are cast straight to TState and
// TCommand. Only the counts are compared here, so a reordered enumeration has to be matched in the
// header by hand.
static_assert(CommandCount == 15 && StateCount == 5, "the numbers in LumoCore.h name every command and state");

// One game together with the buffers its answers are handed out in. Because the handle owns them,
// returned pointers outlive the call that made them, but not lumo_game_destroy.
struct LumoGame {
  explicit LumoGame(uint32_t seed) : game(TRandomSource(seed)) {}
  Game game;
  // Rewritten by the next command that succeeds, so a caller copies what it wants to keep.
  std::array<int32_t, LUMO_CHANGE_INTS> change{};
  // Shared by lumo_lamps and lumo_marks: asking for the marks replaces the lamps returned before,
  // and a resize may move the block.
  std::vector<uint8_t> cells;
  // The message of the last command that failed, for lumo_game_error.
  std::string error;
};

// Results read once by lumo_results_parse, with the answers derived from them.
struct LumoResults {
  Results store;
  int32_t unreadable = 0;
  // The one buffer behind lumo_results_row; asking for another row overwrites it.
  std::array<int32_t, 5> row{};
  // Worked out at the first question: the store does not change once read.
  std::optional<TBestTimes> best;
};

namespace {

// The text convention of LumoCore.h: the bytes when they fit, their number always.
int32_t WriteText(std::string_view text, char* out, int32_t capacity) {
  // The length is returned as int32_t, so a text beyond that range cannot be reported and gives
  // -2, apart from the -1 that callers use for a bad handle or index.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return -2;
  const auto length = static_cast<int32_t>(text.size());
  // Copied whole or not at all, and without a terminating zero. A 5-byte text with capacity 4
  // leaves the buffer untouched and returns 5, so the caller can come back with room for 5; a null
  // buffer just asks for the length.
  if (out && length <= capacity) std::memcpy(out, text.data(), text.size());
  return length;
}

// Flattens a change into the handle's record. Defaults go in first and the optional parts over
// them, so nothing of the previous command shows through.
const int32_t* ChangeInts(LumoGame& g, const TChange& c) {
  auto& r = g.change;
  r.fill(0);
  r[LUMO_TAKEN] = c.Taken ? 1 : 0;
  // -1 means the change names no state; 0 is itself a valid state number.
  r[LUMO_STATE] = c.State ? static_cast<int32_t>(*c.State) : -1;
  r[LUMO_NEW_FIELD] = c.NewField ? 1 : 0;
  r[LUMO_PRESS_X] = -1;
  r[LUMO_PRESS_Y] = -1;
  // Slots a press does not use stay -1. The fill stops just before LUMO_CLOCK, so the toggled
  // slots must directly precede that index in the record.
  std::fill(r.begin() + LUMO_TOGGLED_FIRST, r.begin() + LUMO_CLOCK, -1);
  if (c.Press) {
    // This flag tells a press from none. Coordinates of -1 cannot, since lumo_press_off_field
    // sends that same pair as its cell.
    r[LUMO_PRESSED] = 1;
    r[LUMO_PRESS_HIT] = c.Press->Hit() ? 1 : 0;
    r[LUMO_PRESS_X] = c.Press->Cell.X;
    r[LUMO_PRESS_Y] = c.Press->Cell.Y;
    r[LUMO_TOGGLED_COUNT] = c.Press->ToggledCount;
    const auto toggled = c.Press->Toggled();
    std::copy(toggled.begin(), toggled.end(), r.begin() + LUMO_TOGGLED_FIRST);
  }
  r[LUMO_CLOCK] = c.Clock ? 1 : 0;
  if (c.Win) {
    // Without a win the fields below keep the 0 from the fill, so this flag is to be read before
    // them.
    r[LUMO_WIN] = 1;
    r[LUMO_WIN_SECONDS] = c.Win->Seconds;
    r[LUMO_WIN_CLICKS] = c.Win->Clicks;
    r[LUMO_WIN_PATTERN] = c.Win->Pattern;
    r[LUMO_WIN_COLS] = c.Win->Size.X;
    r[LUMO_WIN_ROWS] = c.Win->Size.Y;
  }
  return r.data();
}

// Runs a command of the game: its answer record, or null with the error kept
// when the game threw (a count past its range, memory).
template <typename F>
const int32_t* Command(LumoGame* game, F&& command) {
  // With no handle there is nowhere to keep a message, so this null comes without an error text.
  if (!game) return nullptr;
  try {
    // The engine runs first and the record is written from its answer. Success does not clear an
    // older error, so the message means something only right after a null.
    return ChangeInts(*game, command(game->game));
  } catch (const std::exception& e) {
    game->error = e.what();
  } catch (...) {
    // Catches what is not a std::exception and so has no what() to keep.
    game->error = "unknown error";
  }
  return nullptr;
}

// Copies the cells into the handle's buffer in their own order, one byte each, 0 or 1. A failed
// allocation is reported as in Command: null, with the message kept in the handle.
const uint8_t* CellBytes(LumoGame* game, const TCells& cells) {
  if (!game) return nullptr;
  try {
    game->cells.resize(static_cast<std::size_t>(cells.Length()));
    for (int32_t i = 0; i < cells.Length(); ++i) game->cells[static_cast<std::size_t>(i)] = cells[i] ? 1 : 0;
    return game->cells.data();
  } catch (const std::exception& e) {
    game->error = e.what();
    return nullptr;
  }
}

// The index is a position in Patterns, not the pattern's number; lumo_pattern_number turns the one
// into the other.
const TPattern* PatternAt(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= Patterns.size()) return nullptr;
  return &Patterns[static_cast<std::size_t>(index)];
}

// These two range checks come before the casts to the enumerations; a number outside them must not
// reach RowOf or Allows.
bool ValidState(int32_t state) { return state >= 0 && static_cast<std::size_t>(state) < StateCount; }
bool ValidCommand(int32_t command) { return command >= 0 && static_cast<std::size_t>(command) < CommandCount; }

}  // namespace

int32_t lumo_change_ints() { return LUMO_CHANGE_INTS; }
int32_t lumo_max_toggled() { return LUMO_MAX_TOGGLED; }
int32_t lumo_min_side() { return MinFieldSide; }
int32_t lumo_max_side() { return MaxFieldSide; }
int32_t lumo_game_error(const LumoGame* game, char* out, int32_t capacity) {
  return game ? WriteText(game->error, out, capacity) : -1;
}

LumoGame* lumo_game_create(uint32_t seed) {
  try {
    // Ownership passes to the caller, who gives it back through lumo_game_destroy.
    return std::make_unique<LumoGame>(seed).release();
  } catch (const std::exception&) {
    return nullptr;  // memory ran out
  }
}

// The temporary owner deletes the game as it goes out of scope; null is allowed. Records and cell
// bytes obtained from this game are gone afterwards.
void lumo_game_destroy(LumoGame* game) { std::unique_ptr<LumoGame> owned(game); }

const int32_t* lumo_begin_run(LumoGame* game, int32_t cols, int32_t rows, int32_t pattern) {
  return Command(game, [&](Game& g) { return g.BeginRun({cols, rows}, pattern); });
}
const int32_t* lumo_start(LumoGame* game) {
  return Command(game, [](Game& g) { return g.Start(); });
}
const int32_t* lumo_press_cell(LumoGame* game, int32_t x, int32_t y) {
  return Command(game, [&](Game& g) { return g.PressCell({x, y}); });
}
const int32_t* lumo_press_off_field(LumoGame* game) { return lumo_press_cell(game, -1, -1); }
const int32_t* lumo_tick(LumoGame* game) {
  return Command(game, [](Game& g) { return g.Tick(); });
}
const int32_t* lumo_pause(LumoGame* game) {
  return Command(game, [](Game& g) { return g.Pause(); });
}
const int32_t* lumo_give_up(LumoGame* game) {
  return Command(game, [](Game& g) { return g.GiveUp(); });
}
const int32_t* lumo_keep_playing(LumoGame* game) {
  return Command(game, [](Game& g) { return g.KeepPlaying(); });
}
const int32_t* lumo_surrender(LumoGame* game) {
  return Command(game, [](Game& g) { return g.Surrender(); });
}
const int32_t* lumo_show_answer(LumoGame* game) {
  return Command(game, [](Game& g) { return g.ShowAnswer(); });
}
const int32_t* lumo_skip_answer(LumoGame* game) {
  return Command(game, [](Game& g) { return g.SkipAnswer(); });
}
const int32_t* lumo_answer_step(LumoGame* game) {
  return Command(game, [](Game& g) { return g.AnswerStep(); });
}
const int32_t* lumo_stop_answer(LumoGame* game) {
  return Command(game, [](Game& g) { return g.StopAnswer(); });
}
const int32_t* lumo_end_answer(LumoGame* game) {
  return Command(game, [](Game& g) { return g.EndAnswer(); });
}
const int32_t* lumo_open_field_size(LumoGame* game) {
  return Command(game, [](Game& g) { return g.OpenFieldSize(); });
}
const int32_t* lumo_close_field_size(LumoGame* game, int32_t cols, int32_t rows) {
  return Command(game, [&](Game& g) { return g.CloseFieldSize(TPoint{cols, rows}); });
}
const int32_t* lumo_cancel_field_size(LumoGame* game) {
  // The same engine call as lumo_close_field_size, with an empty optional in place of a size to
  // say that none was chosen.
  return Command(game, [](Game& g) { return g.CloseFieldSize(std::nullopt); });
}
const int32_t* lumo_choose_pattern(LumoGame* game, int32_t number) {
  return Command(game, [&](Game& g) { return g.ChoosePattern(number); });
}
const int32_t* lumo_win_with(LumoGame* game, int32_t seconds, int32_t clicks) {
  return Command(game, [&](Game& g) { return g.WinWith(seconds, clicks); });
}

int32_t lumo_state(const LumoGame* game) { return game ? static_cast<int32_t>(game->game.State()) : -1; }
int32_t lumo_cols(const LumoGame* game) { return game ? game->game.Size().X : -1; }
int32_t lumo_rows(const LumoGame* game) { return game ? game->game.Size().Y : -1; }
int32_t lumo_pattern(const LumoGame* game) { return game ? game->game.Pattern().Number : -1; }
int32_t lumo_seconds(const LumoGame* game) { return game ? game->game.Seconds() : -1; }
int32_t lumo_clicks(const LumoGame* game) { return game ? game->game.Clicks() : -1; }
int32_t lumo_clock_runs(const LumoGame* game) { return game && game->game.ClockRuns() ? 1 : 0; }
int32_t lumo_paused_by_player(const LumoGame* game) { return game && game->game.PausedByPlayer() ? 1 : 0; }
int32_t lumo_is_solved(const LumoGame* game) { return game && game->game.Board().IsSolved() ? 1 : 0; }
// An unknown command or a null game counts as not allowed, whereas lumo_state_allows answers -1
// for numbers out of range.
int32_t lumo_allows(const LumoGame* game, int32_t command) {
  return game && ValidCommand(command) && game->game.Allows(static_cast<TCommand>(command)) ? 1 : 0;
}
const uint8_t* lumo_lamps(LumoGame* game) { return game ? CellBytes(game, game->game.Board().Lamps()) : nullptr; }
const uint8_t* lumo_marks(LumoGame* game) { return game ? CellBytes(game, game->game.Board().Answer()) : nullptr; }
int32_t lumo_clock_text(const LumoGame* game, char* out, int32_t capacity) {
  return game ? WriteText(game->game.ClockText(), out, capacity) : -1;
}
int32_t lumo_next_answer_cell(const LumoGame* game) {
  if (!game) return -1;
  const auto cell = game->game.NextAnswerCell();
  // Row by row from the top left: on a field 5 columns wide, X = 3 and Y = 2 give 2 * 5 + 3 = 13.
  // No next cell gives -1, the same as no game.
  return cell ? cell->Y * game->game.Size().X + cell->X : -1;
}

int32_t lumo_pattern_count() { return static_cast<int32_t>(Patterns.size()); }
int32_t lumo_pattern_number(int32_t index) {
  const TPattern* p = PatternAt(index);
  return p ? p->Number : -1;
}
int32_t lumo_pattern_toggles_pressed(int32_t index) {
  const TPattern* p = PatternAt(index);
  return p ? (p->TogglesPressed ? 1 : 0) : -1;
}
int32_t lumo_pattern_offsets(int32_t index, int32_t* out, int32_t capacity) {
  const TPattern* p = PatternAt(index);
  if (!p) return -1;
  int32_t written = 0;
  for (const TOffset& o : p->Neighbours) {
    // Capacity counts integers while the result counts pairs. With capacity 5 the pairs at 0..1
    // and 2..3 are written and a third is only counted, so a full read needs twice the returned
    // number.
    if (out && 2 * written + 2 <= capacity) {
      out[2 * written] = o.DX;
      out[2 * written + 1] = o.DY;
    }
    ++written;
  }
  return written;
}
int32_t lumo_pattern_key(int32_t index, char* out, int32_t capacity) {
  const TPattern* p = PatternAt(index);
  return p ? WriteText(p->Key, out, capacity) : -1;
}
int32_t lumo_pattern_name(int32_t index, int32_t kind, char* out, int32_t capacity) {
  const TPattern* p = PatternAt(index);
  if (!p) return -1;
  switch (kind) {
    case 0: return WriteText(p->ShortName, out, capacity);
    case 1: return WriteText(p->MenuCaption, out, capacity);
    case 2: return WriteText(p->HelpSentence, out, capacity);
    default: return -1;
  }
}
int32_t lumo_state_count() { return static_cast<int32_t>(StateCount); }
int32_t lumo_state_status_text(int32_t state, char* out, int32_t capacity) {
  return ValidState(state) ? WriteText(RowOf(static_cast<TState>(state)).StatusText, out, capacity) : -1;
}
int32_t lumo_state_clock_runs(int32_t state) {
  return ValidState(state) ? (RowOf(static_cast<TState>(state)).ClockRuns ? 1 : 0) : -1;
}
int32_t lumo_command_count() { return static_cast<int32_t>(CommandCount); }
// Asks about a state by its number, without a game at hand.
int32_t lumo_state_allows(int32_t state, int32_t command) {
  if (!ValidState(state) || !ValidCommand(command)) return -1;
  return Allows(static_cast<TState>(state), static_cast<TCommand>(command)) ? 1 : 0;
}

LumoResults* lumo_results_parse(const uint8_t* bytes, int32_t length) {
  // Null bytes are accepted only for an empty text.
  if (length < 0 || (!bytes && length > 0)) return nullptr;
  try {
    auto results = std::make_unique<LumoResults>();
    const std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    results->store.LoadFromText(text);
    // The reader passes by what is no row; to say so, count the lines that
    // held text, cut as it cuts them (its byte-order mark is no text).
    const std::size_t bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int32_t lines = 0;
    ForEachLine(std::string_view(text).substr(bom), [&](std::string_view line) {
      if (!line.empty()) ++lines;
    });
    // Four lines with text and three rows in the store give 1; empty lines count on neither side.
    results->unreadable = lines - results->store.Count();
    // Released only once everything is filled in; a throw before this frees the half-built
    // results.
    return results.release();
  } catch (const std::exception&) {
    return nullptr;  // memory ran out
  }
}

void lumo_results_destroy(LumoResults* results) { std::unique_ptr<LumoResults> owned(results); }
int32_t lumo_results_count(const LumoResults* results) { return results ? results->store.Count() : -1; }
int32_t lumo_results_unreadable(const LumoResults* results) { return results ? results->unreadable : -1; }

const int32_t* lumo_results_row(LumoResults* results, int32_t index) {
  if (!results || index < 0 || index >= results->store.Count()) return nullptr;
  const ResultRow& r = results->store.RowAt(index);
  // The order is fixed for the caller: seconds, clicks, pattern, columns, rows.
  results->row = {r.Seconds, r.Clicks, r.Pattern, r.Size.X, r.Size.Y};
  return results->row.data();
}

int32_t lumo_results_date(const LumoResults* results, int32_t index, char* out, int32_t capacity) {
  if (!results || index < 0 || index >= results->store.Count()) return -1;
  return WriteText(results->store.RowAt(index).Date, out, capacity);
}

int32_t lumo_results_format_row(int32_t seconds, int32_t clicks, int32_t pattern, int32_t cols, int32_t rows,
                                const char* date, int32_t dateLength, char* out, int32_t capacity) {
  if (dateLength < 0 || (!date && dateLength > 0)) return -1;
  try {
    std::string text;
    // Keeps plain commas out of the date field. Each one grows from one byte to three, so "a,b"
    // goes in as 3 bytes and comes out as 5.
    for (const char c : std::string_view(date ? date : "", static_cast<std::size_t>(dateLength))) {
      if (c == ',')
        text += "\xEF\xBC\x8C";  // U+FF0C FULLWIDTH COMMA
      else
        text += c;
    }
    return WriteText(Results::LineOf(Results::MakeRow(seconds, clicks, pattern, {cols, rows}, text)), out, capacity);
  } catch (const std::exception&) {
    return -2;  // memory ran out
  }
}

int32_t lumo_results_pattern_name(int32_t pattern, char* out, int32_t capacity) {
  return WriteText(Results::PatternName(pattern), out, capacity);
}

int32_t lumo_results_size_text(int32_t cols, int32_t rows, char* out, int32_t capacity) {
  return WriteText(Results::FieldSizeText({cols, rows}), out, capacity);
}

int32_t lumo_seconds_text(int32_t seconds, char* out, int32_t capacity) {
  return WriteText(SecondsToClock(seconds), out, capacity);
}

int32_t lumo_results_best(LumoResults* results, int32_t index) {
  if (!results || index < 0 || index >= results->store.Count()) return -1;
  try {
    // If building the table throws, best stays empty and the next question tries again.
    if (!results->best) results->best.emplace(results->store);
    return results->best->IsBest(results->store.RowAt(index)) ? 1 : 0;
  } catch (const std::exception&) {
    return -1;
  }
}
