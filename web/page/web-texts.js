// The few texts only the page has (storage in the browser, import and
// export), Japanese first with their English, as the desktop's translations
// pair them.
const English = {
  "ブラウザーの保存領域がいっぱいのため、成績を保存できませんでした。成績はこのページを閉じるまで残ります。「これまでの成績」の「書き出し」で lumo.rnk として保存できます。":
    "The browser's storage is full, so your result could not be saved. It is kept until you close this page: use Export in Results to save it as lumo.rnk.",
  "ブラウザーが保存を許可しないため、成績を保存できませんでした。成績はこのページを閉じるまで残ります。「これまでの成績」の「書き出し」で lumo.rnk として保存できます。":
    "The browser does not allow this page to store data, so your result could not be saved. It is kept until you close this page: use Export in Results to save it as lumo.rnk.",
  "書き出し…": "Export…",
  "読み込み…": "Import…",
  "読み込み中…": "Importing…",
  "%1 件を読み込みました (%2 件は既にありました)。読めない行: %3 行。":
    "Imported %1 results (%2 were already here). Unreadable lines: %3.",
  "ファイルが大きすぎるため読み込みませんでした (2 MB まで)。成績は変わっていません。":
    "The file is too large to import (2 MB at most). Your results are unchanged.",
  "成績ファイルではないため読み込みませんでした (文字でないデータを含んでいます)。成績は変わっていません。":
    "This is not a results file (it holds data that is not text), so it was not imported. Your results are unchanged.",
  "ファイルを読み終えられませんでした。成績は変わっていません。":
    "The file could not be read. Your results are unchanged.",
  "成績はこのブラウザーの中に保存されます。「これまでの成績」の「書き出し」と「読み込み」で、デスクトップ版の lumo.rnk とやり取りできます。":
    "Your results are kept in this browser. Export and Import in Results exchange them with the desktop game's lumo.rnk.",
};

export class WebTexts {
  constructor(language) { this.language = language; }

  t(source, ...args) {
    const text = this.language === "ja" ? source : English[source] || source;
    return text.replace(/%(\d)/g, (all, d) => (Number(d) - 1 < args.length ? String(args[Number(d) - 1]) : all));
  }
}
