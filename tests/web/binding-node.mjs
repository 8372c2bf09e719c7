// The module the page loads, loaded as the page loads it and called through
// its heap views: node --no-experimental-fetch binding-node.mjs DIR, where
// DIR holds lumo-core.mjs and lumo-core.wasm. Exits non-zero on a failure.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';

const dir = path.resolve(process.argv[2] ?? '.');
const script = path.join(dir, 'lumo-core.mjs');

// The page's Content Security Policy has no 'unsafe-eval'.
const source = fs.readFileSync(script, 'utf8');
assert.ok(!/\beval\s*\(/.test(source), 'the module calls eval');
assert.ok(!/new\s+Function\b/.test(source), 'the module builds a Function');

// Emscripten 3.1.6's ES module reaches node's modules through these.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = dir;
const { default: createLumoCore } = await import(script);
const M = await createLumoCore({ wasmBinary: fs.readFileSync(path.join(dir, 'lumo-core.wasm')) });

const scratch = M._malloc(1024);
const text = (n) => {
  assert.ok(n >= 0 && n <= 1024, `text answer ${n}`);
  return new TextDecoder().decode(M.HEAPU8.subarray(scratch, scratch + n));
};
const record = (r) => {
  assert.notEqual(r, 0);
  return Array.from(M.HEAP32.subarray(r >> 2, (r >> 2) + M._lumo_change_ints()));
};
const board = (p, cols, rows) => {
  const rowsText = [];
  for (let y = 0; y < rows; ++y)
    rowsText.push(Array.from(M.HEAPU8.subarray(p + y * cols, p + (y + 1) * cols), (b) => (b ? '#' : '.')).join(''));
  return rowsText.join('/');
};

// The desktop's puzzle for this seed (the core's pinned puzzle), 7 x 5, hollow square.
const g = M._lumo_game_create(20261217);
M._lumo_open_field_size(g);
assert.equal(record(M._lumo_close_field_size(g, 7, 5))[2], 1);
M._lumo_choose_pattern(g, 6);
const started = record(M._lumo_start(g));
assert.deepEqual(started.slice(0, 3), [1, 1, 1]);
assert.equal(board(M._lumo_lamps(g), 7, 5), '#..####/##..##./######./.#...##/.#.#...');
assert.equal(board(M._lumo_marks(g), 7, 5), '..#..../#....#./#..#.#./###..../.......');
assert.equal(text(M._lumo_clock_text(g, scratch, 1024)), '00:00:00#0');

// A press off the field is a click; a press on it reports its lamps.
const off = record(M._lumo_press_off_field(g));
assert.deepEqual([off[0], off[3], off[4], off[7], off[17]], [1, 1, 0, 0, 1]);
const hollow = record(M._lumo_press_cell(g, 0, 0));
assert.deepEqual(hollow.slice(4, 8), [1, 0, 0, 3]);
assert.deepEqual(new Set(hollow.slice(8, 11)), new Set([1, 7, 8]));
assert.equal(text(M._lumo_state_status_text(1, scratch, 1024)), '遊戯中');
assert.equal(text(M._lumo_pattern_name(5, 1, scratch, 1024)), '□字中抜き(&6)');
M._lumo_game_destroy(g);

// A desktop file in, a row out, byte for byte.
const file = new TextEncoder().encode('75,12,1,5,5,2026/12/16\r\nnot a row\r\n30,8,6,7,5,2027/1/3\r\n');
const bytes = M._malloc(file.length);
M.HEAPU8.set(file, bytes);
const results = M._lumo_results_parse(bytes, file.length);
M._free(bytes);
assert.equal(M._lumo_results_count(results), 2);
assert.equal(M._lumo_results_unreadable(results), 1);
const row = M._lumo_results_row(results, 1);
assert.deepEqual(Array.from(M.HEAP32.subarray(row >> 2, (row >> 2) + 5)), [30, 8, 6, 7, 5]);
assert.equal(text(M._lumo_results_date(results, 1, scratch, 1024)), '2027/1/3');
M._lumo_results_destroy(results);

const date = new TextEncoder().encode('Dec 16, 2026');
const datePtr = M._malloc(date.length);
M.HEAPU8.set(date, datePtr);
const n = M._lumo_results_format_row(75, 12, 1, 5, 5, datePtr, date.length, scratch, 1024);
assert.deepEqual(Array.from(M.HEAPU8.subarray(scratch, scratch + n)),
                 Array.from(new TextEncoder().encode('75,12,1,5,5,Dec 16\uFF0C 2026\r\n')));
M._free(datePtr);
M._free(scratch);
console.log('binding-node: all checks passed');
