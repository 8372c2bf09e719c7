// What a press pattern is: its shape and its names. The rows themselves are
// in Patterns.h, which only what lists or looks up patterns includes, so a
// new row does not rebuild everything that presses a lamp.
#pragma once

#include <cstdint>
#include <span>

// A cell relative to the pressed one: DX across, DY down.
struct TOffset {
  int32_t DX = 0;
  int32_t DY = 0;
};

struct TPattern {
  // The number the settings and results files store.
  int32_t Number;
  // What code and tests call it.
  const char* Key;
  // Whether a press toggles the pressed lamp itself.
  bool TogglesPressed;
  // The other lamps a press toggles; those off the field are left out.
  std::span<const TOffset> Neighbours;
  // Its names, in the game's own language (Japanese); each is translated in
  // the context named beside it. The short name is the results list's and the
  // status hint's ("Pattern"), the caption the menu's ("MainWindow"), the
  // sentence the help window's ("HelpWindow").
  const char* ShortName;
  const char* MenuCaption;
  const char* HelpSentence;
};

// The most lamps one press may toggle: the pressed lamp and the eight
// around it. Every row of the table stays within it.
inline constexpr int32_t MaxToggledLamps = 9;
