#pragma once

class QWidget;

// Finishes a window whose layout was loaded from a Designer form. Two settings of the declared
// layout have no Qt property, so forms declare them as dynamic properties:
//  - "fontPixelSize" (int): the font's character height in pixels; Designer stores only points,
//    and the fixed layouts are measured in pixels.
//  - "autoSize" (bool, on labels): the label takes the size of its text. Measuring text loads
//    fonts, so this waits until the window is first shown.
//  - "itemHeight" (int, on drop-down lists): the height of each item of the list, in pixels.
void applyDeclaredLayout(QWidget* form);
