/*
 * Routes user messages through one process-wide handler slot. Both public calls end in send, which
 * uses the installed handler or, while the slot is empty, the Qt log.
 */
#include "model/ModelMessages.h"

#include <QDebug>

namespace {

ModelMessages::Handler& currentHandler()
{
    static ModelMessages::Handler handler;
    return handler;
}

void send(const QString& text, bool isError)
{
    if (currentHandler()) {
        currentHandler()(text, isError);
        return;
    }
    if (isError)
        qWarning().noquote() << text;
    else
        qInfo().noquote() << text;
}

}  // namespace

namespace ModelMessages {

Handler setHandler(Handler handler)
{
    // Copied first, because the move below overwrites the slot.
    Handler previous = currentHandler();
    currentHandler() = std::move(handler);
    return previous;
}

void error(const QString& text)
{
    send(text, true);
}

void warn(const QString& text)
{
    send(text, false);
}

}  // namespace ModelMessages
