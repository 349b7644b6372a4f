#include "artwork/PixelFile.h"

#include <QColorSpace>
#include <QPixelFormat>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr std::array<char, 4> Magic{'P', 'X', 'L', '1'};
constexpr std::uint32_t ByteOrder = 0x01020304;
// Larger than any artwork of the program: a header that says more is not one of its files.
constexpr int LargestSide = 4096;
constexpr std::uint32_t LargestColourTable = 256;

struct Header {
    std::array<char, 4> magic;
    std::uint32_t byteOrder;
    std::uint32_t format;
    std::int32_t width;
    std::int32_t height;
    std::int32_t bytesPerLine;
    // Both 0 where the file the image was read from gave none.
    std::int32_t dotsPerMeterX;
    std::int32_t dotsPerMeterY;
    std::uint32_t colourCount;
};

// Only the formats that index a colour table have one.
bool indexed(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

// A row's length as QImage lays it out: whole 32-bit words.
qsizetype rowBytes(int width, QImage::Format format)
{
    const qsizetype bits = qsizetype(width) * QImage::toPixelFormat(format).bitsPerPixel();
    return (bits + 31) / 32 * 4;
}

qsizetype colourBytes(const Header& header)
{
    return qsizetype(header.colourCount) * qsizetype(sizeof(QRgb));
}

// The header of a whole pixel file, checked against what the file holds before any image is
// made, so that a header cannot ask for more than the file has.
std::optional<Header> validHeader(QByteArrayView data)
{
    Header header{};
    if (static_cast<std::size_t>(data.size()) < sizeof header)
        return std::nullopt;
    std::memcpy(&header, data.data(), sizeof header);
    const bool known =
        header.magic == Magic && header.byteOrder == ByteOrder &&
        header.format > QImage::Format_Invalid && header.format < QImage::NImageFormats &&
        header.width > 0 && header.width <= LargestSide && header.height > 0 &&
        header.height <= LargestSide && header.dotsPerMeterX >= 0 && header.dotsPerMeterY >= 0 &&
        (header.dotsPerMeterX == 0) == (header.dotsPerMeterY == 0) &&
        header.colourCount <= LargestColourTable;
    if (!known)
        return std::nullopt;
    const auto format = static_cast<QImage::Format>(header.format);
    const qsizetype pixelBytes = rowBytes(header.width, format) * header.height;
    if (header.bytesPerLine != rowBytes(header.width, format) ||
        indexed(format) != (header.colourCount > 0) ||
        data.size() != qsizetype(sizeof header) + colourBytes(header) + pixelBytes)
        return std::nullopt;
    return header;
}

} // namespace

QByteArray pixelFile(const QImage& image, Resolution resolution)
{
    const QList<QRgb> colours = image.colorTable();
    if (image.isNull() || image.width() > LargestSide || image.height() > LargestSide ||
        image.colorSpace().isValid() || !image.textKeys().isEmpty() ||
        indexed(image.format()) != !colours.isEmpty())
        return {};
    const bool given = resolution == Resolution::Given;
    const Header header{Magic,
                        ByteOrder,
                        static_cast<std::uint32_t>(image.format()),
                        image.width(),
                        image.height(),
                        static_cast<std::int32_t>(image.bytesPerLine()),
                        given ? image.dotsPerMeterX() : 0,
                        given ? image.dotsPerMeterY() : 0,
                        static_cast<std::uint32_t>(colours.size())};
    QByteArray file(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(reinterpret_cast<const char*>(colours.constData()),
                static_cast<qsizetype>(colours.size() * sizeof(QRgb)));
    file.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return file;
}

QImage fromPixelFile(QByteArrayView data)
{
    const std::optional<Header> header = validHeader(data);
    if (!header)
        return {};
    QImage image(header->width, header->height, static_cast<QImage::Format>(header->format));
    if (image.isNull() || image.bytesPerLine() != header->bytesPerLine)
        return {};
    const char* colours = data.data() + sizeof(Header);
    if (header->colourCount > 0) {
        QList<QRgb> table(header->colourCount);
        std::memcpy(table.data(), colours, colourBytes(*header));
        image.setColorTable(table);
    }
    std::memcpy(image.bits(), colours + colourBytes(*header), image.sizeInBytes());
    // Left at the new image's own where the file gave none, as the image reader leaves it.
    if (header->dotsPerMeterX > 0)
        image.setDotsPerMeterX(header->dotsPerMeterX);
    if (header->dotsPerMeterY > 0)
        image.setDotsPerMeterY(header->dotsPerMeterY);
    return image;
}

QSize pixelFileSize(QByteArrayView data)
{
    const std::optional<Header> header = validHeader(data);
    return header ? QSize(header->width, header->height) : QSize();
}
