// Start-up as seen from outside the process: the moment a window's first
// frame, every widget of it painted, has gone to the screen. The game and the
// bare window the start-up benchmark compares it with share this, so both
// are measured to the same point.
#pragma once

class QWidget;

// Once `window` has drawn its first frame: with LUMO_REPORT_STARTUP set,
// prints "LUMO_FIRST_PAINT <microseconds since the epoch>" to the error
// output; with LUMO_EXIT_AFTER_FIRST_PAINT set, ends the process there and
// then, before anything else queued runs (no file is saved). Without either
// variable it does nothing. `window` is a top-level widget not yet shown.
void WatchFirstFrame(QWidget& window);
