#include "app/DisplayCheck.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

// Qt's messages while the check runs. The last word of a platform plugin ("could not connect to
// display :1") tells more than that of the plugin loader ("Could not load the plugin"). Qt may
// report from a thread of its own while the application object connects, hence the guard.
std::mutex guard;
QList<Held>* held = nullptr;
QString lastPlatformMessage;
QString lastLoaderMessage;

QString environment(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString();
}

QString described(const QString& what, const QString& value)
{
    return value.isNull() ? what + QStringLiteral(" is not set")
                          : QStringLiteral("%1 is \"%2\"").arg(what, value);
}

// The line printed when no display can be used: what the environment named, and why it failed.
QString failureLine(const QString& display, const QString& waylandDisplay, const QString& platform,
                    const QString& reason)
{
    QString line = QStringLiteral("pulsora: no usable display (%1, %2")
                       .arg(described(QStringLiteral("DISPLAY"), display),
                            described(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay));
    if (!platform.isNull())
        line += QStringLiteral(", %1").arg(described(QStringLiteral("QT_QPA_PLATFORM"), platform));
    line += QLatin1Char(')');
    if (!reason.isEmpty())
        line += QStringLiteral(": ") + reason.trimmed();
    return line;
}

} // namespace

DisplayCheck::DisplayCheck()
{
    {
        const std::lock_guard lock(guard);
        held = new QList<Held>;
    }
    m_previous = qInstallMessageHandler(&DisplayCheck::handle);
}

DisplayCheck::~DisplayCheck()
{
    passed();
}

void DisplayCheck::passed()
{
    QList<Held> messages;
    {
        const std::lock_guard lock(guard);
        if (!held)
            return;
        qInstallMessageHandler(m_previous);
        messages = *held;
        delete held;
        held = nullptr;
    }
    for (const Held& message : std::as_const(messages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.message);
    }
}

void DisplayCheck::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    const std::lock_guard lock(guard);
    if (type == QtFatalMsg) {
        const QString line = failureLine(
            environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("QT_QPA_PLATFORM"),
            lastPlatformMessage.isEmpty() ? lastLoaderMessage : lastPlatformMessage);
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
        _exit(1);
    }
    // While the application object connects, what is not the loader's is the platform's: the
    // Wayland plugin reports without a category.
    if (category == "qt.qpa.plugin")
        lastLoaderMessage = message;
    else
        lastPlatformMessage = message;
    if (held)
        held->append({type, category, message});
}
