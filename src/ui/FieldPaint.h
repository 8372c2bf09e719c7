// Drawing the field of lamps into the field image, and the blink that shows
// the next cell of the answer before the replay presses it.
#pragma once

#include <QIcon>
#include <QImage>
#include <functional>

#include "LampImages.h"
#include "Point.h"

class Field;
class TFieldImage;

// Redraws every cell from the lamps of `field`, clears the rest to the brush,
// and shows it. The lamps are the drawing for the image's device pixel ratio.
// The image keeps `field` as the one it shows.
void PaintField(TFieldImage& image, const Field& field);

// Blinks `cell` of `field` three times (six 250 ms frames, highlighted first,
// ending on its normal image), as the answer replay does before it presses
// it. `stop`, when given, is asked after every frame and ends the blink early.
void BlinkAnswerCell(TFieldImage& image, const Field& field, TPoint cell, const std::function<bool()>& stop = {});

// The lamp icon of the application, 16 and 32 pixels.
QIcon ApplicationIcon();
