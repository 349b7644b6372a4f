#pragma once

class QObject;

// Qt 6.4's bridge tells a change of accessible description with the object itself where AT-SPI
// puts the new text, so a screen reader that speaks the change of the focused control's
// description (Orca does) fails on it and says nothing. Built for Qt 6.4 only
// (cmake/QtVersions.cmake).
namespace atspi {

// Tells the accessibility bus again that the control's description changed, with its text, on
// the bridge's own connection. Nothing happens while no assistive tool is connected.
void tellDescriptionChange(QObject* control);

} // namespace atspi
