#include "shell/Application.h"

#include "BuildSettings.h"
#include "artwork/ArtworkIcons.h"
#include "artwork/PngReader.h"
#include "shell/DeclaredLayout.h"
#include "shell/FocusStyle.h"
#include "shell/NothingKept.h"
#include "text/Exceptions.h"

#ifdef PULSORA_FONT_MATCH_BY_FILE
#include "fontmatch/FontMatch.h"
#endif

#include <QIcon>
#include <QMessageBox>

Application::Application(int& argc, char** argv,
                         const std::function<void()>& fontConfigurationLoaded)
    : QApplication(argc, argv)
{
    // The display name is deliberately left unset: on X11 Qt appends it to every window title,
    // and the windows' captions are exact texts. applicationDisplayName() falls back to this.
    setApplicationName(QStringLiteral("Pulsora"));
    // Lets Wayland compositors and task bars match the windows with the installed desktop entry.
    setDesktopFileName(QString::fromLatin1(build::AppId));
    keepNothingOfTheRun();
    // The desktop's style, which shows where the keyboard focus is in every theme.
    setStyle(new FocusStyle);
    installArtworkIcons();
    installPngReader();
#ifdef PULSORA_FONT_MATCH_BY_FILE
    // Before the first font engine is set up.
    fontmatch::answerByFile();
#endif
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/MAINICON-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    // From here on the toolkit calls fontconfig itself, on this thread only.
    if (fontConfigurationLoaded)
        fontConfigurationLoaded();
    useDeclaredFaces();
}

Application* Application::current()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

int Application::run()
{
    if (QWidget* main = mainForm())
        main->show();
    return exec();
}

void Application::runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        Application* app = current();
        if (!app)
            throw;
        app->handleCurrentException();
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
    }
    return true;
}

std::optional<QString> Application::messageOfCurrentException()
{
    try {
        throw;
    } catch (const EAbort&) {
        // Silent by design.
        return std::nullopt;
    } catch (const Exception& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return tr("An unexpected error occurred");
    }
}

void Application::handleCurrentException()
{
    if (const std::optional<QString> message = messageOfCurrentException())
        reportException(*message);
}

QString Application::displayedMessage(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void Application::reportException(const QString& message)
{
    m_pendingMessages.append(displayedMessage(message));
    // The message box runs an event loop of its own; an exception raised inside it joins the
    // queue and is shown once the current box is closed.
    if (m_reporting)
        return;
    m_reporting = true;
    while (!m_pendingMessages.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, applicationName(), m_pendingMessages.takeFirst(),
                        QMessageBox::Ok);
        box.setObjectName(QStringLiteral("ExceptionMessageBox"));
        // Messages quote what the user typed (a height, a path): shown as typed, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    m_reporting = false;
}
