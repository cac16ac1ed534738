#include "core/app/OnlineCheck.h"

#include <QNetworkReply>
#include <QNetworkRequest>

OnlineCheck::OnlineCheck(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &OnlineCheck::timedOut);
    connect(&m_manager, &QNetworkAccessManager::finished, this, &OnlineCheck::replyFinished);
}

OnlineCheck::~OnlineCheck() { abandon(); }

void OnlineCheck::start(const QUrl& url, int timeoutMilliseconds)
{
    abandon();
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        emit finished(false);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_manager.head(request);
    m_timer.start(timeoutMilliseconds);
}

void OnlineCheck::cancel() { abandon(); }

void OnlineCheck::abandon()
{
    m_timer.stop();
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply.clear();
        reply->abort();
    }
}

void OnlineCheck::timedOut()
{
    if (m_reply.isNull())
        return;
    abandon();
    emit finished(false);
}

void OnlineCheck::replyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply.data()) {
        ++m_dropped;  // a reply of an abandoned check: too late to mean anything
        return;
    }
    m_reply.clear();
    m_timer.stop();
    // Any answer from the server, even an error status, shows that it can be reached.
    const bool answered = reply->error() == QNetworkReply::NoError
                          || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    emit finished(answered);
}
