// The four lamp bitmaps, each drawn at 1x, 2x and 3x, and the choice of the
// one to paint for a screen's device pixel ratio.
#pragma once

#include <QImage>

// One of LUMO_OFF, LUMO_ON, LUMO_OFF_ANS, LUMO_ON_ANS at its own 36 by 36
// pixels; throws when it cannot be loaded.
const QImage& LoadLampImage(const char* name);

// Device pixels a cell spans at this device pixel ratio. Always a whole
// number, so that every cell starts on a device pixel; at least 1.
int CellDevicePixels(qreal devicePixelRatio);

// Which drawing (1, 2 or 3) a cell of `cellPixels` device pixels is made
// from: the exact one, otherwise the next larger one, which is scaled down.
// Above 3x the 3x drawing is scaled up.
int LampSourceScale(int cellPixels);

// The lamp `name` for a cell of `cellPixels` device pixels: that many pixels
// square, RGB32, with the device pixel ratio cellPixels / 36 so that it
// covers one cell of a canvas at that ratio. Throws like LoadLampImage.
const QImage& LampImage(const char* name, int cellPixels);
