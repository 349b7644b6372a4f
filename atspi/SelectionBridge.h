#pragma once

#include <QList>

class QAccessibleInterface;
class QObject;

// Qt 6.4's bridge to the AT-SPI accessibility bus offers no Selection interface, so assistive
// tools cannot ask a list which of its items is selected; screen readers read the answer of a
// drop-down list that way, and stay silent without it. This adds the interface, on the bridge's
// own D-Bus connection, for the controls that offer a selection, and answers as Qt's bridge does
// from Qt 6.5 on for a control and for its list of rows with single selection. Built for Qt 6.4
// only (cmake/QtVersions.cmake).
namespace atspi {

// What a control with a list of rows tells about its selection.
class SelectionProvider {
public:
    virtual ~SelectionProvider() = default;

    // The selected row, or -1 when none is.
    virtual int selectedRow() const = 0;
    virtual int rowCount() const = 0;
    // Selects a row as the user would; false when the row cannot be selected.
    virtual bool selectRow(int row) = 0;
    // The control's own accessible object, which answers for the selection.
    virtual QAccessibleInterface* selectionHolder() const = 0;
    // The accessible object whose children are the rows, which answers for it too.
    virtual QAccessibleInterface* rows() const = 0;
};

// Offers the provider's selection on the accessibility bus for as long as `control` lives. The
// accessible objects are asked for only while assistive tools are connected.
void offerSelection(QObject* control, SelectionProvider* provider);

// The control's list of rows is about to be handed to an assistive tool: from then on the list
// answers for the selection too. Called by the control's accessible object when it gives out
// its children, so that the list is not made before a tool asks for it.
void offerRows(QObject* control);

} // namespace atspi
