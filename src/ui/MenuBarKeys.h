// F10, or Alt pressed and let go alone, reaches the menu bar, as on Windows,
// where the game was first played: the first menu opens, the arrows move
// along the bar and through the menu, and Escape goes back to the window.
// Qt does so only where the style asks for it (its Windows style does, the
// others do not) and never for F10.
#pragma once

class QMenuBar;

// From now on F10 and a lone Alt in `bar`'s window reach `bar`.
void ReachMenuBarByKeys(QMenuBar& bar);
