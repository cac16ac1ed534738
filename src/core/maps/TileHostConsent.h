#pragma once

#include <QMap>
#include <QSet>
#include <QString>

class OSMData;

// Which map servers the program may contact. Every tile request tells its server where the view
// is, and a project from someone else names servers that person chose, in its list of base maps
// or in a stored layer of its own: a server is contacted only when the person chose it (it is in
// their own list of base maps, or they entered it in the base-map dialog) or answered Yes for
// it. Any other server is asked about once (through UserInteraction, so the interface asks the
// person and a test answers as it likes; without an interface the answer is No), and the answer
// holds for the rest of the run.
class TileHostConsent
{
public:
    static TileHostConsent& shared();

    // The servers of the person's own list of base maps.
    void allowChosenMaps(const QMap<QString, OSMData>& ownMaps);
    // A server the person entered: the map address `urlPattern`'s.
    void allowChosenServer(const QString& urlPattern);
    // True when tiles may be fetched from the server of the map address `urlPattern`; asks
    // first for a server the person did not choose.
    bool mayContact(const QString& urlPattern);
    // Forgets every choice and answer.
    void reset();

    static QString hostOf(const QString& url);

private:
    QSet<QString> m_allowed;
    QSet<QString> m_refused;
    bool m_asking = false;
};
