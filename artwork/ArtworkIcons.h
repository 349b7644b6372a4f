#pragma once

// From this call on, icons made from PNG files, the program's and the toolkit's own, read them
// with readArtwork(), so that no image-format plugin is loaded for them. Call it before the
// first icon is made. False where Qt's own icon engine draws them (from Qt 6.8 on, see
// cmake/QtVersions.cmake).
bool installArtworkIcons();
