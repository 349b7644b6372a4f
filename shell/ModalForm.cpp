#include "shell/ModalForm.h"

#include "shell/Application.h"

#include <QAbstractButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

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
    connect(button, &QAbstractButton::clicked, this, &QDialog::close);
}

void ModalForm::showEvent(QShowEvent* event)
{
    if (m_closeButton && m_closeButton->icon().isNull())
        m_closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    QDialog::showEvent(event);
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
