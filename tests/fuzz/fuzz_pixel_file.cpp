// Reads the fuzzer's bytes as a pixel file and holds the reader to what it promises: it refuses
// what is not one of its files without reading past the bytes or making an image larger than
// they hold, and gives no size for it; what it accepts is the image the header describes, and
// kept again, with its resolution or without, it gives back the same bytes, one for one.

#include "artwork/PixelFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage image = fromPixelFile(bytes);
    if (image.isNull()) {
        if (!pixelFileSize(bytes).isEmpty())
            fail("a size for a file that is refused");
        return 0;
    }
    if (pixelFileSize(bytes) != image.size())
        fail("the header's size is not the image's");
    if (image.sizeInBytes() > bytes.size())
        fail("an image larger than the file");
    if (pixelFile(image) != bytes && pixelFile(image, Resolution::LeftToTheScreen) != bytes)
        fail("the image kept again is another file");
    return 0;
}
