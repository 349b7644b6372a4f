#pragma once

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

// The text a message box shows: its text as it stands when the box shows it as plain text; when
// the box would read it as markup, the text with a mark before it, so that a test that expects
// the text as typed fails.
inline QString shownText(const QMessageBox* box)
{
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const Qt::TextFormat format = label ? label->textFormat() : box->textFormat();
    const bool markup =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(box->text()));
    return markup ? QStringLiteral("[shown as markup] ") + box->text() : box->text();
}

// The same for a label: its text as typed while it shows it as plain text, marked otherwise.
inline QString shownText(const QLabel* label)
{
    const Qt::TextFormat format = label->textFormat();
    const bool markup =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return markup ? QStringLiteral("[shown as markup] ") + label->text() : label->text();
}
