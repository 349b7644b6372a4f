#include "artwork/ArtworkIcons.h"

#ifdef PULSORA_PNG_ICON_ENGINE

#include "artwork/Artwork.h"

#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QPixmap>
#include <QtPlugin>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One file of an icon, decoded when a pixmap is first taken from it. Copies of an icon share it,
// so that the windows which all show the program's icon decode each size once.
struct Source {
    QString fileName;
    // In device pixels; empty until known.
    QSize size;
    // The decoded file, the only pixmap of an icon of Qt's own engine, which scales it, derives
    // the other modes from it and caches the results as it would among all the icon's pixmaps.
    QIcon decoded;
    bool unreadable = false;
};

// In 64 bits: a window icon asked for at a scale factor of 1000 is 48000 pixels wide, whose
// area alone exceeds an int; any two sides of a QSize fit.
qint64 area(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

// An icon made from PNG files. The files are read with readArtwork(), and only when a pixmap is
// first taken from them: at start, nothing but the window icon's sizes that the platform sends
// to the window manager is decoded, and those when the first window is created. The pick among
// the files follows Qt's own engine (up to Qt 6.7), in two sets: the plain files, and their
// high-density twins ("name@2x.png"), which QIcon::addFile() adds when the screens need them.
// Sizes are in device pixels.
class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(const QString& fileName)
    {
        addFile(fileName, {}, QIcon::Normal, QIcon::Off);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pick(devicePixels(rect.size(), ratio), ratio, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pick(size, 1.0, mode, state);
    }

    // Like Qt's engine, measures by the plain files: an icon asked for larger than it is keeps
    // its natural size, even where a twin would fill more pixels. Reads no pixels.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Entry* entry = bestMatch(hasSet(Set::Plain) ? Set::Plain : Set::Dense, size, mode, state);
        if (!entry)
            return {};
        QSize actual = entry->source->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        for (Set set : {Set::Plain, Set::Dense}) {
            for (Entry& entry : m_entries) {
                if (entry.set == set && entry.mode == mode && entry.state == state && known(entry))
                    sizes.append(entry.source->size);
            }
        }
        return sizes;
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        if (pixmap.isNull())
            return;
        auto source = std::make_shared<Source>();
        source->size = pixmap.size();
        source->decoded.addPixmap(pixmap, mode, state);
        add(Entry{std::move(source), Set::Plain, mode, state});
    }

    // The size given is taken as the file's own, in logical pixels for a twin, as QIcon::addFile()
    // passes the plain file's size on to its twin; without one, the file's header gives it when
    // it is first needed.
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override
    {
        // Like Qt's engine, an icon of missing files stays null.
        if (fileName.isEmpty() || !QFileInfo::exists(fileName))
            return;
        const int scale = twinScale(fileName);
        auto source = std::make_shared<Source>();
        // Read later, when first drawn: a relative name must not depend on the folder then.
        source->fileName = fileName.startsWith(QLatin1Char(':'))
                               ? fileName
                               : QFileInfo(fileName).absoluteFilePath();
        if (size.isValid())
            source->size = devicePixels(size, scale);
        add(Entry{std::move(source), scale > 1 ? Set::Dense : Set::Plain, mode, state});
    }

    bool isNull() override { return m_entries.empty(); }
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
    enum class Set { Plain, Dense };

    struct Entry {
        std::shared_ptr<Source> source;
        Set set;
        QIcon::Mode mode;
        QIcon::State state;
    };

    ArtworkIconEngine(const ArtworkIconEngine&) = default;

    // Replaces what is already there for the same mode and state: the same file (the plugin's
    // create() adds the icon's first file before QIcon::addFile() adds it again with its size),
    // or, for a pixmap, one of the same size, as Qt's engine does.
    void add(Entry entry)
    {
        const Source& added = *entry.source;
        for (Entry& other : m_entries) {
            const Source& there = *other.source;
            const bool same = added.fileName.isEmpty()
                                  ? there.fileName.isEmpty() && there.size == added.size
                                  : there.fileName == added.fileName;
            if (same && other.set == entry.set && other.mode == entry.mode &&
                other.state == entry.state) {
                other.source = std::move(entry.source);
                return;
            }
        }
        m_entries.push_back(std::move(entry));
    }

    // Reads the size from the file's header if it is not known yet; false for a file that
    // cannot be read, which Qt's engine leaves out.
    static bool known(const Entry& entry)
    {
        Source& source = *entry.source;
        if (source.size.isEmpty() && !source.unreadable) {
            source.size = readArtworkSize(source.fileName);
            source.unreadable = source.size.isEmpty();
        }
        return !source.unreadable;
    }

    static bool decode(const Entry& entry)
    {
        Source& source = *entry.source;
        if (source.decoded.isNull() && !source.unreadable) {
            QImage image = readArtwork(source.fileName);
            source.unreadable = image.isNull();
            if (!source.unreadable) {
                image.setDevicePixelRatio(1.0);
                source.size = image.size();
                source.decoded.addPixmap(QPixmap::fromImage(std::move(image)), entry.mode,
                                         entry.state);
            }
        }
        return !source.unreadable;
    }

    bool hasSet(Set set) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [set](const Entry& entry) { return entry.set == set; });
    }

    // Qt's engine: of the files for this mode and state, the smallest that covers the size, else
    // the largest; at equal sizes the one added last.
    Entry* tryMatch(Set set, const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        Entry* best = nullptr;
        const qint64 wanted = area(size);
        for (Entry& entry : m_entries) {
            if (entry.set != set || entry.mode != mode || entry.state != state || !known(entry))
                continue;
            if (!best) {
                best = &entry;
                continue;
            }
            const qint64 a = area(entry.source->size);
            const qint64 b = area(best->source->size);
            const qint64 chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
            if (chosen == a)
                best = &entry;
        }
        return best;
    }

    // Where no file has the mode and state asked for, Qt's engine looks at the others in this
    // order.
    Entry* bestMatch(Set set, const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        using M = QIcon::Mode;
        const QIcon::State other = state == QIcon::On ? QIcon::Off : QIcon::On;
        std::vector<std::pair<M, QIcon::State>> order{{mode, state}};
        if (mode == M::Disabled || mode == M::Selected) {
            const M opposite = mode == M::Disabled ? M::Selected : M::Disabled;
            order.insert(order.end(), {{M::Normal, state},
                                       {M::Active, state},
                                       {mode, other},
                                       {M::Normal, other},
                                       {M::Active, other},
                                       {opposite, state},
                                       {opposite, other}});
        } else {
            const M opposite = mode == M::Normal ? M::Active : M::Normal;
            order.insert(order.end(), {{opposite, state},
                                       {mode, other},
                                       {opposite, other},
                                       {M::Disabled, state},
                                       {M::Selected, state},
                                       {M::Disabled, other},
                                       {M::Selected, other}});
        }
        for (const auto& [tryMode, tryState] : order) {
            if (Entry* entry = tryMatch(set, size, tryMode, tryState))
                return entry;
        }
        return nullptr;
    }

    // The file Qt's engine would pick, decoded; a file that cannot be decoded is dropped and the
    // pick made again, as Qt's engine does.
    QPixmap pixmapFrom(Set set, const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        while (Entry* entry = bestMatch(set, size, mode, state)) {
            if (decode(*entry))
                return entry->source->decoded.pixmap(size, 1.0, mode, state);
            m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
        }
        return {};
    }

    // The twins serve high-density screens, the plain files the others; either stands in when
    // the other is missing.
    QPixmap pick(const QSize& size, qreal scale, QIcon::Mode mode, QIcon::State state)
    {
        const Set first = scale > 1.0 && hasSet(Set::Dense) ? Set::Dense : Set::Plain;
        QPixmap pixmap = pixmapFrom(first, size, mode, state);
        if (!pixmap.isNull())
            return pixmap;
        return pixmapFrom(first == Set::Dense ? Set::Plain : Set::Dense, size, mode, state);
    }

    std::vector<Entry> m_entries;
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
