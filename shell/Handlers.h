#pragma once

#include "shell/Application.h"

#include <QObject>

// Binds a signal to a window's event handler, the way a declared layout binds its events: the
// handler runs under the application's default exception handler.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection bindHandler(const Sender* sender, Signal signal, Receiver* receiver,
                                    void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        Application::runHandler([receiver, handler] { (receiver->*handler)(); });
    });
}
