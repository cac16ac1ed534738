/*
 * Carries signals from their handlers, which can interrupt the program at almost any point, to the
 * event loop through a non-blocking socket pair. The handlers write one byte per signal at one
 * end; a notifier on the other end, disabled until delivery starts, has the bytes read and
 * emitted. The handlers get no object, so the socket and the previous handlers are globals, held
 * by one instance at a time.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);

// The socket the handlers write to while an object is installed; -1 otherwise.
volatile sig_atomic_t g_writeSocket = -1;
struct sigaction g_previous[kSignalCount];

void writeSignalNumber(int signalNumber)
{
    // The interrupted code may be about to read errno, so the write must not change it.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: with the socket full, the signals already waiting there say enough.
    const ssize_t written = ::write(g_writeSocket, &byte, 1);
    static_cast<void>(written);
    errno = savedErrno;
}

bool installHandlers()
{
    struct sigaction action = {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i)
        if (::sigaction(kSignals[i], &action, &g_previous[i]) != 0)
            return false;
    return true;
}

void restoreHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (g_writeSocket >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_sockets) != 0) {
        m_sockets[0] = m_sockets[1] = -1;
        return;
    }
    // Set before the handlers, which would otherwise write to -1 if a signal came at once.
    g_writeSocket = m_sockets[1];
    if (!installHandlers()) {
        restoreHandlers();
        g_writeSocket = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_sockets[0], QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
}

void TerminationSignals::startDelivery()
{
    // The notifier reports bytes that wait in the socket as soon as it is enabled.
    if (m_notifier)
        m_notifier->setEnabled(true);
}

TerminationSignals::~TerminationSignals()
{
    // Only the object that set the handlers has a notifier; another must leave them alone. The
    // handlers go before the socket they write to is closed.
    if (m_notifier) {
        restoreHandlers();
        g_writeSocket = -1;
    }
    for (const int socket : m_sockets)
        if (socket >= 0)
            ::close(socket);
}

void TerminationSignals::readPending()
{
    unsigned char bytes[64];
    ssize_t count = 0;
    // Ends when the emptied socket returns -1 instead of blocking.
    while ((count = ::read(m_sockets[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
}
