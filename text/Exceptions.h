#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The program's failures. An exception that leaves an event handler is shown to the user by the
// application object's default handler, which then returns to the main loop.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Ends an action quietly: the default handler shows nothing for it.
class EAbort : public Exception {
public:
    EAbort();
};

// A text that does not hold the value it was asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
