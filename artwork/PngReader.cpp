#include "artwork/PngReader.h"

namespace {

// Set while the plugin's handler asks Qt's reader, so that the plugin does not answer for the
// PNG again, and by QtPngReaderOnly.
thread_local bool qtReaderAlone = false;

} // namespace

QtPngReaderOnly::QtPngReaderOnly()
    : m_wasAlone(qtReaderAlone)
{
    qtReaderAlone = true;
}

QtPngReaderOnly::~QtPngReaderOnly()
{
    qtReaderAlone = m_wasAlone;
}

#ifdef PULSORA_PNG_READER_PLUGIN

#include "artwork/Artwork.h"

#include <QFile>
#include <QIODevice>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QVariant>
#include <QtPlugin>
#include <optional>
#include <utility>

namespace {

bool hasPngSignature(QIODevice* device)
{
    static constexpr char Signature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    return device &&
           device->peek(sizeof Signature) == QByteArray::fromRawData(Signature, sizeof Signature);
}

// Hands every call on to Qt's reader of the same device, named the PNG format, which reads it
// with Qt's PNG decoder. The reader is made when first asked: Qt's image reader asks a handler
// whether it can read while it holds the lock under which a reader is made.
class PngReadHandler : public QImageIOHandler {
public:
    bool canRead() const override
    {
        if (!hasPngSignature(device()))
            return false;
        setFormat("png");
        return true;
    }

    // What the build keeps as pixels is read from them, unless it is asked for at another size.
    bool read(QImage* image) override
    {
        if (!m_scaledSize.isValid()) {
            if (QImage kept = readKeptPixels(resourceName()); !kept.isNull()) {
                *image = std::move(kept);
                return true;
            }
        }
        const QtPngReaderOnly alone;
        return reader().read(image);
    }

    bool supportsOption(ImageOption option) const override
    {
        return option == Size || option == ImageFormat || option == ScaledSize || option == Gamma ||
               option == Quality;
    }

    QVariant option(ImageOption option) const override
    {
        const QtPngReaderOnly alone;
        switch (option) {
        case Size:
            if (const QSize kept = keptPixelsSize(resourceName()); !kept.isEmpty())
                return kept;
            return reader().size();
        case ImageFormat:
            return static_cast<int>(reader().imageFormat());
        case ScaledSize:
            return reader().scaledSize();
        case Quality:
            return reader().quality();
        default:
            return {};
        }
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        const QtPngReaderOnly alone;
        switch (option) {
        case ScaledSize:
            m_scaledSize = value.toSize();
            reader().setScaledSize(m_scaledSize);
            break;
        case Quality:
            reader().setQuality(value.toInt());
            break;
        default:
            break;
        }
    }

private:
    QString resourceName() const
    {
        const auto* file = qobject_cast<const QFile*>(device());
        return file ? file->fileName() : QString();
    }

    QImageReader& reader() const
    {
        if (!m_reader) {
            m_reader.emplace(device(), QByteArrayLiteral("png"));
            m_reader->setAutoDetectImageFormat(false);
        }
        return *m_reader;
    }

    mutable std::optional<QImageReader> m_reader;
    QSize m_scaledSize;
};

} // namespace

// Registered as a static plugin for the "png" suffix, which the image reader asks for first,
// before it asks every plugin. It reads only: a PNG is written by Qt's own writer.
class PngReaderPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngReader.json")

public:
    Capabilities capabilities(QIODevice* /*device*/, const QByteArray& format) const override
    {
        if (qtReaderAlone || format != "png")
            return {};
        return CanRead;
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new PngReadHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "PngReader.moc"

bool installPngReader()
{
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_PngReaderPlugin());
        return true;
    }();
    return installed;
}

#else

bool installPngReader()
{
    return false;
}

#endif
