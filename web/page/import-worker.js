// Reads a results file off the page's thread, through the game's own reader
// compiled to WebAssembly. A file that is not text is refused whole, so that
// nothing of it reaches the history.
import { LumoModel } from "./model.js";

// Bytes no results file holds: NUL and the control characters other than
// tab, line feed and carriage return.
function looksBinary(bytes) {
  for (let i = 0; i < bytes.length; i++) {
    const b = bytes[i];
    if (b < 0x20 && b !== 0x09 && b !== 0x0a && b !== 0x0d) return true;
    if (b === 0x7f) return true;
  }
  return false;
}

const modelReady = LumoModel.create();

self.onmessage = async (e) => {
  try {
    const bytes = new Uint8Array(e.data);
    if (looksBinary(bytes)) {
      self.postMessage({ refused: "成績ファイルではないため読み込みませんでした (文字でないデータを含んでいます)。成績は変わっていません。" });
      return;
    }
    const model = await modelReady;
    const { lines, unreadable } = model.readFile(bytes);
    self.postMessage({ lines, unreadable });
  } catch (error) {
    self.postMessage({ refused: "ファイルを読み終えられませんでした。成績は変わっていません。" });
  }
};
