#include "forms/ReportStatus.h"

#include "shell/Application.h"

#include <QDir>

QString ReportStatus::saved(const QString& path, const QString& home, bool modeNarrowed)
{
    if (modeNarrowed) {
        //: The status line after the report was saved over a file others could read or write,
        //: which the report no longer lets them; %1: where, the path shortened
        return tr("Saved to %1 (now yours alone)").arg(shortened(path, home));
    }
    //: The status line after the report was saved; %1: where, the path shortened
    return tr("Saved to %1").arg(shortened(path, home));
}

QString ReportStatus::printed(const printing::PrintResult& result, const QString& home)
{
    if (!result.printed)
        return {};
    if (!result.outputFile.isEmpty() && result.modeNarrowed) {
        //: The status line after the report was printed over a file others could read or write,
        //: which the report no longer lets them; %1: which, the path shortened
        return tr("Printed to %1 (now yours alone)").arg(shortened(result.outputFile, home));
    }
    if (!result.outputFile.isEmpty()) {
        //: The status line after the report was printed to a file; %1: which, the path shortened
        return tr("Printed to %1").arg(shortened(result.outputFile, home));
    }
    //: The status line after the report went to the printer
    return tr("Sent to the printer");
}

QString ReportStatus::failed(const QString& message)
{
    return Application::displayedMessage(message);
}

QString ReportStatus::shortened(const QString& path, const QString& home)
{
    QString shown = QDir::cleanPath(path);
    const QString cleanHome = QDir::cleanPath(home);
    if (!cleanHome.isEmpty() && cleanHome != QLatin1String("/") &&
        shown.startsWith(cleanHome + QLatin1Char('/')))
        shown = QLatin1Char('~') + shown.mid(cleanHome.size());
    const QStringList parts = shown.split(QLatin1Char('/'));
    // "~/a/b/file" and "/a/b/file" keep what they have; deeper paths lose their middle.
    constexpr qsizetype KeptWhole = 4;
    if (parts.size() > KeptWhole)
        shown = QStringLiteral("\u2026/") + parts.sliced(parts.size() - 2).join(QLatin1Char('/'));
    return QDir::toNativeSeparators(shown);
}
