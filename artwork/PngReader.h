#pragma once

// From this call on, Qt's image reader reads a PNG file through a plugin of ours, which it asks
// for the "png" suffix before it asks every other plugin. Qt's own icon engine (from Qt 6.8 on)
// leaves the reader to recognise each file, and the reader would first ask every installed
// image-format plugin whether it can read it, which loads them all, the SVG one with its library
// among them. The pixels are Qt's PNG decoder's, or, for an image the build keeps as pixels, those
// pixels, as readArtwork() reads them. Call it before the first image is read. False where the
// program's icon engine reads the PNG icons itself (before Qt 6.8, see cmake/QtVersions.cmake).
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
