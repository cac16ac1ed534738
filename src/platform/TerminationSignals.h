#pragma once

#include <QObject>

class QSocketNotifier;

// The signals with which a session or a person asks a program to end (SIGTERM at logout or
// shutdown, SIGINT from a terminal, SIGHUP when the terminal goes), each delivered as `received`
// on the event loop of the thread that made this object, so that the program can end as a closed
// window does instead of dying where it stands. The handlers only write the signal's number into
// a socket pair, the one thing a handler may safely do; a notifier reads it. The handlers are set
// as the object is made, the signals delivered from `startDelivery` on: one that comes between
// (while a project opens) waits for it. One object at a time; its end puts back the handlers
// that were there before.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the handlers could not be set (another object holds them, or no socket pair).
    bool isInstalled() const { return m_notifier != nullptr; }
    // From now on each signal is delivered as `received`, those that came before first.
    void startDelivery();

signals:
    void received(int signalNumber);

private:
    void readPending();

    int m_sockets[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};
