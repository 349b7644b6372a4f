#pragma once

#include "printing/Printing.h"

#include <QCoreApplication>
#include <QString>

// What the details' status line says after a save or a print.
class ReportStatus {
    Q_DECLARE_TR_FUNCTIONS(ReportStatus)

public:
    // Where the report was saved, and whether the file it replaced lost the rights of others to
    // read it.
    static QString saved(const QString& path, const QString& home, bool modeNarrowed = false);
    // What a print became: sent to the printer, or the file it was printed to (and whether the
    // file it replaced lost the rights of others); empty when the print dialog was cancelled,
    // which changes nothing worth saying.
    static QString printed(const printing::PrintResult& result, const QString& home);
    // The error that stopped a save or a print, as the message box says it.
    static QString failed(const QString& message);

    // A path short enough for one line: the home folder as "~", and with more than two folders
    // in it, only the last folder and the file name after "…".
    static QString shortened(const QString& path, const QString& home);
};
