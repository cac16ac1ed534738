#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// Finds out whether the web services are reachable with one request and a time-out. Only the
// reply of the newest check, arriving in time, counts: a check that timed out or was replaced
// is aborted, and whatever its reply does later is dropped unseen.
class OnlineCheck : public QObject
{
    Q_OBJECT

public:
    explicit OnlineCheck(QObject* parent = nullptr);
    ~OnlineCheck() override;

    void start(const QUrl& url, int timeoutMilliseconds);
    // Abandons a running check without a result (the program is closing).
    void cancel();
    bool isRunning() const { return !m_reply.isNull(); }
    int droppedReplies() const { return m_dropped; }

signals:
    void finished(bool online);

private:
    void replyFinished(QNetworkReply* reply);
    void timedOut();
    void abandon();

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    int m_dropped = 0;
};
