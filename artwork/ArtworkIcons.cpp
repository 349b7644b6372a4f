#include "artwork/ArtworkIcons.h"

#ifdef PULSORA_PNG_ICON_ENGINE

#include "artwork/Artwork.h"

#include <QIcon>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QPixmap>
#include <QtPlugin>

namespace {

// An icon made from PNG files. Qt's own icon engine keeps the pixmaps and picks among them; this
// one reads the files with readArtwork() and hands the pixmaps to it, one engine for the plain
// files and one for their high-density twins ("name@2x.png"), which QIcon::addFile() adds when
// the screens need them. Sizes are in device pixels.
class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(const QString& fileName)
    {
        addFile(fileName, {}, QIcon::Normal, QIcon::Off);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pick(rect.size() * ratio, ratio, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pick(size, 1.0, mode, state);
    }

    // Like Qt's engine, measures by the plain files: an icon asked for larger than it is keeps
    // its natural size, even where a twin would fill more pixels.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pick(size, 1.0, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_plain.availableSizes(mode, state) + m_dense.availableSizes(mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        m_plain.addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize&, QIcon::Mode mode,
                 QIcon::State state) override
    {
        QImage image = readArtwork(fileName);
        if (image.isNull())
            return;
        // The reader gives a twin's image its device pixel ratio.
        const qreal ratio = image.devicePixelRatio();
        image.setDevicePixelRatio(1.0);
        (ratio > 1.0 ? m_dense : m_plain).addPixmap(QPixmap::fromImage(image), mode, state);
    }

    bool isNull() override { return m_plain.isNull() && m_dense.isNull(); }
    QString key() const override { return QStringLiteral("ArtworkIconEngine"); }
    QIconEngine* clone() const override { return new ArtworkIconEngine(*this); }

    // QIcon asks for pixmaps for high-density screens here, with their device pixel ratio.
    void virtual_hook(int id, void* data) override
    {
        if (id != ScaledPixmapHook) {
            QIconEngine::virtual_hook(id, data);
            return;
        }
        auto& request = *static_cast<ScaledPixmapArgument*>(data);
        request.pixmap = pick(request.size, request.scale, request.mode, request.state);
    }

private:
    ArtworkIconEngine(const ArtworkIconEngine&) = default;

    // The twins serve high-density screens, the plain files the others; either stands in when
    // the other is missing.
    QPixmap pick(const QSize& size, qreal scale, QIcon::Mode mode, QIcon::State state) const
    {
        const bool dense = scale > 1.0 && !m_dense.isNull();
        const QPixmap first = (dense ? m_dense : m_plain).pixmap(size, 1.0, mode, state);
        return first.isNull() ? (dense ? m_plain : m_dense).pixmap(size, 1.0, mode, state) : first;
    }

    QIcon m_plain;
    QIcon m_dense;
};

} // namespace

// Registered as a static plugin for the "png" suffix, which QIcon::addFile() asks for before it
// falls back to its own engine. As with Qt's SVG icon engine, the first file of an icon reaches
// the engine without its mode and state, and is taken as the normal one.
class ArtworkIconEnginePlugin : public QIconEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "ArtworkIcons.json")

public:
    QIconEngine* create(const QString& fileName) override
    {
        return new ArtworkIconEngine(fileName);
    }
};

#include "ArtworkIcons.moc"

bool installArtworkIcons()
{
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_ArtworkIconEnginePlugin());
        return true;
    }();
    return installed;
}

#else

bool installArtworkIcons()
{
    return false;
}

#endif
