#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QtGlobal>

class QNetworkAccessManager;
class QNetworkReply;

// A GET whose reply costs no more than its limits, whatever the server sends. The body is asked
// for as it is ("Accept-Encoding: identity"), so the network layer inflates nothing behind the
// byte count; a reply that grows past `maxBytes`, stays silent for `idleMs` or lasts longer than
// `wholeMs` in all is aborted and ends as failed. The network layer holds no more than
// kReadBufferBytes of the body at a time: the body is taken from it as it arrives into a buffer of
// the reply's own, which aborts the reply as soon as it would pass `maxBytes`, so that no more
// than the limit and one read buffer is ever held, however fast the server sends.
class BoundedDownload
{
public:
    struct Limits
    {
        qint64 maxBytes;
        int idleMs;   // 0: no limit of silence
        int wholeMs;  // 0: none here (the caller keeps its own deadline)
    };
    static constexpr qint64 kReadBufferBytes = 64 * 1024;

    static QNetworkReply* get(QNetworkAccessManager& manager, QNetworkRequest request, const Limits& limits);
    // True when the finished `reply` ended without error, within the byte limit and with its body
    // as it is: only then may its body be used.
    static bool finishedWithin(const QNetworkReply& reply, const Limits& limits);
    // The body received so far (all of it once the reply has finished).
    static QByteArray body(const QNetworkReply& reply);
    // The bytes the reply holds at the moment: its body and what the network layer buffers.
    static qint64 heldBytes(const QNetworkReply& reply);
};
