#include "shell/DeclaredLayout.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QSet>
#include <QWidget>
#include <fontconfig/fontconfig.h>

namespace {

// "MS Sans Serif" is a bitmap face that Linux desktops lack; fontconfig would pick a far wider
// face that overflows the fixed-size labels. Liberation Sans one pixel smaller has the glyph
// widths of its 11-pixel cell. (Arial needs nothing: fontconfig maps it to Liberation Sans,
// which has its metrics.)
struct ClassicFace {
    QLatin1String family;
    QLatin1String substitute;
    int pixelsLess;
};
constexpr ClassicFace ClassicFaces[] = {
    {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans"), 1},
};

// The families the layouts name, drawn by the face that the desktop's font configuration (the
// user's own rules included) puts in their place. The first is the face of the whole program.
constexpr QLatin1String DeclaredFamilies[] = {QLatin1String("Arial")};

// The kinds of control a desktop's theme may give a font of their own, as Qt names them.
constexpr const char* ThemedKinds[] = {"QMenu",
                                       "QMenuBar",
                                       "QMenuItem",
                                       "QMessageBox",
                                       "QLabel",
                                       "QTipLabel",
                                       "QStatusBar",
                                       "QMdiSubWindowTitleBar",
                                       "QDockWidgetTitle",
                                       "QPushButton",
                                       "QCheckBox",
                                       "QRadioButton",
                                       "QToolButton",
                                       "QAbstractItemView",
                                       "QListView",
                                       "QHeaderView",
                                       "QListBox",
                                       "QComboMenuItem",
                                       "QComboLineEdit",
                                       "QSmallFont",
                                       "QMiniFont"};

// Each family the layouts name, with the face that draws it, written as fontconfig writes it:
// Qt's font cache tells families apart by their spelling.
QHash<QString, QString>& resolvedFaces()
{
    static QHash<QString, QString> faces;
    return faces;
}

// The family of the face fontconfig picks for the family, or an empty string where it has none.
// Qt would find the same face, but only after a miss in its own list of installed families and a
// sorted list of every fallback, for each family and style it is asked for.
QString faceOf(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString face;
    FcChar8* matched = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        face = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match)
        FcPatternDestroy(match);
    return face;
}

void applyPixelFont(QWidget* widget)
{
    int pixelSize = widget->property("fontPixelSize").toInt();
    if (pixelSize <= 0)
        return;
    QFont font = widget->font();
    for (const ClassicFace& face : ClassicFaces) {
        if (font.family() == face.family) {
            font.setFamily(face.substitute);
            pixelSize -= face.pixelsLess;
        }
    }
    // The face's own name, so that Qt finds it in its list at once.
    if (const auto face = resolvedFaces().constFind(font.family()); face != resolvedFaces().cend())
        font.setFamily(*face);
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

// Applies each pixel font the moment the layout declares it, which is right after the widget's
// own font (Designer writes dynamic properties last): the controls created after it are then
// built in the face and size they draw with. An edit box lays its text out as it is created, and
// would otherwise load a face for the family the layout names at the default size, which
// nothing draws.
class PixelFontsAsDeclared : public QObject {
public:
    PixelFontsAsDeclared() { QCoreApplication::instance()->installEventFilter(this); }

    bool applied(QWidget* widget) const { return m_applied.contains(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType() &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixelSize") {
            applyPixelFont(static_cast<QWidget*>(watched));
            m_applied.insert(watched);
        }
        return false;
    }

private:
    QSet<QObject*> m_applied;
};

void applyFirstShowSettings(QWidget* widget)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return;
    if (label->property("autoSize").toBool())
        label->adjustSize();
    if (label->property("keyboardReadable").toBool()) {
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::StrongFocus);
    }
}

// Carries out a window's settings that wait for its first showing, then goes away.
class FirstShowSettings : public QObject {
public:
    explicit FirstShowSettings(QWidget* form)
        : QObject(form)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            for (QWidget* child : static_cast<QWidget*>(watched)->findChildren<QWidget*>())
                applyFirstShowSettings(child);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void useDeclaredFaces()
{
    resolvedFaces().clear();
    QString programFace;
    for (const QLatin1String& family : DeclaredFamilies) {
        const QString face = faceOf(family);
        if (face.isEmpty())
            continue;
        if (programFace.isEmpty())
            programFace = face;
        if (face == family)
            continue;
        resolvedFaces().insert(family, face);
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, face);
    }
    for (const ClassicFace& face : ClassicFaces) {
        QFont::removeSubstitutions(face.family);
        QFont::insertSubstitution(face.family, face.substitute);
    }
    if (programFace.isEmpty())
        return;
    // Controls that name no font of their own (an edit box's text, a tab bar, the menus, message
    // boxes) take the application's: in the desktop's size and style, but the program's face, so
    // that none of them loads a face of its own. The desktop's fonts for kinds of control (a
    // larger menu font, say) would be dropped by setting the application's: they are set again,
    // in the program's face, each in its own size and style.
    QList<std::pair<const char*, QFont>> kindFonts;
    for (const char* kind : ThemedKinds) {
        if (const QFont own = QApplication::font(kind); own != QApplication::font())
            kindFonts.append({kind, own});
    }
    QFont font = QApplication::font();
    font.setFamilies({programFace});
    QApplication::setFont(font);
    for (auto& [kind, own] : kindFonts) {
        own.setFamilies({programFace});
        QApplication::setFont(own, kind);
    }
}

void loadDeclaredLayout(QWidget* form, const std::function<void()>& setupUi)
{
    const PixelFontsAsDeclared declared;
    setupUi();
    // What the layout set without a property change (a widget given its size before setupUi)
    // gets it now; a container comes before its children, so each child's own size comes last.
    if (!declared.applied(form))
        applyPixelFont(form);
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (!declared.applied(child))
            applyPixelFont(child);
    }
    new FirstShowSettings(form);
}
