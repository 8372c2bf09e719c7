// Drawing the field of lamps into the field image, and the blink that shows
// the next cell of the answer before the replay presses it.
#pragma once

#include <QIcon>
#include <QImage>
#include <functional>

#include "LampImages.h"
#include "Point.h"

class TFieldImage;

// Redraws every cell from Lamps, clears the rest to the brush, and shows it.
// The lamps are the drawing for the image's device pixel ratio.
void PaintField(TFieldImage& image);

// Blinks the first cell marked in Answer three times (six 250 ms frames,
// highlighted first, ending on its normal image). Returns whether a cell was
// marked; P is its top-left pixel, or (-36, -36) when none was. Changes
// neither Lamps nor Answer.
// `stop`, when given, is asked after every frame and ends the blink early.
bool BlinkNextAnswer(TFieldImage& image, TPoint& P, const std::function<bool()>& stop = {});

// The lamp icon of the application, 16 and 32 pixels.
QIcon ApplicationIcon();
