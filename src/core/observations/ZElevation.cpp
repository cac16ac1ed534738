/*
 * Asks the National Map and Map Quest services for the ground elevation at a point and reports the
 * answer through signals. A request passes the checks in acceptsRequest, goes to one service
 * through send, and comes back in handleReply, which emits the value or hands the point on to Map
 * Quest. m_busy guards m_point, the point the running request belongs to, and m_pendingReply tells
 * the reply in flight from aborted ones. Time-outs arrive in timerEvent, which switches the silent
 * service off.
 */
#include "core/observations/ZElevation.h"

#include "core/text/TextFunctions.h"
#include "platform/BoundedDownload.h"

#include <QNetworkReply>
#include <QTimerEvent>
#include <QUrl>

namespace {

// How one service answers: the element that holds the elevation, the range in which a number is
// accepted as one, and the start of the status text.
struct ServiceAnswer
{
    const char* element;
    double lowest;
    double highest;
    const char* prefix;
};

const ServiceAnswer kNationalMapAnswer{"Elevation", -900000.0, std::numeric_limits<double>::infinity(),
                                       "Elevation (National Map): "};
const ServiceAnswer kMapQuestAnswer{"height", -10000.0, 50000.0, "Elevation (Map Quest): "};

// An answer is a few hundred bytes; the look-up's own timer is the deadline.
constexpr BoundedDownload::Limits kReplyLimits{64 * 1024, 0, 0};

// The elevation in a reply body, or false when there is none in the accepted range.
bool elevationFrom(const QByteArray& body, const ServiceAnswer& answer, double* value)
{
    // Angle brackets and quotes that arrive as entities become characters again, so XML carried as
    // escaped text inside another element is searched like plain XML.
    const QString text = QString::fromUtf8(body)
                             .simplified()
                             .replace("&lt;", "<")
                             .replace("&gt;", ">")
                             .replace("&quot;", "\"");
    const QString number = xmlElementText(QLatin1String(answer.element), text).trimmed();
    bool ok = false;
    *value = number.toDouble(&ok);
    // Both limits are accepted values. A number that is NaN fails the comparisons and is refused
    // like one out of range.
    return !number.isEmpty() && ok && *value >= answer.lowest && *value <= answer.highest;
}

}  // namespace

ZElevation::ZElevation(const ElevationServiceSettings& settings, std::shared_ptr<ElevationHost> host)
    : m_settings(settings), m_host(std::move(host))
{
    // Each service has its own network manager, so the slot that runs already tells which service
    // replied.
    connect(&m_mapQuestNetwork, &QNetworkAccessManager::finished, this, &ZElevation::MapQuestElevationReady);
    connect(&m_nationalMapNetwork, &QNetworkAccessManager::finished, this,
            &ZElevation::NationalMapElevationReady);
    m_resetTimer = startTimer(m_settings.reenableMilliseconds, Qt::CoarseTimer);
}

ZElevation::~ZElevation()
{
    abortPendingReply();
}

void ZElevation::abortPendingReply()
{
    if (QNetworkReply* reply = m_pendingReply) {
        // Cleared before the abort, because abort emits finished at once: handleReply then sees a
        // reply that is no longer pending, releases it and does nothing else.
        m_pendingReply = nullptr;
        reply->abort();
    }
}

bool ZElevation::acceptsRequest(double lng, double lat) const
{
    // Compares coordinates exactly and does not look at whether an answer came, so a cursor
    // resting on one spot does not ask again and again.
    if (m_haveLast && lat == m_lastLat && lng == m_lastLng)
        return false;
    // Written as a negated range test so that NaN is refused too: it fails each comparison, and
    // the negation turns that into a refusal.
    if (!(lng >= -180.0 && lng <= 180.0 && lat >= -90.0 && lat <= 90.0))
        return false;
    return m_host->servicesReachable();
}

void ZElevation::requestElevation(double lng, double lat)
{
    // Busy is tested before m_point is touched: overwriting it would hand the running request's
    // answer to another point.
    if (!acceptsRequest(lng, lat) || m_busy)
        return;
    // There is no stored point behind a look-up under the cursor; with this id a receiver that
    // looks the point up by id can tell.
    m_point.id = QStringLiteral("NOT_VALID");
    m_fromCursor = true;
    askFirstService(lng, lat);
}

void ZElevation::requestElevationForPoint(const ObservationPoint& point)
{
    const double lng = point.geographic.x, lat = point.geographic.y;
    if (!acceptsRequest(lng, lat) || m_busy)
        return;
    // A copy, so the caller's point may change or go away before the answer comes; its id travels
    // back with ElevationReady.
    m_point = point;
    m_fromCursor = false;
    askFirstService(lng, lat);
}

void ZElevation::askFirstService(double lng, double lat)
{
    if (m_useNationalMap)
        requestNationalMap(lng, lat);
    else
        requestMapQuest(lng, lat);
}

void ZElevation::requestNationalMap(double lng, double lat)
{
    if (m_busy || m_host->closing())
        return;
    if (!m_useNationalMap) {
        requestMapQuest(lng, lat);
        return;
    }
    m_busy = true;
    // Kept for two uses: acceptsRequest refuses the same point next time, and handleReply passes
    // the coordinates to Map Quest when this answer is unusable.
    m_lastLat = lat;
    m_lastLng = lng;
    m_haveLast = true;
    const QString url = m_settings.nationalMapAddress
                        + QString("/epqs/pqs.php?x=%1&y=%2&%3&output=xml")
                              .arg(lng, 0, 'f', 6)
                              .arg(lat, 0, 'f', 6)
                              .arg(m_host->metres() ? "units=Meters" : "units=Feet");
    send(m_nationalMapNetwork, url, m_nationalMapTimer);
}

void ZElevation::requestMapQuest(double lng, double lat)
{
    // The profile service answers nothing without its key: it is not asked then.
    if (m_busy || m_host->closing() || !m_mapQuestEnabled || m_settings.mapQuestKey.isEmpty())
        return;
    m_busy = true;
    // Latitude comes before longitude here, the reverse of the National Map query. The key is
    // appended after the placeholders are filled, so a percent sign in it is not taken for one.
    const QString url = m_settings.mapQuestAddress
                        + QString("/elevation/v1/profile?&shapeFormat=raw&useFilter=true&outFormat=xml%1"
                                  "&latLngCollection=%2,%3&key=")
                              .arg(m_host->metres() ? "&unit=m" : "&unit=f")
                              .arg(lat, 0, 'f', 6)
                              .arg(lng, 0, 'f', 6)
                        + m_settings.mapQuestKey;
    send(m_mapQuestNetwork, url, m_mapQuestTimer);
}

void ZElevation::send(QNetworkAccessManager& network, const QString& url, int& timer)
{
    abortPendingReply();
    m_request.setUrl(QUrl::fromEncoded(url.toUtf8()));
    m_pendingReply = BoundedDownload::get(network, m_request, kReplyLimits);
    // The id lands in the field of the service asked, which is how timerEvent knows who failed to
    // answer.
    timer = startTimer(m_settings.timeoutMilliseconds);
}

void ZElevation::stopTimer(int& timer)
{
    if (timer != 0) {
        killTimer(timer);
        timer = 0;
    }
}

void ZElevation::NationalMapElevationReady(QNetworkReply* reply)
{
    handleReply(reply, Service::NationalMap);
}

void ZElevation::MapQuestElevationReady(QNetworkReply* reply)
{
    handleReply(reply, Service::MapQuest);
}

void ZElevation::handleReply(QNetworkReply* reply, Service service)
{
    // Every finished reply is released here, also the aborted ones that the next check turns away.
    // Deletion is deferred because the reply's own signal is still being handled.
    reply->deleteLater();
    // A reply aborted at its time-out, or one that is not the request in flight, belongs to an
    // earlier point: it must not be taken as the answer for the current one.
    if (reply != m_pendingReply)
        return;
    m_pendingReply = nullptr;
    // Stopped before anything else, so a service that has replied is not switched off by its
    // time-out.
    stopTimer(service == Service::NationalMap ? m_nationalMapTimer : m_mapQuestTimer);

    if (m_host->closing() || (m_fromCursor && !m_host->mouseOverMap())) {
        m_busy = false;
        emit ElevationText(QString());
        return;
    }

    const ServiceAnswer& answer = service == Service::NationalMap ? kNationalMapAnswer : kMapQuestAnswer;
    double value = 0.0;
    const bool valid = BoundedDownload::finishedWithin(*reply, kReplyLimits) && elevationFrom(BoundedDownload::body(*reply), answer, &value);
    // Must be cleared before the fallback below: requestMapQuest returns at once while m_busy is
    // set.
    m_busy = false;
    if (valid) {
        m_point.elevation = value;
        emit ElevationText(answer.prefix + QString::number(value, 'f', 2)
                           + (m_host->metres() ? " [m]" : " [ft]"));
        emit ElevationReady(m_point);
    } else if (service == Service::NationalMap) {
        // Only the National Map has a fallback; an unusable answer from Map Quest ends the look-up
        // with an empty status text.
        requestMapQuest(m_lastLng, m_lastLat);
    } else {
        emit ElevationText(QString());
    }
}

// A time-out does not pass the point on to the other service. It changes which service the next
// request goes to and frees the look-up for it.
void ZElevation::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    // Decided before the loop below sets the timer fields to 0, after which neither comparison
    // would hold.
    const bool timedOut = id == m_nationalMapTimer || id == m_mapQuestTimer;
    if (id == m_nationalMapTimer) {
        m_useNationalMap = false;
    } else if (id == m_mapQuestTimer) {
        m_mapQuestEnabled = false;
    } else if (id == m_resetTimer) {
        m_useNationalMap = true;
        m_mapQuestEnabled = true;
    } else {
        QObject::timerEvent(event);
        return;
    }
    for (int* timer : {&m_nationalMapTimer, &m_mapQuestTimer, &m_resetTimer}) {
        if (*timer == id) {
            killTimer(id);
            *timer = 0;
        }
    }
    if (timedOut)
        abortPendingReply();
    m_busy = false;
}
