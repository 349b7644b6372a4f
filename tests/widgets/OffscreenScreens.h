#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// One screen of the offscreen platform, in device pixels, at x on one desktop. 96 is a scale of
// 1; Qt scales the windows by logicalDpi / 96.
inline QJsonObject offscreenScreen(const QString& name, int x, int width, int height,
                                   int logicalDpi = 96)
{
    return {{"name", name},        {"x", x},           {"y", 0},
            {"width", width},      {"height", height}, {"logicalDpi", logicalDpi},
            {"logicalBaseDpi", 96}};
}

// Gives the offscreen platform these screens, and has it frame its windows as a window manager
// would, through a configuration file in folder, which outlives the application. Called before
// the application is made; false when the file cannot be written.
inline bool useOffscreenScreens(const QTemporaryDir& folder, const QJsonArray& screens)
{
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    const QByteArray json =
        QJsonDocument(QJsonObject{{"screens", screens}, {"windowFrameMargins", true}}).toJson();
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.toLocal8Bit());
    return true;
}
