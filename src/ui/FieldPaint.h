// Drawing the field of lamps into the field image, and the blink that shows
// the next cell of the answer before the replay presses it.
#pragma once

#include <QIcon>
#include <QImage>
#include <functional>

#include "Point.h"

class TFieldImage;

// One of LUMO_OFF, LUMO_ON, LUMO_OFF_ANS, LUMO_ON_ANS; throws when it cannot
// be loaded.
const QImage& LoadLampImage(const char* name);

// Redraws every cell from Lamps, clears the rest to the brush, and shows it.
void PaintField(TFieldImage& image);

// Blinks the first cell marked in Answer three times (six 250 ms frames,
// highlighted first, ending on its normal image). Returns whether a cell was
// marked; P is its top-left pixel, or (-36, -36) when none was. Changes
// neither Lamps nor Answer.
// `stop`, when given, is asked after every frame and ends the blink early.
bool BlinkNextAnswer(TFieldImage& image, TPoint& P, const std::function<bool()>& stop = {});

// The lamp icon of the application, 16 and 32 pixels.
QIcon ApplicationIcon();
