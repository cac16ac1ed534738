#pragma once

#include "core/maps/ElevationServiceSettings.h"
#include "core/observations/ObservationPoint.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>

#include <memory>

class QNetworkReply;

// What the elevation look-up asks of the running program.
class ElevationHost
{
public:
    virtual ~ElevationHost() = default;
    virtual bool servicesReachable() const = 0;
    virtual bool closing() const = 0;
    virtual bool metres() const = 0;        // else feet
    virtual bool mouseOverMap() const = 0;  // for look-ups under the mouse cursor
};

// Asks web services for the ground elevation at a WGS 84 point: the National Map point-query
// service first, the Map Quest profile service as the fallback. One request is in flight at a
// time; a service that does not answer in time is aborted and left alone until the re-enabling.
class ZElevation : public QObject
{
    Q_OBJECT

public:
    ZElevation(const ElevationServiceSettings& settings, std::shared_ptr<ElevationHost> host);
    ~ZElevation() override;

    void requestElevation(double lng, double lat);
    void requestElevationForPoint(const ObservationPoint& point);

    bool busy() const { return m_busy; }
    bool usesNationalMap() const { return m_useNationalMap; }
    bool mapQuestEnabled() const { return m_mapQuestEnabled; }
    // Answers come in metres when this is set, else in feet.
    bool asksInMetres() const { return m_host->metres(); }

signals:
    void ElevationReady(ObservationPoint point);
    // The status-bar text: the value found, or empty.
    void ElevationText(QString text);

public slots:
    void NationalMapElevationReady(QNetworkReply* reply);
    void MapQuestElevationReady(QNetworkReply* reply);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    enum class Service { NationalMap, MapQuest };
    bool acceptsRequest(double lng, double lat) const;
    void askFirstService(double lng, double lat);
    void requestNationalMap(double lng, double lat);
    void requestMapQuest(double lng, double lat);
    void send(QNetworkAccessManager& network, const QString& url, int& timer);
    void handleReply(QNetworkReply* reply, Service service);
    void stopTimer(int& timer);
    void abortPendingReply();

    ElevationServiceSettings m_settings;
    std::shared_ptr<ElevationHost> m_host;
    QNetworkRequest m_request;
    QNetworkAccessManager m_mapQuestNetwork;
    QNetworkAccessManager m_nationalMapNetwork;
    QNetworkReply* m_pendingReply = nullptr;
    bool m_busy = false;
    ObservationPoint m_point;
    bool m_fromCursor = false;
    double m_lastLat = 0.0;
    double m_lastLng = 0.0;
    bool m_haveLast = false;
    bool m_useNationalMap = true;
    bool m_mapQuestEnabled = true;
    int m_nationalMapTimer = 0;
    int m_mapQuestTimer = 0;
    int m_resetTimer = 0;
};
