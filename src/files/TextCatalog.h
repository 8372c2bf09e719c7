// The file layer's player-visible texts, translatable without Qt: each text
// is marked with QT_TRANSLATE_NOOP (so Qt's tools find it) and looked up
// through Tr, which the windows point at their translator. Without one, Tr
// gives the Japanese text unchanged.
#pragma once

#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

using TTranslateFn = std::string (*)(const char* context, const char* sourceText);

// Sets the translator Tr uses; nullptr restores the identity.
void SetTextTranslator(TTranslateFn fn);

// The text in the player's language: the translator's answer, or
// `sourceText` itself when no translator is set.
std::string Tr(const char* context, const char* sourceText);

// `text` with %1 .. %9 replaced by args[0] .. args[8], in one pass: what an
// argument brings in is never substituted again. A %N without its argument
// and a % before anything else stay as they are.
std::string Substitute(const std::string& text, const std::vector<std::string>& args);
