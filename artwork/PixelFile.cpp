#include "artwork/PixelFile.h"

#include <QColorSpace>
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
    std::int32_t dotsPerMeterX;
    std::int32_t dotsPerMeterY;
    std::uint32_t colourCount;
};

std::optional<Header> headerOf(QByteArrayView data)
{
    Header header{};
    if (static_cast<std::size_t>(data.size()) < sizeof header)
        return std::nullopt;
    std::memcpy(&header, data.data(), sizeof header);
    const bool known =
        header.magic == Magic && header.byteOrder == ByteOrder &&
        header.format > QImage::Format_Invalid && header.format < QImage::NImageFormats &&
        header.width > 0 && header.width <= LargestSide && header.height > 0 &&
        header.height <= LargestSide && header.bytesPerLine > 0 && header.dotsPerMeterX > 0 &&
        header.dotsPerMeterY > 0 && header.colourCount <= LargestColourTable;
    if (!known)
        return std::nullopt;
    return header;
}

// Only the formats that index a colour table have one.
bool indexed(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

} // namespace

QByteArray pixelFile(const QImage& image)
{
    if (image.isNull() || image.width() > LargestSide || image.height() > LargestSide ||
        image.colorSpace().isValid() || !image.textKeys().isEmpty())
        return {};
    const QList<QRgb> colours = image.colorTable();
    if (indexed(image.format()) != !colours.isEmpty())
        return {};
    const Header header{Magic,
                        ByteOrder,
                        static_cast<std::uint32_t>(image.format()),
                        image.width(),
                        image.height(),
                        static_cast<std::int32_t>(image.bytesPerLine()),
                        image.dotsPerMeterX(),
                        image.dotsPerMeterY(),
                        static_cast<std::uint32_t>(colours.size())};
    QByteArray file(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(reinterpret_cast<const char*>(colours.constData()),
                static_cast<qsizetype>(colours.size() * sizeof(QRgb)));
    file.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return file;
}

QImage fromPixelFile(QByteArrayView data)
{
    const std::optional<Header> header = headerOf(data);
    if (!header)
        return {};
    const auto format = static_cast<QImage::Format>(header->format);
    const auto colourBytes =
        static_cast<qsizetype>(header->colourCount) * static_cast<qsizetype>(sizeof(QRgb));
    const auto pixelBytes = static_cast<qsizetype>(header->bytesPerLine) * header->height;
    // Checked before the image is made, so that a header cannot ask for more than the file holds.
    if (indexed(format) != (header->colourCount > 0) ||
        data.size() != static_cast<qsizetype>(sizeof(Header)) + colourBytes + pixelBytes)
        return {};
    QImage image(header->width, header->height, format);
    if (image.isNull() || image.bytesPerLine() != header->bytesPerLine ||
        image.sizeInBytes() != pixelBytes)
        return {};
    const char* colours = data.data() + sizeof(Header);
    if (header->colourCount > 0) {
        QList<QRgb> table(header->colourCount);
        std::memcpy(table.data(), colours, colourBytes);
        image.setColorTable(table);
    }
    std::memcpy(image.bits(), colours + colourBytes, image.sizeInBytes());
    image.setDotsPerMeterX(header->dotsPerMeterX);
    image.setDotsPerMeterY(header->dotsPerMeterY);
    return image;
}

QSize pixelFileSize(QByteArrayView data)
{
    const std::optional<Header> header = headerOf(data);
    return header ? QSize(header->width, header->height) : QSize();
}
