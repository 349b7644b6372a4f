#pragma once

class QWidget;

// Draws the style's focus frame around a widget that has the keyboard focus; call it from the
// widget's paintEvent, after its own painting. Does nothing without the focus.
void paintFocusFrame(QWidget* widget);
