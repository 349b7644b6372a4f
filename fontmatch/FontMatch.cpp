#include "fontmatch/FontMatch.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>

namespace {

std::atomic<bool> answeringByFile{false};
std::atomic<std::size_t> answers{0};

// The only file a pattern names, or null.
const FcChar8* onlyFile(FcPattern* pattern)
{
    FcChar8* file = nullptr;
    FcChar8* another = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 1, &another) == FcResultMatch)
        return nullptr;
    return file;
}

// The one font of the configuration's sets with the file, or null if none or several have it, or
// a font has no file.
FcPattern* onlyFontOf(FcConfig* config, const FcChar8* file)
{
    FcPattern* found = nullptr;
    for (FcSetName name : {FcSetSystem, FcSetApplication}) {
        FcFontSet* set = FcConfigGetFonts(config, name);
        if (!set)
            continue;
        for (int index = 0; index < set->nfont; ++index) {
            FcChar8* fontFile = nullptr;
            if (FcPatternGetString(set->fonts[index], FC_FILE, 0, &fontFile) != FcResultMatch)
                return nullptr;
            if (std::strcmp(reinterpret_cast<const char*>(fontFile),
                            reinterpret_cast<const char*>(file)) != 0)
                continue;
            if (found)
                return nullptr;
            found = set->fonts[index];
        }
    }
    return found;
}

} // namespace

namespace fontmatch {

void answerByFile()
{
    answeringByFile.store(true, std::memory_order_relaxed);
}

// fontconfig compares the file before any other element, and scores the exact file 0 and any
// other at least 1: the one font with the file wins against every other whatever they score
// after. Matched against that font alone, the pattern gets the answer the whole match gives,
// bindings included. A font without a file would score 0 too, and the fonts that share a file
// are told apart by the elements after it: those are left to the whole match.
FcPattern* matchByFile(FcConfig* config, FcPattern* pattern)
{
    const FcChar8* file = onlyFile(pattern);
    if (!file)
        return nullptr;
    FcPattern* font = onlyFontOf(config, file);
    if (!font)
        return nullptr;
    FcFontSet* alone = FcFontSetCreate();
    if (!alone)
        return nullptr;
    FcPatternReference(font);
    FcPattern* match = nullptr;
    if (FcFontSetAdd(alone, font)) {
        FcResult result = FcResultNoMatch;
        match = FcFontSetMatch(config, &alone, 1, pattern, &result);
    } else {
        FcPatternDestroy(font);
    }
    FcFontSetDestroy(alone);
    return match;
}

std::size_t answeredByFile()
{
    return answers.load(std::memory_order_relaxed);
}

FcPattern* fontconfigMatch(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    using Match = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);
    // From fontconfig's own library, which the program links, wherever this code is.
    static const auto match = [] {
        void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
        void* own = library ? dlsym(library, "FcFontMatch") : nullptr;
        if (!own) {
            std::fputs("Pulsora: fontconfig's FcFontMatch is not loaded\n", stderr);
            std::abort();
        }
        return reinterpret_cast<Match>(own);
    }();
    return match(config, pattern, result);
}

} // namespace fontmatch

// A program exports its own definition of a function that a library it links defines, so that the
// dynamic linker binds every caller in the process, Qt's among them, to this one.
extern "C" __attribute__((visibility("default"))) FcPattern*
FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    if (answeringByFile.load(std::memory_order_relaxed)) {
        // Held for the answer, as fontconfig's own match holds it.
        if (FcConfig* held = FcConfigReference(config)) {
            FcPattern* match = fontmatch::matchByFile(held, pattern);
            FcConfigDestroy(held);
            if (match) {
                answers.fetch_add(1, std::memory_order_relaxed);
                *result = FcResultMatch;
                return match;
            }
        }
    }
    return fontmatch::fontconfigMatch(config, pattern, result);
}
