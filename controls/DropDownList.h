#pragma once

#include "atspi/SelectionBridge.h"

#include <QComboBox>

// A drop-down list whose items may all have one height, in pixels. Its pop-up list is built when
// it is first needed, normally when it first opens: until then the control holds only its
// items, which keeps hidden windows cheap to create. Assistive tools see its answer as the
// selected item of its list, and may choose one there.
class DropDownList : public QComboBox, private atspi::SelectionProvider {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit DropDownList(QWidget* parent = nullptr);

    // 0 leaves the style's own height.
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int pixels);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool popupBuilt() const;
    void selectInPopup(int index);

    int selectedRow() const override;
    bool selectRow(int row) override;
    QAccessibleInterface* selectionHolder() const override;
    QAccessibleInterface* rows() const override;

    int m_itemHeight = 0;
    int m_heightInPopup = 0;
    bool m_shownOnce = false;
};
