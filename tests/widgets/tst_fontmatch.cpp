#include "fontmatch/FontMatch.h"

#include <QByteArray>
#include <QTest>
#include <dlfcn.h>
#include <memory>

// What Qt reads of a match is the desktop's rendering settings for the face; the answer by file
// must be fontconfig's own answer, element for element, or no answer at all.
namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

struct ConfigFree {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigFree>;

QByteArray fileOf(FcPattern* font)
{
    FcChar8* file = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &file);
    return {reinterpret_cast<const char*>(file)};
}

// The pattern Qt builds for a face it has chosen: its family, file and index, and the size.
Pattern patternAsQtAsks(FcConfig* config, FcPattern* font, double pixelSize)
{
    Pattern pattern(FcPatternCreate());
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
        FcPatternAddString(pattern.get(), FC_FAMILY, family);
    FcPatternAddString(pattern.get(), FC_FILE,
                       reinterpret_cast<const FcChar8*>(fileOf(font).constData()));
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternAddInteger(pattern.get(), FC_INDEX, index);
    if (pixelSize > 0)
        FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

Pattern fontconfigsAnswer(FcConfig* config, FcPattern* pattern)
{
    FcResult result = FcResultNoMatch;
    return Pattern(fontmatch::fontconfigMatch(config, pattern, &result));
}

QByteArray described(FcPattern* pattern)
{
    FcChar8* text = FcNameUnparse(pattern);
    QByteArray described(reinterpret_cast<const char*>(text));
    FcStrFree(text);
    return described;
}

// A configuration of its own, without the desktop's rules, holding one installed font file as
// many times as asked.
Config configWith(const QByteArray& file, int times)
{
    Config config(FcConfigCreate());
    for (int time = 0; time < times; ++time)
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.constData()));
    return config;
}

QByteArray anInstalledFontFile()
{
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    return fonts && fonts->nfont > 0 ? fileOf(fonts->fonts[0]) : QByteArray();
}

} // namespace

class TestFontMatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FcInit());
        QVERIFY2(!anInstalledFontFile().isEmpty(), "no font is installed");
    }

    void shouldAnswerEveryInstalledFaceAsFontconfigDoes_data()
    {
        QTest::addColumn<double>("pixelSize");
        QTest::newRow("no size") << 0.0;
        QTest::newRow("11 px") << 11.0;
        QTest::newRow("12 px") << 12.0;
        QTest::newRow("24 px") << 24.0;
    }

    void shouldAnswerEveryInstalledFaceAsFontconfigDoes()
    {
        QFETCH(double, pixelSize);
        FcConfig* config = FcConfigGetCurrent();
        FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
        int answered = 0;
        for (int index = 0; index < fonts->nfont; ++index) {
            FcPattern* font = fonts->fonts[index];
            const Pattern pattern = patternAsQtAsks(config, font, pixelSize);
            const Pattern answer(fontmatch::matchByFile(config, pattern.get()));
            if (!answer)
                continue;
            ++answered;
            const Pattern expected = fontconfigsAnswer(config, pattern.get());
            QVERIFY(expected);
            QVERIFY2(FcPatternEqual(answer.get(), expected.get()),
                     described(answer.get()) + "\n  against fontconfig's\n" +
                         described(expected.get()));
        }
        // Each face of its own file is answered: the installed fonts hold such files.
        QVERIFY2(answered > 0, "no installed face was answered by its file");
    }

    void shouldAnswerAFaceOfItsOwnFile()
    {
        const Config config = configWith(anInstalledFontFile(), 1);
        FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetApplication);
        QVERIFY(fonts && fonts->nfont == 1);
        const Pattern pattern = patternAsQtAsks(config.get(), fonts->fonts[0], 12);
        const Pattern answer(fontmatch::matchByFile(config.get(), pattern.get()));
        QVERIFY(answer);
        const Pattern expected = fontconfigsAnswer(config.get(), pattern.get());
        QVERIFY(FcPatternEqual(answer.get(), expected.get()));
    }

    void shouldLeaveTheRestToFontconfig_data()
    {
        QTest::addColumn<int>("timesAdded");
        QTest::addColumn<bool>("fontWithoutFile");
        QTest::addColumn<QByteArray>("askedFile");
        QTest::addColumn<bool>("secondFileAsked");
        const QByteArray installed = anInstalledFontFile();
        QTest::newRow("no file asked") << 1 << false << QByteArray() << false;
        QTest::newRow("a file no font has")
            << 1 << false << QByteArray("/nowhere/none.ttf") << false;
        QTest::newRow("two files asked") << 1 << false << installed << true;
        QTest::newRow("two fonts of the file") << 2 << false << installed << false;
        QTest::newRow("a font without a file") << 1 << true << installed << false;
    }

    void shouldLeaveTheRestToFontconfig()
    {
        QFETCH(int, timesAdded);
        QFETCH(bool, fontWithoutFile);
        QFETCH(QByteArray, askedFile);
        QFETCH(bool, secondFileAsked);
        const Config config = configWith(anInstalledFontFile(), timesAdded);
        FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetApplication);
        QVERIFY(fonts);
        QCOMPARE(fonts->nfont, timesAdded);
        if (fontWithoutFile) {
            FcPattern* noFile = FcPatternDuplicate(fonts->fonts[0]);
            FcPatternDel(noFile, FC_FILE);
            QVERIFY(FcFontSetAdd(fonts, noFile));
        }
        Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Sans"));
        if (!askedFile.isEmpty())
            FcPatternAddString(pattern.get(), FC_FILE,
                               reinterpret_cast<const FcChar8*>(askedFile.constData()));
        if (secondFileAsked)
            FcPatternAddString(pattern.get(), FC_FILE,
                               reinterpret_cast<const FcChar8*>("/nowhere/other.ttf"));
        FcDefaultSubstitute(pattern.get());

        QVERIFY(!Pattern(fontmatch::matchByFile(config.get(), pattern.get())));
        // The program's FcFontMatch then gives fontconfig's answer.
        fontmatch::answerByFile();
        FcResult result = FcResultNoMatch;
        const Pattern answer(FcFontMatch(config.get(), pattern.get(), &result));
        const Pattern expected = fontconfigsAnswer(config.get(), pattern.get());
        QVERIFY(answer && expected);
        QCOMPARE(result, FcResultMatch);
        QVERIFY(FcPatternEqual(answer.get(), expected.get()));
    }

    // Qt's library calls FcFontMatch through the dynamic linker: it must find the program's.
    void shouldBeTheMatchEveryCallerReaches()
    {
        void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
        QVERIFY(fontconfig);
        void* fontconfigsOwn = dlsym(fontconfig, "FcFontMatch");
        dlclose(fontconfig);
        QVERIFY(fontconfigsOwn);
        QVERIFY(dlsym(RTLD_DEFAULT, "FcFontMatch") != fontconfigsOwn);
    }
};

QTEST_GUILESS_MAIN(TestFontMatch)
#include "tst_fontmatch.moc"
