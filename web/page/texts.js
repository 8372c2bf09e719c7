// The player's language and the texts in it. The Japanese source texts are
// the keys; i18n/en.json, made from the desktop game's translations at build
// time, holds the English for each, so a text lives in one place.

// Japanese for a browser whose first language is Japanese, English otherwise.
export function chooseLanguage(languages = navigator.languages) {
  const first = (languages && languages[0]) || navigator.language || "en";
  return first.toLowerCase().startsWith("ja") ? "ja" : "en";
}

export class Texts {
  constructor(language, catalog) {
    this.language = language;
    this.catalog = catalog || {};
  }

  static async load(language) {
    if (language === "ja") return new Texts("ja", {});
    const response = await fetch("i18n/en.json");
    if (!response.ok) throw new Error(`i18n/en.json: ${response.status}`);
    return new Texts(language, await response.json());
  }

  // The text for `source` in `context`, with %1, %2... and %n filled in.
  // A text the catalog lacks shows in its source form.
  t(context, source, ...args) {
    return fill(this.lookup(context, source, args), args);
  }

  // The count fills %n; plural forms in the catalog are [one, other].
  n(context, source, count, ...args) {
    let text = this.lookup(context, source);
    if (Array.isArray(text)) text = count === 1 || text.length === 1 ? text[0] : text[text.length - 1];
    return fill(text, args).replace(/%n/g, String(count));
  }

  lookup(context, source) {
    if (this.language === "ja") return source;
    const table = this.catalog[context];
    const found = table && table[source];
    if (found === undefined || found === null || found === "") return source;
    return found;
  }
}

function fill(text, args) {
  if (Array.isArray(text)) text = text[text.length - 1];
  return text.replace(/%(\d)/g, (all, digit) => {
    const i = Number(digit) - 1;
    return i < args.length ? String(args[i]) : all;
  });
}

// A menu caption without its access-key mark: "ゲーム(&G)" reads "ゲーム",
// "&Game" reads "Game"; the key comes back separately.
export function splitCaption(caption) {
  const paren = caption.match(/^(.*)\(&(.)\)(.*)$/);
  if (paren) return { text: paren[1] + paren[3], key: paren[2].toLowerCase() };
  const at = caption.indexOf("&");
  if (at >= 0 && at + 1 < caption.length)
    return { text: caption.slice(0, at) + caption.slice(at + 1), key: caption[at + 1].toLowerCase() };
  return { text: caption, key: "" };
}
