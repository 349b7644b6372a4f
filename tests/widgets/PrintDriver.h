#pragma once

#include "ModalDriver.h"
#include "printing/Printing.h"
#include "text/Exceptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

// What came of a print through the print module.
struct PrintAttempt {
    printing::PrintResult result;
    QString failure;         // the message of the Exception it threw
    QStringList questions;   // what the print dialog asked before it printed
    bool dialogSeen = false; // the print dialog came up with the file controls it names
    QString proposedFile;    // the file the dialog offered before the path was typed
};

// Prints through the print module in the folder given, choosing "Print to File (PDF)" in the
// print dialog and typing the path there as a user does; the dialog's question whether to
// replace a file of that name is answered Yes. Where the dialog refuses the file instead, the
// print is cancelled, as a user who gives up does.
inline PrintAttempt
printToFile(const QString& moduleFolder, const QString& path, const printing::PaintDocument& paint,
            const printing::Document& document = {QStringLiteral("Report"), {}, {}})
{
    PrintAttempt attempt;
    bool refused = false;
    ModalDriver driver([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            attempt.questions.append(box->text());
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
            } else {
                refused = true;
                box->close();
            }
            return false;
        }
        if (refused) {
            modal->close();
            return true;
        }
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (modal->objectName() != QLatin1String("PrintDialog") || !printers || !file || !buttons ||
            !buttons->button(QDialogButtonBox::Ok)) {
            modal->close();
            return true;
        }
        attempt.dialogSeen = true;
        // The last entry is the PDF file, after the printers the system has, if any.
        printers->setCurrentIndex(printers->count() - 1);
        attempt.proposedFile = file->text();
        file->setText(path);
        // Queued: the dialog's question box runs a loop of its own.
        QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), &QPushButton::click,
                                  Qt::QueuedConnection);
        return false;
    });
    try {
        attempt.result =
            printing::printDocument(nullptr, document, QPageSize::A4, paint, {moduleFolder});
    } catch (const Exception& error) {
        attempt.failure = error.message();
    }
    return attempt;
}
