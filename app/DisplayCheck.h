#pragma once

#include <QtGlobal>

// Watches Qt's messages while the application object connects to the display. When no display
// can be used, Qt ends the program through a fatal message that aborts, which may leave a core
// file or a crash report behind; this prints one line that names what was tried instead, and
// exits with status 1. Once the connection is made, the messages Qt gave on the way are passed on
// as they came.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The connection is made: Qt's messages go where they went before.
    void passed();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous = nullptr;
};
