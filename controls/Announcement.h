#pragma once

#include <QString>

class QWidget;

// Tells a screen reader something that changed away from the focus: the details that opened,
// the outcome of a save. Where Qt's bridge can announce (Qt 6.8), the message is said as coming
// from the control given, a quarter of a second later: after the events of what appeared on the
// screen, among which a screen reader would drop it. Before that it becomes
// the control's accessible description, which the screen reader says with the control when the
// focus is on it or comes back to it: give the control that has the focus, or the one the focus
// returns to.
//
// Where the focus comes back to the control right then (a dialog it opened has closed), a screen
// reader reads it with the description: say so with Focus::Returns, or it hears it twice.
enum class Focus { Stays, Returns };
void announce(QWidget* control, const QString& message, Focus focus = Focus::Stays);

// Takes back what announce() left on the control, once it no longer holds; a description the
// control had of its own comes back.
void withdrawAnnouncement(QWidget* control);
