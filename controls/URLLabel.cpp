/*
 * Shows a caption as a link and opens it on a left click or on Return, Enter or Space. Mouse and
 * keyboard both end in click(), which emits clicked() and then hands address() to shellOpen(). The
 * address is worked out from the current caption and type at each call, so a change to either
 * needs no refresh. Entering and leaving only recolour the label through its palette.
 */
#include "controls/URLLabel.h"

#include "BuildSettings.h"
#include "artwork/Artwork.h"
#include "controls/URLLabelAccessible.h"
#include "shell/CursorTable.h"
#include "shell/ShellOpen.h"
#include "text/LinkAddress.h"

#include <QApplication>
#include <QBitmap>
#include <QKeyEvent>

namespace {

QCursor pointingHand()
{
    const QBitmap shape =
        QBitmap::fromImage(readArtwork(QStringLiteral(":/cursors/URLCURSOR_1.xbm")));
    const QBitmap mask =
        QBitmap::fromImage(readArtwork(QStringLiteral(":/cursors/URLCURSOR_1_mask.xbm")));
    return {shape, mask, 5, 0};
}

links::Kind kindOf(TURLLabel::TURLType type)
{
    switch (type) {
    case TURLLabel::utFTP:
        return links::Kind::Ftp;
    case TURLLabel::utMailTo:
        return links::Kind::Mail;
    case TURLLabel::utHTTP:
        break;
    }
    return links::Kind::Web;
}

// Links keep the control font of the desktop, whatever the window they sit on uses.
QFont linkFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    font.setUnderline(true);
    // Marks every property as set, so that a parent's font cannot replace those not set here, such
    // as the family.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

TURLLabel::TURLLabel(QWidget* parent)
    : QLabel(parent)
{
    installURLLabelAccessibility();
    setText(QString::fromUtf8(build::WebAddress));
    setFont(linkFont());
    CursorTable::set(CursorNumber, pointingHand());
    setCursor(CursorTable::cursor(CursorNumber));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
}

QString TURLLabel::address() const
{
    return links::addressFor(text(), kindOf(m_type));
}

void TURLLabel::click()
{
    // Slots connected directly run before the address is read, so a caption they change is the one
    // opened.
    Q_EMIT clicked();
    shellOpen(address());
}

void TURLLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    showInColour(Qt::blue, QColor(0x8a, 0xb4, 0xf8));
}

void TURLLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    // The label's own palette still holds the hover colour here, so the colour for a dark
    // background comes from the parent, or from the application without one.
    showInColour(Qt::black, parentWidget() ? parentWidget()->palette().color(QPalette::WindowText)
                                           : QApplication::palette().color(QPalette::WindowText));
}

// Blue and black are for a light background; on a dark one they would vanish, so the label
// takes colours that can be read there.
void TURLLabel::showInColour(const QColor& onLight, const QColor& onDark)
{
    const bool darkBackground = palette().color(QPalette::Window).lightness() < 128;
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::WindowText, darkBackground ? onDark : onLight);
    setPalette(colours);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing the button outside the label opens nothing, so a press can be called off by
    // dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void TURLLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        click();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}
