#pragma once

#include <functional>

class QWidget;

// Loads a window's layout from its Designer form: runs setupUi, which builds the controls, and
// carries out settings that have no Qt property, which forms declare as dynamic properties:
//  - "fontPixelSize" (int): the font's character height in pixels; Designer stores only points,
//    and the fixed layouts are measured in pixels. Drop-down lists take the font without building
//    their pop-up (see DropDownList).
//  - "autoSize" (bool, on labels): the label takes the size of its text. Measuring text loads
//    fonts, so this waits until the window is first shown.
//  - "keyboardReadable" (bool, on labels): the label takes the keyboard focus, and its text can be
//    read and selected from the keyboard. Such a label builds a text document, so this waits
//    until the window is first shown too.
void loadDeclaredLayout(QWidget* form, const std::function<void()>& setupUi);

// Resolves each family the layouts name to the face the desktop's font configuration picks for
// it, once, and makes that face the application font, in the desktop's size. Call it once the
// application object exists and before any window is created, from the thread that runs the
// toolkit: fontconfig must not be called from two threads at once.
void useDeclaredFaces();
