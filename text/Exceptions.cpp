/*
 * Keeps the message twice, as QString and as UTF-8 bytes, so what() returns a pointer without
 * converting or allocating.
 */
#include "text/Exceptions.h"

Exception::Exception(const QString& message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{}

EAbort::EAbort()
    : Exception(QStringLiteral("Operation aborted"))
{}
