// Finding text that a player of another language could not read.
#pragma once

#include <QString>

// The Japanese characters of `text` (kana, kanji, Japanese punctuation and
// full-width forms) in their order; empty when there are none.
inline QString JapaneseIn(const QString& text) {
  QString found;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      found += c;
  }
  return found;
}

// The characters of `text` that could only be left-over Japanese in a text
// of `language`: Chinese shares the ideographs and the full-width
// punctuation, so only kana give Japanese away there.
inline QString JapaneseLeftIn(const QString& text, const QString& language) {
  if (!language.startsWith(QLatin1String("zh"))) return JapaneseIn(text);
  QString found;
  for (const QChar c : text)
    if (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) found += c;
  return found;
}
