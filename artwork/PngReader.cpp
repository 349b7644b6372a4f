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
#include <QStringList>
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

// Reads a PNG through Qt's reader of the same device, named the PNG format, which decodes it
// with Qt's PNG decoder; an image the build keeps as pixels (which carry no texts, as
// tools/artwork-pixels makes sure) comes from those instead, unless it is asked for scaled. The
// reader is made when first needed: Qt's image reader asks a new handler whether it can read
// while it holds a lock that making a reader takes too.
class PngReadHandler : public QImageIOHandler {
public:
    bool canRead() const override
    {
        if (m_given)
            return false;
        if (m_reader) {
            const QtPngReaderOnly alone;
            if (!m_reader->canRead())
                return false;
        } else if (!hasPngSignature(device())) {
            return false;
        }
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        if (m_given)
            return false;
        if (!m_scaledSize.isValid()) {
            if (QImage kept = readKeptPixels(resourceName()); !kept.isNull()) {
                *image = std::move(kept);
                // Read to its end, as the decoder leaves it.
                m_given = true;
                if (!device()->isSequential())
                    device()->seek(device()->size());
                return true;
            }
        }
        const QtPngReaderOnly alone;
        return reader().read(image);
    }

    bool supportsOption(ImageOption option) const override
    {
        return option == Size || option == ImageFormat || option == ScaledSize ||
               option == Description || option == Quality;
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
        case Description:
            return description();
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
    // The file's texts as a PNG handler gives them: "key: value" pairs, a blank line between.
    QString description() const
    {
        if (!keptPixelsSize(resourceName()).isEmpty())
            return {};
        QStringList texts;
        for (const QString& key : reader().textKeys())
            texts.append(key + QStringLiteral(": ") + reader().text(key));
        return texts.join(QStringLiteral("\n\n"));
    }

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
    // The kept pixels were handed out.
    bool m_given = false;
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
