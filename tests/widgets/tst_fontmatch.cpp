/*
 * Checks that a match answered by file and fontconfig's own match give the same pattern. Each
 * comparison builds one query, sends it through FcFontMatch and through
 * fontmatch::fontconfigMatch, and lets differenceOf name the first element that differs. The
 * counter fontmatch::answeredByFile, read before and after a match, tells which way the answer
 * came, as the patterns alone can't. initTestCase must run first: it loads fontconfig, calls
 * answerByFile and picks the font that the later tests load into small configurations of their own
 * through configWith.
 */
#include "fontmatch/FontMatch.h"

#include <QByteArray>
#include <QTest>
#include <dlfcn.h>
#include <memory>

// What Qt reads of a match is the desktop's rendering settings for the face: the answer by file
// must be fontconfig's own answer, every element with its values and their bindings, or no
// answer at all.
namespace {

// Gives back the reference that a Pattern owns. unique_ptr doesn't call it for null, so a match
// that returned nothing can be wrapped directly and tested afterwards.
struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Releases a configuration built by a test. The font sets that FcConfigGetFonts returns belong to
// the configuration, so a Config has to outlive the use of its fonts, and those sets are not freed
// separately.
struct ConfigFree {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigFree>;

// The string stays the pattern's own, so it is copied here. A font without FC_FILE leaves the
// pointer null, which gives an empty QByteArray.
QByteArray fileOf(FcPattern* font)
{
    FcChar8* file = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &file);
    return {reinterpret_cast<const char*>(file)};
}

// The pattern Qt builds for a face it has chosen: its family, file and index, and the size.
Pattern patternAsQtAsks(FcConfig* config, FcPattern* font, double pixelSize)
{
    // FcPatternAddString copies its text, so the temporary from fileOf only has to live until the
    // end of the call.
    Pattern pattern(FcPatternCreate());
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
        FcPatternAddString(pattern.get(), FC_FAMILY, family);
    FcPatternAddString(pattern.get(), FC_FILE,
                       reinterpret_cast<const FcChar8*>(fileOf(font).constData()));
    // Stays 0, the first face of a file, if the font has no index.
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternAddInteger(pattern.get(), FC_INDEX, index);
    // A size of 0 means that none is asked: the element is left out, and FcDefaultSubstitute works
    // one out.
    if (pixelSize > 0)
        FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixelSize);
    // The order matters: the configuration's rules must see what the caller asked before the
    // defaults fill in the elements still absent, such as the pixel size.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The first element in which the two patterns differ, in its values or their bindings, or an
// empty text if they are the same.
QByteArray differenceOf(FcPattern* one, FcPattern* other)
{
    // With equal counts, finding each element of the first pattern in the other is enough: the
    // other can't then hold one more that the loop would miss.
    if (FcPatternObjectCount(one) != FcPatternObjectCount(other))
        return "another number of elements";
    FcPatternIter iter;
    FcPatternIterStart(one, &iter);
    if (!FcPatternIterIsValid(one, &iter))
        return {};
    // The iterator already stands on the first element after FcPatternIterStart, so that element
    // is compared before FcPatternIterNext moves on. An empty pattern has returned above.
    do {
        const char* object = FcPatternIterGetObject(one, &iter);
        FcPatternIter otherIter;
        if (!FcPatternFindIter(other, &otherIter, object))
            return QByteArray(object) + " is missing";
        const int count = FcPatternIterValueCount(one, &iter);
        if (FcPatternIterValueCount(other, &otherIter) != count)
            return QByteArray(object) + " has another number of values";
        // Values are compared by position, so the same values in another order count as a
        // difference. The values read belong to the patterns and are not destroyed here.
        for (int id = 0; id < count; ++id) {
            FcValue value;
            FcValue otherValue;
            FcValueBinding binding = FcValueBindingWeak;
            FcValueBinding otherBinding = FcValueBindingWeak;
            FcPatternIterGetValue(one, &iter, id, &value, &binding);
            FcPatternIterGetValue(other, &otherIter, id, &otherValue, &otherBinding);
            if (!FcValueEqual(value, otherValue))
                return QByteArray(object) + " has another value";
            if (binding != otherBinding)
                return QByteArray(object) + " has another binding";
        }
    } while (FcPatternIterNext(one, &iter));
    return {};
}

QByteArray familyAndStyleOf(FcPattern* font)
{
    // The index [0] takes the first name only, as a font may list its family and style in several
    // languages. FcPatternFormat allocates the text, so it is copied before FcStrFree.
    FcChar8* text =
        FcPatternFormat(font, reinterpret_cast<const FcChar8*>("%{family[0]} %{style[0]}"));
    QByteArray described(reinterpret_cast<const char*>(text));
    FcStrFree(text);
    return described;
}

// Gives the element as fontconfig prints it: for "hintstyle" the format is "%{hintstyle}", and
// full hinting reads "3". Integers come out as digits and booleans as "True" or "False", which is
// how the data rows spell them.
QByteArray valueOf(FcPattern* pattern, const QByteArray& object)
{
    const QByteArray format = "%{" + object + "}";
    FcChar8* text = FcPatternFormat(pattern, reinterpret_cast<const FcChar8*>(format.constData()));
    QByteArray value(reinterpret_cast<const char*>(text));
    FcStrFree(text);
    return value;
}

// An installed font whose file holds no other font, or an empty name if there is none.
QByteArray aFontAlone()
{
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        QByteArray file = fileOf(fonts->fonts[index]);
        // The inner loop counts the font itself too, so 1 means that it is alone. A collection
        // listed with four faces gives 4 for each of them, and all are passed over.
        int sharing = 0;
        for (int other = 0; other < fonts->nfont; ++other)
            sharing += fileOf(fonts->fonts[other]) == file ? 1 : 0;
        if (sharing == 1)
            return file;
    }
    return {};
}

// A configuration of its own, with the rules given and no others, holding the font file as many
// times as asked.
Config configWith(const QByteArray& file, int times, const QByteArray& rules = {})
{
    // A created configuration starts without fonts and without the desktop's rules, so what a test
    // finds in it comes from the arguments alone.
    Config config(FcConfigCreate());
    if (!rules.isEmpty()) {
        const QByteArray document = "<?xml version='1.0'?><fontconfig>" + rules + "</fontconfig>";
        FcConfigParseAndLoadFromMemory(
            config.get(), reinterpret_cast<const FcChar8*>(document.constData()), FcTrue);
    }
    // Fonts added this way go into the FcSetApplication set, which is where the tests look for
    // them. Adding the file twice makes two fonts of the same file.
    for (int time = 0; time < times; ++time)
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.constData()));
    return config;
}

} // namespace

class TestFontMatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Loads the current configuration, which the tests mean when they pass nullptr.
        QVERIFY(FcInit());
        m_fontAlone = aFontAlone();
        // Skipping here skips the tests as well, so they can rely on m_fontAlone not being empty.
        if (m_fontAlone.isEmpty())
            QSKIP("every installed font shares its file with another");
        fontmatch::answerByFile();
    }

    // Without Qt's font database, nothing else lets fontconfig's configuration go.
    void cleanupTestCase() { FcFini(); }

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
        FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
        // The total can't be foretold, since fonts that share a file are left to fontconfig. The
        // test therefore asks only that the count has grown by the end.
        const std::size_t before = fontmatch::answeredByFile();
        for (int index = 0; index < fonts->nfont; ++index) {
            FcPattern* font = fonts->fonts[index];
            const Pattern pattern = patternAsQtAsks(nullptr, font, pixelSize);
            FcResult result = FcResultNoMatch;
            const Pattern answer(FcFontMatch(nullptr, pattern.get(), &result));
            FcResult expectedResult = FcResultNoMatch;
            const Pattern expected(
                fontmatch::fontconfigMatch(nullptr, pattern.get(), &expectedResult));
            QVERIFY(answer && expected);
            QCOMPARE(result, expectedResult);
            const QByteArray difference = differenceOf(answer.get(), expected.get());
            QVERIFY2(difference.isEmpty(), familyAndStyleOf(font) + ": " + difference);
        }
        // The font alone in its file is among them, and is answered by file.
        QVERIFY(fontmatch::answeredByFile() > before);
    }

    // Rules for the font stage of a match, where the desktop's rendering settings are given, some
    // for some sizes only: the answer by file must carry them out with the caller's configuration.
    void shouldApplyTheCallersRulesForTheFont_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<double>("pixelSize");
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QByteArray>("value");
        // Builds one rule for the font target. assign("rgba", "<const>bgr</const>") sets rgba to
        // the constant bgr, which fontconfig stores as the integer 2, hence the "2" expected
        // below.
        const auto assign = [](const char* object, const char* value) {
            return QByteArray("<match target='font'><edit name='") + object + "' mode='assign'>" +
                   value + "</edit></match>";
        };
        QTest::newRow("hint style") << assign("hintstyle", "<const>hintfull</const>") << 12.0
                                    << QByteArray("hintstyle") << QByteArray("3");
        QTest::newRow("subpixel order") << assign("rgba", "<const>bgr</const>") << 12.0
                                        << QByteArray("rgba") << QByteArray("2");
        QTest::newRow("LCD filter") << assign("lcdfilter", "<const>lcdlight</const>") << 12.0
                                    << QByteArray("lcdfilter") << QByteArray("2");
        QTest::newRow("autohinter") << assign("autohint", "<bool>true</bool>") << 12.0
                                    << QByteArray("autohint") << QByteArray("True");
        QTest::newRow("no antialiasing") << assign("antialias", "<bool>false</bool>") << 12.0
                                         << QByteArray("antialias") << QByteArray("False");
        // The test is strict: 11 is less than 12, so hinting turns False, while at 16 the rule
        // doesn't apply and the default True remains.
        const QByteArray smallUnhinted =
            "<match target='font'><test name='pixelsize' compare='less'><double>12</double>"
            "</test><edit name='hinting' mode='assign'><bool>false</bool></edit></match>";
        QTest::newRow("unhinted below 12 px, at 11")
            << smallUnhinted << 11.0 << QByteArray("hinting") << QByteArray("False");
        QTest::newRow("unhinted below 12 px, at 16")
            << smallUnhinted << 16.0 << QByteArray("hinting") << QByteArray("True");
    }

    void shouldApplyTheCallersRulesForTheFont()
    {
        QFETCH(QByteArray, rules);
        QFETCH(double, pixelSize);
        QFETCH(QByteArray, object);
        QFETCH(QByteArray, value);
        const Config config = configWith(m_fontAlone, 1, rules);
        FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetApplication);
        QVERIFY(fonts && fonts->nfont == 1);
        const Pattern pattern = patternAsQtAsks(config.get(), fonts->fonts[0], pixelSize);

        // Read just before the single FcFontMatch call, so that exactly one more is expected.
        // Without this check, an answer from fontconfig itself would pass the comparisons below
        // too.
        const std::size_t before = fontmatch::answeredByFile();
        FcResult result = FcResultNoMatch;
        const Pattern answer(FcFontMatch(config.get(), pattern.get(), &result));
        QCOMPARE(fontmatch::answeredByFile(), before + 1);
        QCOMPARE(result, FcResultMatch);
        QVERIFY(answer);
        QCOMPARE(valueOf(answer.get(), object), value);
        const Pattern expected(fontmatch::fontconfigMatch(config.get(), pattern.get(), &result));
        QCOMPARE(differenceOf(answer.get(), expected.get()), QByteArray());
    }

    void shouldLeaveTheRestToFontconfig_data()
    {
        // The columns describe the configuration first, then the query. m_fontAlone can be used in
        // the rows because QtTest runs initTestCase before it asks for the data.
        QTest::addColumn<int>("timesAdded");
        QTest::addColumn<bool>("fontWithoutFile");
        QTest::addColumn<QByteArray>("askedFile");
        QTest::addColumn<bool>("secondFileAsked");
        QTest::newRow("no file asked") << 1 << false << QByteArray() << false;
        QTest::newRow("a file no font has")
            << 1 << false << QByteArray("/nowhere/none.ttf") << false;
        QTest::newRow("two files asked") << 1 << false << m_fontAlone << true;
        QTest::newRow("two fonts of the file") << 2 << false << m_fontAlone << false;
        QTest::newRow("a font without a file") << 1 << true << m_fontAlone << false;
    }

    void shouldLeaveTheRestToFontconfig()
    {
        QFETCH(int, timesAdded);
        QFETCH(bool, fontWithoutFile);
        QFETCH(QByteArray, askedFile);
        QFETCH(bool, secondFileAsked);
        const Config config = configWith(m_fontAlone, timesAdded);
        FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetApplication);
        QVERIFY(fonts);
        QCOMPARE(fonts->nfont, timesAdded);
        // The copy without its file joins the configuration's own set, which takes it over, so it
        // is not wrapped in a Pattern. The size was compared above, before this adds one.
        if (fontWithoutFile) {
            FcPattern* noFile = FcPatternDuplicate(fonts->fonts[0]);
            FcPatternDel(noFile, FC_FILE);
            QVERIFY(FcFontSetAdd(fonts, noFile));
        }
        // Built by hand, since patternAsQtAsks adds exactly one file and these rows need none, one
        // or two.
        Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Sans"));
        if (!askedFile.isEmpty())
            FcPatternAddString(pattern.get(), FC_FILE,
                               reinterpret_cast<const FcChar8*>(askedFile.constData()));
        if (secondFileAsked)
            FcPatternAddString(pattern.get(), FC_FILE,
                               reinterpret_cast<const FcChar8*>("/nowhere/other.ttf"));
        FcDefaultSubstitute(pattern.get());
        // matchByFile is called directly because its null result is what says "left to
        // fontconfig"; FcFontMatch would hide that behind an answer. The temporary Pattern frees a
        // pattern if one does come back.
        QVERIFY(!Pattern(fontmatch::matchByFile(config.get(), pattern.get())));
    }

    void shouldHandWhatItLeavesToFontconfig()
    {
        Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Sans"));
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        // A query by family alone names no file, so the count must stay where it is while the
        // caller still gets a full match.
        const std::size_t before = fontmatch::answeredByFile();
        FcResult result = FcResultNoMatch;
        const Pattern answer(FcFontMatch(nullptr, pattern.get(), &result));
        QCOMPARE(fontmatch::answeredByFile(), before);
        QCOMPARE(result, FcResultMatch);
        const Pattern expected(fontmatch::fontconfigMatch(nullptr, pattern.get(), &result));
        QVERIFY(answer && expected);
        QCOMPARE(differenceOf(answer.get(), expected.get()), QByteArray());
    }

    // Qt's library calls FcFontMatch through the dynamic linker: it must find the program's.
    void shouldBeTheMatchEveryCallerReaches()
    {
        // RTLD_DEFAULT searches in the order the dynamic linker uses, the program first. If the
        // program's function were not exported, the lookup would go on to the library's and the
        // addresses would differ.
        QCOMPARE(dlsym(RTLD_DEFAULT, "FcFontMatch"), reinterpret_cast<void*>(&FcFontMatch));
    }

private:
    QByteArray m_fontAlone;
};

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestFontMatch)
#include "tst_fontmatch.moc"
