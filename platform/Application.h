#pragma once

#include <QApplication>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The application object: gives the program its name and icon, owns every window from its
// creation to the end of the run, and is the default handler of exceptions that escape an event
// handler.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Creates a window that lives until the application object is destroyed. The first window
    // created becomes the main window.
    template <class Form, class... Args> Form* createForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form* created = form.get();
        m_forms.push_back(std::move(form));
        return created;
    }

    QWidget* mainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    // Every window created so far, in the order of creation.
    QList<QWidget*> forms() const;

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

private:
    // The default handler for the exception being handled.
    void handleCurrentException();
    void reportException(const QString& message);

    std::vector<std::unique_ptr<QWidget>> m_forms;
    QStringList m_pendingMessages;
    bool m_reporting = false;
};
