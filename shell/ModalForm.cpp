#include "shell/ModalForm.h"

#include "shell/Application.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// The style's close glyph is drawn black; painted in the button's text colour instead, it shows
// on dark themes too.
QIcon closeGlyph(const QAbstractButton* button)
{
    const QIcon standard = button->style()->standardIcon(QStyle::SP_DialogCloseButton);
    QIcon glyph;
    for (const QSize& size : standard.availableSizes()) {
        for (auto [mode, group] : {std::pair{QIcon::Normal, QPalette::Active},
                                   std::pair{QIcon::Disabled, QPalette::Disabled}}) {
            QPixmap pixmap = standard.pixmap(size, 1.0);
            QPainter painter(&pixmap);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), button->palette().color(group, QPalette::ButtonText));
            painter.end();
            glyph.addPixmap(pixmap, mode);
        }
    }
    return glyph;
}

} // namespace

ModalForm::ModalForm(QWidget* parent)
    : QDialog(parent)
{}

void ModalForm::setBorder(Border border, CloseBox closeBox)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    switch (border) {
    case Border::Single:
    case Border::Sizeable:
        flags |= Qt::Dialog | Qt::WindowTitleHint;
        break;
    case Border::Tool:
        flags |= Qt::Tool | Qt::WindowTitleHint;
        break;
    case Border::None:
        flags |= Qt::Dialog | Qt::FramelessWindowHint;
        break;
    }
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    if (border == Border::Sizeable) {
        setMinimumSize(size());
        setSizeGripEnabled(false);
    } else {
        setFixedSize(size());
    }
}

void ModalForm::setCloseKind(QAbstractButton* button)
{
    m_closeButton = button;
    // Tests find the buttons that carry the close glyph by this.
    button->setProperty("closeKind", true);
    connect(button, &QAbstractButton::clicked, this, &QDialog::close);
    button->installEventFilter(this);
}

void ModalForm::showEvent(QShowEvent* event)
{
    if (m_closeButton && !m_glyphShown) {
        m_closeButton->setIcon(closeGlyph(m_closeButton));
        m_glyphShown = true;
    }
    QDialog::showEvent(event);
}

// The button's own palette change: the window's comes before its children take the new colours.
bool ModalForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_closeButton && event->type() == QEvent::PaletteChange && m_glyphShown)
        m_closeButton->setIcon(closeGlyph(m_closeButton));
    return QDialog::eventFilter(watched, event);
}

int ModalForm::showModal()
{
    stayAboveMainForm();
    const QRect area =
        (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(area.center() - rect().center());
    return exec();
}

// Without a transient parent the window manager may let the main window cover a modal window.
void ModalForm::stayAboveMainForm()
{
    const Application* app = Application::current();
    QWidget* main = app ? app->mainForm() : nullptr;
    if (!main || main == this || !main->windowHandle())
        return;
    winId();
    windowHandle()->setTransientParent(main->windowHandle());
}
