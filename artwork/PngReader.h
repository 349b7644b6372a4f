#pragma once

// From this call on, a PNG file that Qt's image reader is left to recognise itself (as Qt's own
// icon engine leaves it, from Qt 6.8 on) is read by Qt's PNG decoder straight away. Left alone,
// the reader first asks every installed image-format plugin whether it can read the file, which
// loads them all, the SVG one with its library among them. The decoder, and so every pixel, is
// the same; an image the build keeps as pixels is read from those, as readArtwork() reads it.
// Call it before the first image is read. False where the program's icon engine reads
// the PNG icons itself (before Qt 6.8, see cmake/QtVersions.cmake).
bool installPngReader();

// While one lives on a thread, PNG files read there are left to Qt's image reader alone: for a
// comparison with what it reads without the plugin.
class QtPngReaderOnly {
public:
    QtPngReaderOnly();
    ~QtPngReaderOnly();
    QtPngReaderOnly(const QtPngReaderOnly&) = delete;
    QtPngReaderOnly& operator=(const QtPngReaderOnly&) = delete;

private:
    bool m_wasAlone;
};
