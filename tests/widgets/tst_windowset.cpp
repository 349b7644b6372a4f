#include "app/WindowSet.h"
#include "forms/InfoUnit.h"
#include "forms/IntroUnit.h"
#include "forms/LorentzUnit.h"
#include "forms/MainUnit.h"
#include "forms/OtherSoftUnit.h"
#include "forms/ResultUnit.h"
#include "forms/RuleUnit.h"
#include "shell/Application.h"
#include "shell/DeclaredLayout.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace {

// The face the windows' family stands for: what Qt itself makes of it, the long way round.
QString programFace()
{
    return QFontInfo(QFont(QStringLiteral("Arial"))).family();
}

// The font files the process has mapped, each face Qt has loaded being one.
QSet<QString> mappedFontFiles()
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(path)).trimmed();
        for (const char* suffix : {".ttf", ".otf", ".ttc", ".pfb", ".pcf", ".pcf.gz"}) {
            if (file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
                files.insert(file);
        }
    }
    return files;
}

// The files of the installed family, whatever their style.
QSet<QString> filesOf(const QString& family)
{
    QSet<QString> files;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.insert(QString::fromLocal8Bit(reinterpret_cast<const char*>(file)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

} // namespace

class TestWindowSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldCreateTheSevenWindowsMainFirst();
    void shouldDestroyTheWindowsInTheReverseOrder();
    void shouldGiveControlsCreatedLaterTheProgramsFace_data();
    void shouldGiveControlsCreatedLaterTheProgramsFace();
    void shouldLoadNoFaceButTheProgramsUpToTheFirstShowing();
    void shouldKeepTheDesktopsFontOfAKindOfControlInTheProgramsFace();
};

void TestWindowSet::shouldCreateTheSevenWindowsMainFirst()
{
    const WindowSet windows;
    const FormRefs& forms = windows.forms();

    QStringList created;
    for (QWidget* form : windows.windows()) {
        created.append(form->objectName());
        QVERIFY2(!form->isVisible(), qPrintable(form->objectName()));
    }
    QCOMPARE(created, (QStringList{"MainForm", "IntroForm", "VerdictForm", "LorentzForm",
                                   "InfoForm", "OtherSoftForm", "WellDoForm"}));
    QCOMPARE(Application::current()->mainForm(), static_cast<QWidget*>(forms.MainForm));
    const QList<QWidget*> references{forms.MainForm,    forms.IntroForm, forms.VerdictForm,
                                     forms.LorentzForm, forms.InfoForm,  forms.OtherSoftForm,
                                     forms.WellDoForm};
    QCOMPARE(references, windows.windows());
}

void TestWindowSet::shouldDestroyTheWindowsInTheReverseOrder()
{
    QStringList destroyed;
    QList<QPointer<QWidget>> watched;
    {
        const WindowSet windows;
        for (QWidget* form : windows.windows()) {
            watched.append(form);
            connect(form, &QObject::destroyed, this,
                    [&destroyed, name = form->objectName()] { destroyed.append(name); });
        }
    }

    QCOMPARE(destroyed, (QStringList{"WellDoForm", "OtherSoftForm", "InfoForm", "LorentzForm",
                                     "VerdictForm", "IntroForm", "MainForm"}));
    for (const QPointer<QWidget>& form : watched)
        QVERIFY(form.isNull());
    QVERIFY(!Application::current()->mainForm());
}

void TestWindowSet::shouldGiveControlsCreatedLaterTheProgramsFace_data()
{
    QTest::addColumn<QString>("control");

    // Each builds text in the application font, which no window declares.
    QTest::newRow("edit box") << "QLineEdit";
    QTest::newRow("tab bar") << "QTabBar";
    QTest::newRow("menu") << "QMenu";
    QTest::newRow("message box") << "QMessageBox";
}

void TestWindowSet::shouldGiveControlsCreatedLaterTheProgramsFace()
{
    QFETCH(QString, control);

    const WindowSet windows(WindowSet::Splash::Skipped);
    std::unique_ptr<QWidget> widget;
    if (control == QLatin1String("QLineEdit"))
        widget = std::make_unique<QLineEdit>(QStringLiteral("172"));
    else if (control == QLatin1String("QTabBar"))
        widget = std::make_unique<QTabBar>();
    else if (control == QLatin1String("QMenu"))
        widget = std::make_unique<QMenu>(QStringLiteral("Program"));
    else
        widget = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Pulsora"),
                                               QStringLiteral("Message"));
    QCOMPARE(widget->metaObject()->className(), control);

    const QString face = programFace();
    QVERIFY(!face.isEmpty());
    // Named as the face is, so that Qt finds it without asking fontconfig for a substitute.
    QCOMPARE(widget->font().families(), QStringList{face});
    QCOMPARE(QFontInfo(widget->font()).family(), face);
    // In the desktop's size: only the family is the program's.
    QCOMPARE(widget->font().pointSizeF(),
             QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
}

void TestWindowSet::shouldLoadNoFaceButTheProgramsUpToTheFirstShowing()
{
    {
        const WindowSet windows(WindowSet::Splash::Skipped);
        QWidget* main = windows.forms().MainForm;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->grab();
        main->hide();
    }
    // Whatever the tests before loaded counts too: it was all drawn in the program's face.
    const QSet<QString> loaded = mappedFontFiles();
    QVERIFY(!loaded.isEmpty());
    const QSet<QString> faceFiles = filesOf(programFace());
    QVERIFY(!faceFiles.isEmpty());
    for (const QString& file : loaded)
        QVERIFY2(faceFiles.contains(file), qPrintable(file));
}

// A desktop's theme gives some kinds of control a font of their own (a larger menu font, for
// one); setting the application's font would drop it.
void TestWindowSet::shouldKeepTheDesktopsFontOfAKindOfControlInTheProgramsFace()
{
    QFont menuFont(QStringLiteral("Serif"));
    menuFont.setPointSizeF(17.0);
    menuFont.setItalic(true);
    QApplication::setFont(menuFont, "QMenu");

    useDeclaredFaces();
    const QFont kept = QApplication::font("QMenu");
    const QFont general = QApplication::font();
    QMenu menu(QStringLiteral("Program"));
    // A widget takes the font of its kind when it is polished.
    menu.ensurePolished();
    // A copy: the menu's font changes with the application's, which is set again below.
    const QFont ofAMenu = menu.font(); // NOLINT(performance-unnecessary-copy-initialization)
    // Setting the application's font alone again drops the kinds' fonts for the tests after.
    QApplication::setFont(general);

    const QString face = programFace();
    QCOMPARE(kept.families(), QStringList{face});
    QCOMPARE(kept.pointSizeF(), 17.0);
    QVERIFY(kept.italic());
    QCOMPARE(ofAMenu.pointSizeF(), 17.0);
    QCOMPARE(QFontInfo(ofAMenu).family(), face);
    QVERIFY(general.pointSizeF() != 17.0);
}

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    TestWindowSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowset.moc"
