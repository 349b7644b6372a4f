#pragma once

#include <fontconfig/fontconfig.h>

// Qt sets up every font engine with a fontconfig match of the face it has already chosen: a
// pattern with the face's file, whose answer gives the desktop's rendering settings for it
// (antialiasing, hinting, subpixel order, LCD filter). fontconfig scores every installed font
// against that pattern, a million instructions for each size and style a window draws. Qt 6.8
// looks the font up by its file instead; this does the same for the versions before it.
namespace fontmatch {

// From this call on, fontconfig's FcFontMatch, as every caller in the program reaches it, answers
// a pattern that names the file of exactly one font from that font, prepared for rendering, and
// leaves every other pattern to fontconfig. fontconfig compares the file before anything else, so
// the answer is the one its own match gives.
void answerByFile();

// The match of the one font of the configuration's font sets whose file the pattern names, with
// the pattern's settings applied (FcFontRenderPrepare), or null where fontconfig's own match is
// needed: the pattern names no file or more than one, or not exactly one font has that file, or
// a font has no file at all. The caller destroys the answer.
FcPattern* matchByFile(FcConfig* config, FcPattern* pattern);

// fontconfig's own FcFontMatch, whatever answers the program's calls.
FcPattern* fontconfigMatch(FcConfig* config, FcPattern* pattern, FcResult* result);

} // namespace fontmatch
