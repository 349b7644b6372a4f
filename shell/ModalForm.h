#pragma once

#include <QDialog>

class QAbstractButton;

// How a secondary window ended its modal show.
enum ModalResult {
    mrCancel = QDialog::Rejected, // closed through a close button, the close box or Escape
    mrOk = QDialog::Accepted,
};

// The kind of frame a window has, as far as the window manager is asked for it.
enum class Border {
    Single,   // fixed size, normal title bar
    Sizeable, // the user may resize it
    Tool,     // fixed size, small title bar
    None,     // no frame and no title bar
};

enum class CloseBox { Hidden, Shown };

// A secondary window. It is created once, hidden between showings, and keeps the contents of its
// controls; a modal show blocks the caller and every other window of the program until the
// window's modal result is set.
class ModalForm : public QDialog {
    Q_OBJECT

public:
    explicit ModalForm(QWidget* parent = nullptr);

    // Centres the window on its screen and runs it modally.
    int showModal();
    void setModalResult(ModalResult result) { done(result); }

protected:
    // Call after the declared layout is loaded: a fixed-size frame keeps the declared size.
    void setBorder(Border border, CloseBox closeBox);
    // Makes a button of the close kind: it closes the window and shows the style's close glyph,
    // in the button's text colour.
    void setCloseKind(QAbstractButton* button);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stayAboveMainForm();

    // The glyph is looked up in the icon theme, which is slow, so it waits for the first showing.
    QAbstractButton* m_closeButton = nullptr;
    bool m_glyphShown = false;
};
