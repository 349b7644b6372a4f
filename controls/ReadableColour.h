#pragma once

class QWidget;

// Keeps the text colour a widget's layout declares readable on whatever background the desktop
// theme gives it: the declared colour is the hue, and the widget shows the shade of it that
// stands out from its background by the contrast text needs (contrast::readableShade), from the
// moment it is first shown, and follows every change of palette. The disabled colour is left as
// declared.
void keepColourReadable(QWidget* widget);
