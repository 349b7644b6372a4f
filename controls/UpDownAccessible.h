#pragma once

class QLineEdit;

// Makes screen readers see every up-down control as a spin button whose value is the number it
// steps, which they can raise, lower or set, and its buddy as an edit box with that value too.
// Safe to call more than once.
void installUpDownAccessibility();

// The edit box has become an up-down's buddy: from now on assistive tools see it with the value.
// Its accessible object, when Qt has made one already (the edit box's text was set before), is
// made again.
void exposeBuddyValue(QLineEdit* buddy);
