#pragma once

#include <QLabel>

// A label that shows an address, underlined under a pointing-hand cursor, turns blue while the
// mouse is over it, and opens the address in the user's browser or mail program when clicked.
// Its caption is both the text shown and the address; the kind of address supplies the scheme
// when the caption lacks it ("www.example.org" opens "http://www.example.org").
class TURLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TURLType URLType READ URLType WRITE setURLType)

public:
    enum TURLType { utHTTP, utFTP, utMailTo };
    Q_ENUM(TURLType)

    // Where the label's cursor is kept in the program's cursor table.
    static constexpr int CursorNumber = 512;

    explicit TURLLabel(QWidget* parent = nullptr);

    TURLType URLType() const { return m_type; }
    void setURLType(TURLType type) { m_type = type; }

    // The address a click opens: the caption, with the scheme of its kind put in front unless
    // the caption holds it already (in any letter case, anywhere).
    QString address() const;

Q_SIGNALS:
    void clicked();

public Q_SLOTS:
    // Raises clicked(), then opens the address. An address that cannot be opened is ignored.
    void click();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showInColour(const QColor& onLight, const QColor& onDark);

    TURLType m_type = utHTTP;
};
