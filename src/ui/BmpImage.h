// Reading the game's own bitmaps (uncompressed Windows BMP files in 8, 24 or
// 32 bits a pixel) without Qt's image readers: asking those which reader
// knows a file costs start-up more than the few small files themselves.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture in `bytes`, as RGB32. Throws std::runtime_error naming `name`
// for anything else: a short or damaged file, compression, another depth.
QImage ReadBmp(const QByteArray& bytes, const QString& name);

// The same for a file of the resources (":/res/..."); throws when it is missing.
QImage ReadBmpResource(const QString& path);
