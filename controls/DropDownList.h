#pragma once

#include <QComboBox>

class QAccessibleInterface;
class QItemSelection;

// A drop-down list whose items may all have one height, in pixels. Its pop-up list is built when
// it is first needed, normally when it first opens: until then the control holds only its
// items, which keeps hidden windows cheap to create. Assistive tools see its answer as the
// selected item of its list, and may choose one there. Only a list with the focus answers the
// mouse wheel; over any other, the wheel scrolls what holds the list.
class DropDownList : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit DropDownList(QWidget* parent = nullptr);

    // 0 leaves the style's own height.
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int pixels);

    void showPopup() override;
    void hidePopup() override;

    // What a screen reader says for the list's answer: the answer, or that there is none yet.
    QString spokenAnswer() const;

    // Fills the list with the options and no answer chosen, as it shows with none.
    void fillUnanswered(const QStringList& options);

    // Chooses a row as the user would; false when there is no such row.
    bool chooseRow(int row);
    // The accessible object of the pop-up list, which is built if it is not yet: only assistive
    // tools ask for it before the user opens the list.
    QAccessibleInterface* rows();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool popupBuilt() const;
    void selectInPopup(int index);
    void followPopupSelection(const QItemSelection& selected);
    void returnPopupToTheAnswerLater();
    void keepPopupInStep();

    int m_itemHeight = 0;
    int m_heightInPopup = 0;
    bool m_shownOnce = false;
    bool m_popupInStep = false;
};
