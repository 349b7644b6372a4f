#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

// The application object: gives the program its name and icon, runs the main loop around the
// main window, and is the default handler of exceptions that escape an event handler.
class Application : public QApplication {
    Q_OBJECT

public:
    // The program's faces are resolved (useDeclaredFaces()) before the constructor returns, once
    // fontConfigurationLoaded, when given, has returned: it waits for a font configuration
    // loaded on another thread.
    Application(int& argc, char** argv, const std::function<void()>& fontConfigurationLoaded = {});

    // The running application object, or null when the program runs without one (as widget
    // tests do).
    static Application* current();

    // The window whose closing ends the main loop, and above which the modal windows stay.
    QWidget* mainForm() const { return m_mainForm; }
    void setMainForm(QWidget* form) { m_mainForm = form; }

    // Shows the main window and dispatches events until it closes.
    int run();

    // Runs an event handler. An exception that escapes it goes to the default handler right
    // here, before it can unwind through the toolkit's frames, which are built without
    // exception cleanups. Without our application object the exception is passed on.
    static void runHandler(const std::function<void()>& handler);

    // The last net: an exception that escapes an event override still reaches the default
    // handler, though the frames it crossed could not clean up after themselves.
    bool notify(QObject* receiver, QEvent* event) override;

    // The text the default handler shows for an exception's message.
    static QString displayedMessage(const QString& message);
    // What the default exception handler says of the exception being handled; nothing for
    // EAbort, which it keeps silent. Call it inside a catch block only.
    static std::optional<QString> messageOfCurrentException();

private:
    // The default handler for the exception being handled.
    void handleCurrentException();
    void reportException(const QString& message);

    QPointer<QWidget> m_mainForm;
    QStringList m_pendingMessages;
    bool m_reporting = false;
};
