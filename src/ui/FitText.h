// Room for translated captions in the dialogs laid out by hand. The layouts
// were drawn for the Japanese texts; a language whose captions are longer
// widens the controls that need it, moves what stands to their right on the
// same row, and widens the dialog, so that no text is cut or overlapped.
#pragma once

class QWidget;

// Widens `dialog`'s hand-placed labels, buttons and group boxes whose text
// does not fit, as above; in Japanese, the language the layouts were drawn
// for, nothing changes. Returns whether the dialog's size changed.
bool GrowToFit(QWidget& dialog);
