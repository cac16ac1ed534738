/*
 * Holds each server as a lower-case host name in up to three sets: allowed, refused and asked.
 * openQuestion puts an unknown host among the asked, answer moves it to allowed or refused, and a
 * direct choice moves it to allowed from wherever it was. Map addresses pass through hostOf first,
 * so different spellings of one server meet in the same entry.
 */
#include "core/maps/TileHostConsent.h"

#include "core/values/OSMData.h"
#include "core/maps/ZOSM.h"

#include <QUrl>

TileHostConsent& TileHostConsent::shared()
{
    static TileHostConsent consent;
    return consent;
}

QString TileHostConsent::hostOf(const QString& url)
{
    // A placeholder in the host ("{s}" for the sub-domain) is read as its letter.
    QString pattern = ZOSM::normalizedUrlPattern(url).simplified();
    // "{s}" becomes "s", so one entry covers the server whichever sub-domain letter a tile request
    // uses.
    pattern.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return QUrl(pattern, QUrl::TolerantMode).host().toLower();
}

void TileHostConsent::allowChosenMaps(const QMap<QString, OSMData>& ownMaps)
{
    for (const OSMData& entry : ownMaps)
        allowChosenServer(entry.serverURL);
}

void TileHostConsent::allowChosenServer(const QString& urlPattern)
{
    const QString host = hostOf(urlPattern);
    if (host.isEmpty())
        return;
    // A choice overrides an earlier No and closes an open question.
    m_allowed.insert(host);
    m_refused.remove(host);
    m_asked.remove(host);
}

bool TileHostConsent::mayContact(const QString& urlPattern) const
{
    const QString host = hostOf(urlPattern);
    return !host.isEmpty() && m_allowed.contains(host) && !m_refused.contains(host);
}

QString TileHostConsent::openQuestion(const QString& urlPattern)
{
    const QString host = hostOf(urlPattern);
    if (host.isEmpty() || m_allowed.contains(host) || m_refused.contains(host) || m_asked.contains(host))
        return QString();
    // Noted before the host is returned, so the many tiles of one view open a single question.
    m_asked.insert(host);
    return host;
}

QString TileHostConsent::questionFor(const QString& host)
{
    return QStringLiteral("The opened project shows a base map from the server \"%1\", which is not in your list "
                          "of base maps.\n\nFetching its tiles tells that server which part of the world the view "
                          "shows.\n\nFetch tiles from \"%1\"?")
        .arg(host);
}

void TileHostConsent::answer(const QString& host, bool yes)
{
    const QString key = host.toLower();
    if (!m_asked.remove(key))
        return;
    (yes ? m_allowed : m_refused).insert(key);
}

void TileHostConsent::reset()
{
    m_allowed.clear();
    m_refused.clear();
    m_asked.clear();
}
