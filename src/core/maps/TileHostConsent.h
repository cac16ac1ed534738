#pragma once

#include <QMap>
#include <QSet>
#include <QString>

class OSMData;

// Which map servers the program may contact. A base map that arrives with a project names a
// server that someone else chose, and every tile request tells it where the view is: a server
// that only a project names is asked about once (through UserInteraction, so the interface asks
// the person and a test answers as it likes; without an interface the answer is No), and the
// answer holds for the rest of the run. Servers of the person's own lists and those added in the
// base-map dialog are contacted without asking.
class TileHostConsent
{
public:
    static TileHostConsent& shared();

    // The maps a project brought: the servers among them that `ownMaps` (the person's default
    // list) does not name and that were not answered yet wait for the question.
    void noteProjectMaps(const QMap<QString, OSMData>& projectMaps, const QMap<QString, OSMData>& ownMaps);
    // True when tiles may be fetched from the server of the map address `urlPattern`; asks
    // first for a server noted from a project.
    bool mayContact(const QString& urlPattern);
    // Forgets every note and answer.
    void reset();

    static QString hostOf(const QString& url);

private:
    QSet<QString> m_unasked;  // servers named only by a project, not asked yet
    QSet<QString> m_refused;
    bool m_asking = false;
};
