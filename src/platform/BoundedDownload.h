#pragma once

#include <QNetworkRequest>
#include <QtGlobal>

class QNetworkAccessManager;
class QNetworkReply;

// A GET whose reply costs no more than its limits, whatever the server sends. The body is asked
// for as it is ("Accept-Encoding: identity"), so the network layer inflates nothing behind the
// byte count; a reply that grows past `maxBytes`, stays silent for `idleMs` or lasts longer than
// `wholeMs` in all is aborted and ends as failed.
class BoundedDownload
{
public:
    struct Limits
    {
        qint64 maxBytes;
        int idleMs;   // 0: no limit of silence
        int wholeMs;  // 0: none here (the caller keeps its own deadline)
    };

    static QNetworkReply* get(QNetworkAccessManager& manager, QNetworkRequest request, const Limits& limits);
    // True when the finished `reply` ended without error, within the byte limit and with its body
    // as it is: only then may its body be read.
    static bool finishedWithin(const QNetworkReply& reply, const Limits& limits);
};
