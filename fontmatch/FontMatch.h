#pragma once

#include <cstddef>
#include <fontconfig/fontconfig.h>

// Qt sets up every font engine with a fontconfig match of the face it has already chosen: a
// pattern with the face's file, whose answer gives the desktop's rendering settings for it
// (antialiasing, hinting, subpixel order, LCD filter). Before Qt 6.8, fontconfig scores every
// installed font against that pattern, a million instructions for each size and style a window
// draws; Qt 6.8 looks the font up by its file and index itself.
namespace fontmatch {

// From this call on, fontconfig's FcFontMatch, as every caller in the program reaches it, answers
// a pattern that names the file of exactly one installed font by matching that font alone, and
// leaves every other pattern to fontconfig: a collection's faces or a variable font's instances,
// which share a file, are still scored against each other.
void answerByFile();

// fontconfig's answer where the pattern names one file that exactly one font of the
// configuration's sets has, and every font has a file: the match of the pattern against that
// font alone. Null where the whole match is needed. The caller destroys the answer.
FcPattern* matchByFile(FcConfig* config, FcPattern* pattern);

// How many of the program's FcFontMatch calls were answered by file so far.
std::size_t answeredByFile();

// fontconfig's own FcFontMatch, whatever answers the program's calls.
FcPattern* fontconfigMatch(FcConfig* config, FcPattern* pattern, FcResult* result);

} // namespace fontmatch
