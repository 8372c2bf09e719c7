// The fonts the windows are drawn with, chosen in one place so that every
// window falls back the same way on a machine without the Windows fonts.
#pragma once

#include <QFont>

// Tahoma at 11 pixels (8 points at 96 dpi). Debian's fonts-wine ships a free
// Tahoma with the same metrics; without it, DejaVu Sans, whose glyphs are a
// little wider, and then whatever sans serif the machine has.
QFont TahomaFont();
