#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's opener: records every address the program asks to open, for every
// scheme a caption could smuggle in.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const QString& scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    ~UrlRecorder() override
    {
        for (const QString& scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList opened;

public Q_SLOTS:
    void record(const QUrl& url) { opened.append(url.toString()); }

private:
    static QStringList schemes()
    {
        return {"http", "https", "ftp", "mailto", "file", "javascript", "data", "sh"};
    }
};
