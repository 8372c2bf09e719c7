// Keeps a menu opened by its Alt+letter key from closing on that same Alt.
//
// A desktop with a screen reader holds every key press until the reader has
// said it does not want it, and then hands it on (Qt's AT-SPI bridge does
// this), while the letter's menu shortcut is matched the moment the key goes
// down. So the Alt of Alt+G can arrive after the Game menu has opened, and a
// menu closes on an Alt press (the style's Alt key menu navigation): the
// menu flashed open and shut, and the focus went back to the field.
#pragma once

class QMenu;

// From now on `menu` ignores an Alt press that belongs to the Alt held when
// it opened: one that comes before that Alt has been let go. Any later Alt
// press closes it as before.
void GuardAgainstLateAlt(QMenu& menu);
