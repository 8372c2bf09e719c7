// The short name of a press pattern as the player's language writes it: the
// results list and the status bar's hint show it.
#pragma once

#include <QString>
#include <cstdint>

// The results store's own short name (Results::PatternName) in the language
// installed; in Japanese it is that name unchanged. A type the pattern table
// does not have reads as the first, as the store's name does.
QString PatternShownName(int32_t pattern);
// The pattern in words, as a screen reader says it: the menu's caption in
// the language installed, without its accelerator ("十字" for "十字(&1)").
QString PatternSpokenName(int32_t pattern);
