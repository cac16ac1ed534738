/*
 * Stands in for the two elevation services so that look-ups can be tested over real HTTP without
 * leaving the machine. A test queues answers on the server, takes settings that point both
 * services at it, and reads back which requests came in. Requests and answers are handled on the
 * thread's event loop, so it has to run while a look-up is under way.
 */
#pragma once

#include "core/maps/ElevationServiceSettings.h"
#include "core/observations/ZElevation.h"
#include "support/HttpRequestHeader.h"

#include <QHash>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>

namespace elevationreplay {

// Replays recorded answers of the two elevation services on 127.0.0.1: one scripted answer per
// request, taken in order for the service the request's path names.
class ReplayServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMilliseconds = 0;
        QByteArray headers;  // further header lines, each ended by CR LF
    };

    ReplayServer()
    {
        // Port 0 lets the system choose a free one, which address() then reports.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void answerNationalMap(const Answer& a) { m_nationalMap.push_back(a); }
    void answerMapQuest(const Answer& a) { m_mapQuest.push_back(a); }
    QStringList requests;
    QStringList acceptedEncodings;  // the "Accept-Encoding" of each request

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // A request can arrive in pieces; the bytes of each socket are gathered until the blank
        // line that ends the headers.
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QString target = QString::fromLatin1(buffer.split(' ').value(1));
        requests << target;
        acceptedEncodings << testsupport::requestHeader(buffer.split('\n'), "accept-encoding:");
        auto& queue = target.startsWith("/epqs") ? m_nationalMap : m_mapQuest;
        // The request is already noted by now, but the connection just stays open, so the look-up
        // runs into its own time limit.
        if (queue.empty())
            return;  // never answered
        // The answer is taken off the queue before its delay starts, so answers go to requests in
        // order of arrival even when delays overlap.
        const Answer answer = queue.front();
        queue.pop_front();
        // The look-up may give up and the socket be gone before the delay is over; the guarded
        // pointer then reads as null and nothing is written.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(answer.delayMilliseconds, this, [guarded, answer] {
            if (!guarded || guarded->state() != QAbstractSocket::ConnectedState)
                return;
            guarded->write(QString("HTTP/1.1 %1 X\r\nContent-Type: text/xml\r\nContent-Length: %2\r\n")
                               .arg(answer.status)
                               .arg(answer.body.size())
                               .toLatin1()
                           + answer.headers + "Connection: close\r\n\r\n" + answer.body);
            guarded->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    std::deque<Answer> m_nationalMap, m_mapQuest;
};

// Look-ups that ask `server` for both services, straight (no proxy between), giving up after a
// second.
inline ElevationServiceSettings replayedServices(const ReplayServer& server)
{
    // This sets the proxy for the whole process, and it stays so after the look-up.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ElevationServiceSettings settings;
    settings.nationalMapAddress = server.address();
    settings.mapQuestAddress = server.address();
    settings.mapQuestKey = "Fmjtd%7Cluur2q";
    settings.timeoutMilliseconds = 1000;
    return settings;
}

// The elevation is text, so a test can also send something that is no number. The blanks around it
// are part of the answer, and the reader has to cope with them.
inline ReplayServer::Answer nationalMapSays(const QString& elevation, int delay = 0)
{
    // The service wraps its XML as escaped text.
    return {200,
            QString("<?xml version=\"1.0\"?><USGS_Elevation_Point_Query_Service><Elevation_Query "
                    "x=\"1\" y=\"2\"><Data_Source>3DEP</Data_Source><Elevation> %1 </Elevation>"
                    "<Units>Meters</Units></Elevation_Query></USGS_Elevation_Point_Query_Service>")
                .arg(elevation)
                .toUtf8(),
            delay,
            {}};
}

inline ReplayServer::Answer mapQuestSays(const QString& height, int delay = 0)
{
    return {200,
            QString("<response><info><statuscode>0</statuscode></info><elevationProfile><distance>0"
                    "</distance><height>%1</height></elevationProfile></response>")
                .arg(height)
                .toUtf8(),
            delay,
            {}};
}

// Answers from plain fields, so a test can change a condition even while a look-up is running.
class Host : public ElevationHost
{
public:
    bool servicesReachable() const override { return reachable; }
    bool closing() const override { return isClosing; }
    bool metres() const override { return inMetres; }
    bool mouseOverMap() const override { return mouseOver; }
    bool reachable = true, isClosing = false, inMetres = true, mouseOver = true;
};

}  // namespace elevationreplay
