#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The program's images are read with the format their file name gives. Left to itself, Qt's
// image reader asks every installed image-format plugin whether it can read a file, which loads
// them all (SVG with its library, JPEG, GIF, ICO...) the first time any image is read.
//
// An image of the resources that the build keeps as pixels too (PixelFile.h, under its name and
// PixelsSuffix) is read from those, with no decoder: the same image, at a copy's cost.

inline constexpr const char* PixelsSuffix = ".pixels";

// The image in the file, scaled to scaledSize unless that is empty; a null image when the file
// cannot be read.
QImage readArtwork(const QString& path, const QSize& scaledSize = {});

// The size of the image in the file, read from its header without decoding the pixels; an empty
// size when the file cannot be read.
QSize readArtworkSize(const QString& path);

// The image the build keeps as pixels for this resource, or a null image where it keeps none:
// no decoder is asked.
QImage readKeptPixels(const QString& path);

// The size of the image kept as pixels for this resource; an empty size where none is kept.
QSize keptPixelsSize(const QString& path);

// 2 for "name@2x.png" and the like, 1 for a plain file: the rule by which the image reader gives
// an image its device pixel ratio.
int twinScale(const QString& fileName);

// The largest side devicePixels() gives, 16 million pixels: far beyond any screen, and beyond
// what an image of that size could be allocated for.
inline constexpr int LargestDeviceSide = 1 << 24;

// A size in logical pixels as device pixels at a ratio, rounded. Each side is brought within
// LargestDeviceSide either way, so that no scale factor overflows it, and the area of any size it
// gives fits 64 bits. A ratio that is not a finite number above 0 counts as 1.
QSize devicePixels(const QSize& logical, qreal ratio);
