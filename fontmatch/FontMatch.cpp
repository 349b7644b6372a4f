#include "fontmatch/FontMatch.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>

namespace {

std::atomic<bool> answeringByFile{false};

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

} // namespace

namespace fontmatch {

void answerByFile()
{
    answeringByFile.store(true, std::memory_order_relaxed);
}

FcPattern* matchByFile(FcConfig* config, FcPattern* pattern)
{
    const FcChar8* file = onlyFile(pattern);
    if (!file)
        return nullptr;
    // A font without a file scores as well as the one with it, and two fonts of one file (the
    // faces of a collection, the instances of a variable font) are told apart by what comes
    // after: fontconfig decides those.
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
    return found ? FcFontRenderPrepare(config, pattern, found) : nullptr;
}

FcPattern* fontconfigMatch(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    using Match = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);
    static const auto match = reinterpret_cast<Match>(dlsym(RTLD_NEXT, "FcFontMatch"));
    if (!match) {
        *result = FcResultNoMatch;
        return nullptr;
    }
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
                *result = FcResultMatch;
                return match;
            }
        }
    }
    return fontmatch::fontconfigMatch(config, pattern, result);
}
