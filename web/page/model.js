// The game model and the results reader, compiled to WebAssembly
// (lumo-core.mjs, lumo-core.wasm), behind the methods the page calls. This
// is the one file that knows the binding's C interface: its answer records,
// its text buffers and its numbers for states and commands.
import * as lumoCore from "./lumo-core.mjs";

const createLumoCore = lumoCore.default || lumoCore.createLumoCore;

// The binding's numbers for the commands the menu enables.
export const Command = Object.freeze({
  Start: 0, Press: 1, Tick: 2, Pause: 3, GiveUp: 4, KeepPlaying: 5, Surrender: 6, ShowAnswer: 7,
  SkipAnswer: 8, AnswerStep: 9, StopAnswer: 10, EndAnswer: 11, OpenFieldSize: 12, CloseFieldSize: 13,
  ChoosePattern: 14,
});

// The binding's numbers for the states.
export const StateKind = Object.freeze({ Waiting: 0, Playing: 1, Paused: 2, Setting: 3, Answering: 4 });

// The fields of a command's answer record (the binding's LumoChangeField).
const Change = Object.freeze({
  Taken: 0, State: 1, NewField: 2, Pressed: 3, PressHit: 4, PressX: 5, PressY: 6, ToggledCount: 7,
  ToggledFirst: 8, Clock: 17, Win: 18, WinSeconds: 19, WinClicks: 20, WinPattern: 21, WinCols: 22, WinRows: 23,
  Ints: 24,
});

const utf8 = new TextDecoder("utf-8");
const encoder = new TextEncoder();

export class LumoModel {
  constructor(core) {
    this.core = core;
    if (core._lumo_change_ints() !== Change.Ints) throw new Error("lumo-core: the answer record changed its layout");
    this.textCapacity = 4096;
    this.textBuffer = core._malloc(this.textCapacity);
    const seed = new Uint32Array(1);
    crypto.getRandomValues(seed);
    this.game = core._lumo_game_create(seed[0]);
    if (!this.game) throw new Error("lumo-core: no memory for a game");
    this.lastWin = null;
  }

  static async create() {
    return new LumoModel(await createLumoCore());
  }

  // ---- Texts across the boundary ----

  // A text getter's answer: called with (buffer, capacity), grown once when
  // the text needs more room.
  text(getter) {
    return utf8.decode(this.rawText(getter));
  }

  lastError() {
    const buffer = this.core._malloc(512);
    try {
      const n = this.core._lumo_game_error(this.game, buffer, 512);
      return utf8.decode(this.core.HEAPU8.subarray(buffer, buffer + Math.max(0, Math.min(n, 512))));
    } finally {
      this.core._free(buffer);
    }
  }

  // Bytes copied into the module for the length of `use`.
  withBytes(bytes, use) {
    const pointer = this.core._malloc(Math.max(1, bytes.length));
    if (!pointer) throw new Error("lumo-core: no memory for the bytes");
    try {
      this.core.HEAPU8.set(bytes, pointer);
      return use(pointer, bytes.length);
    } finally {
      this.core._free(pointer);
    }
  }

  // ---- Commands: each answers what changed ----

  change(pointer) {
    if (!pointer) throw new Error(`lumo-core: ${this.lastError()}`);
    const r = this.core.HEAP32.subarray(pointer >> 2, (pointer >> 2) + Change.Ints);
    const answer = { taken: r[Change.Taken] === 1 };
    if (!answer.taken) return answer;
    if (r[Change.State] >= 0) answer.state = r[Change.State];
    answer.newField = r[Change.NewField] === 1;
    if (r[Change.Pressed] === 1) {
      const count = r[Change.ToggledCount];
      answer.press = {
        cell: { x: r[Change.PressX], y: r[Change.PressY] },
        toggled: Array.from(r.subarray(Change.ToggledFirst, Change.ToggledFirst + count)),
      };
    }
    answer.clock = r[Change.Clock] === 1;
    if (r[Change.Win] === 1) {
      answer.win = {
        seconds: r[Change.WinSeconds], clicks: r[Change.WinClicks], pattern: r[Change.WinPattern],
        width: r[Change.WinCols], height: r[Change.WinRows],
      };
      this.lastWin = answer.win;
    }
    return answer;
  }

  beginRun(width, height, pattern) { return this.change(this.core._lumo_begin_run(this.game, width, height, pattern)); }
  start() { return this.change(this.core._lumo_start(this.game)); }
  press(x, y) { return this.change(this.core._lumo_press_cell(this.game, x, y)); }
  tick() { return this.change(this.core._lumo_tick(this.game)); }
  pause() { return this.change(this.core._lumo_pause(this.game)); }
  giveUp() { return this.change(this.core._lumo_give_up(this.game)); }
  keepPlaying() { return this.change(this.core._lumo_keep_playing(this.game)); }
  surrender() { return this.change(this.core._lumo_surrender(this.game)); }
  showAnswer() { return this.change(this.core._lumo_show_answer(this.game)); }
  skipAnswer() { return this.change(this.core._lumo_skip_answer(this.game)); }
  answerStep() { return this.change(this.core._lumo_answer_step(this.game)); }
  stopAnswer() { return this.change(this.core._lumo_stop_answer(this.game)); }
  endAnswer() { return this.change(this.core._lumo_end_answer(this.game)); }
  openFieldSize() { return this.change(this.core._lumo_open_field_size(this.game)); }
  closeFieldSize(size) {
    return this.change(size ? this.core._lumo_close_field_size(this.game, size.width, size.height)
      : this.core._lumo_cancel_field_size(this.game));
  }
  choosePattern(number) { return this.change(this.core._lumo_choose_pattern(this.game, number)); }

  // ---- What the game shows ----

  stateKind() { return this.core._lumo_state(this.game); }
  statusText() { return this.text((b, c) => this.core._lumo_state_status_text(this.stateKind(), b, c)); }
  allows(command) { return this.core._lumo_allows(this.game, command) === 1; }
  pausedByPlayer() { return this.core._lumo_paused_by_player(this.game) === 1; }
  clockRuns() { return this.core._lumo_clock_runs(this.game) === 1; }
  pattern() { return this.core._lumo_pattern(this.game); }
  clicks() { return this.core._lumo_clicks(this.game); }
  size() { return { width: this.core._lumo_cols(this.game), height: this.core._lumo_rows(this.game) }; }
  clockText() { return this.text((b, c) => this.core._lumo_clock_text(this.game, b, c)); }
  answerStopped() { return this.core._lumo_next_answer_cell(this.game) < 0 && !this.core._lumo_is_solved(this.game); }

  lamps() {
    const { width, height } = this.size();
    const pointer = this.core._lumo_lamps(this.game);
    return Array.from(this.core.HEAPU8.subarray(pointer, pointer + width * height), (v) => v === 1);
  }

  nextAnswerCell() {
    const index = this.core._lumo_next_answer_cell(this.game);
    if (index < 0) return null;
    const { width } = this.size();
    return { x: index % width, y: Math.floor(index / width) };
  }

  // ---- The tables ----

  patterns() {
    if (!this.patternRows) {
      this.patternRows = [];
      const count = this.core._lumo_pattern_count();
      for (let i = 0; i < count; i++) {
        const name = (kind) => this.text((b, c) => this.core._lumo_pattern_name(i, kind, b, c));
        this.patternRows.push({
          number: this.core._lumo_pattern_number(i), shortName: name(0), caption: name(1), helpSentence: name(2),
        });
      }
    }
    return this.patternRows;
  }

  patternName(number) { return this.text((b, c) => this.core._lumo_results_pattern_name(number, b, c)); }
  fieldSizeText(width, height) { return this.text((b, c) => this.core._lumo_results_size_text(width, height, b, c)); }
  version() {
    return this.core._lumo_version ? this.text((b, c) => this.core._lumo_version(b, c)) : "";
  }

  // ---- The results file ----

  // The results file's line for the last win, dated `date`, CR LF ended, as
  // the desktop appends it.
  winRow(date) {
    const w = this.lastWin;
    return this.formatRow(w.seconds, w.clicks, w.pattern, w.width, w.height, encoder.encode(date));
  }

  formatRow(seconds, clicks, pattern, width, height, dateBytes) {
    return this.withBytes(dateBytes, (date, length) => this.text((b, c) =>
      this.core._lumo_results_format_row(seconds, clicks, pattern, width, height, date, length, b, c)));
  }

  // Reads the bytes of a results file with the desktop's reader: its rows,
  // each as the line the desktop would write for it, and the number of lines
  // that held no row.
  readFile(bytes) {
    return this.withBytes(bytes, (pointer, length) => {
      const results = this.core._lumo_results_parse(pointer, length);
      if (!results) throw new Error("lumo-core: no memory for the results");
      try {
        const lines = [];
        const count = this.core._lumo_results_count(results);
        for (let i = 0; i < count; i++) {
          const row = this.core._lumo_results_row(results, i);
          const [seconds, clicks, pattern, width, height] = Array.from(this.core.HEAP32.subarray(row >> 2, (row >> 2) + 5));
          const date = this.rawText((b, c) => this.core._lumo_results_date(results, i, b, c));
          lines.push(this.formatRow(seconds, clicks, pattern, width, height, date));
        }
        return { lines, unreadable: this.core._lumo_results_unreadable(results) };
      } finally {
        this.core._lumo_results_destroy(results);
      }
    });
  }

  rawText(getter) {
    let n = getter(this.textBuffer, this.textCapacity);
    if (n > this.textCapacity) {
      this.core._free(this.textBuffer);
      this.textCapacity = n + 64;
      this.textBuffer = this.core._malloc(this.textCapacity);
      n = getter(this.textBuffer, this.textCapacity);
    }
    if (n < 0) throw new Error(`lumo-core: ${this.lastError()}`);
    return this.core.HEAPU8.slice(this.textBuffer, this.textBuffer + n);
  }

  // The rows of the stored lines for the results list, with the texts each
  // column shows and whether its time is the best of its pattern and size.
  readRows(lines) {
    const bytes = encoder.encode(lines.join(""));
    return this.withBytes(bytes, (pointer, length) => {
      const results = this.core._lumo_results_parse(pointer, length);
      if (!results) throw new Error("lumo-core: no memory for the results");
      try {
        const rows = [];
        const count = this.core._lumo_results_count(results);
        for (let i = 0; i < count; i++) {
          const row = this.core._lumo_results_row(results, i);
          const [seconds, clicks, pattern, width, height] = Array.from(this.core.HEAP32.subarray(row >> 2, (row >> 2) + 5));
          rows.push({
            seconds, clicks, pattern, width, height,
            date: this.text((b, c) => this.core._lumo_results_date(results, i, b, c)),
            clock: this.secondsText(seconds),
            patternName: this.patternName(pattern),
            fieldSize: this.fieldSizeText(width, height),
            best: this.core._lumo_results_best(results, i) === 1,
          });
        }
        return rows;
      } finally {
        this.core._lumo_results_destroy(results);
      }
    });
  }

  secondsText(seconds) {
    return this.text((b, c) => this.core._lumo_seconds_text(seconds, b, c));
  }

  // The results file of these lines: each is already CR LF ended, as the
  // row formatter made it.
  writeFile(lines) {
    return encoder.encode(lines.join(""));
  }

  compareDates(a, b) { return a < b ? -1 : a > b ? 1 : 0; }
}
