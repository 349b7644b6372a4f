#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

// An image kept as its decoded pixels, so that reading it costs a copy and no decoder: the
// build stores one beside each image the program reads at start (see resources/), and the
// program reads it in place of the file it was made from. It holds what the image reader gives
// for that file (format, pixels, colour table, and the resolution where the file gives one), in
// the byte order of the machine that made it; a file made on another, or damaged, is refused,
// and the original is read.

// Whether the file the image was read from gave its resolution. Where it gave none (an XBM), the
// image reader gives the screen's, and so does reading the pixel file.
enum class Resolution { Given, LeftToTheScreen };

// The pixels of an image, as a file; empty for an image they cannot hold (a null image, or one
// with a colour space or texts).
QByteArray pixelFile(const QImage& image, Resolution resolution = Resolution::Given);

// The image a pixel file holds, or a null image when the data is not one.
QImage fromPixelFile(QByteArrayView data);

// The size of the image a pixel file holds; empty when the data is not one.
QSize pixelFileSize(QByteArrayView data);
