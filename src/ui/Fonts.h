// The fonts the windows are drawn with, chosen in one place so that every
// window falls back the same way on a machine without the Windows fonts.
//
// Each font names the one family the machine really has, found once. A
// family Qt does not know (say "MS PGothic" on Linux, where fontconfig only
// substitutes it) sends every text measured in it through a fontconfig
// fallback search, once per script in the text; a family that is there and
// has the glyphs is used as it is.
#pragma once

#include <QFont>

// Tahoma at 11 pixels (8 points at 96 dpi). Debian's fonts-wine ships a free
// Tahoma with the same metrics; without it, DejaVu Sans, whose glyphs are a
// little wider, and then whatever sans serif the machine has. Japanese text
// falls back to the machine's Japanese font, as Windows links one to Tahoma.
QFont TahomaFont();

// MS PGothic at `pixelSize` where the machine has it, else the IPA font that
// stands in for it. Both hold Latin and Japanese: no fallback is looked for.
QFont GothicFont(int pixelSize);
