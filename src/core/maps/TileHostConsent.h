#pragma once

#include <QMap>
#include <QSet>
#include <QString>

class OSMData;

// Which map servers the program may contact. Every tile request tells its server where the view
// is, and a project from someone else names servers that person chose, in its list of base maps
// or in a stored layer of its own: a server is contacted only when the person chose it (it is in
// their own list of base maps, or they entered it in the base-map dialog) or answered Yes for
// it. The model asks nothing: the first tile wanted from any other server opens its question
// (openQuestion), which the interface asks and answers (answer); until then, and without an
// interface, nothing goes to that server. The answer holds for the rest of the run.
class TileHostConsent
{
public:
    static TileHostConsent& shared();

    // The servers of the person's own list of base maps.
    void allowChosenMaps(const QMap<QString, OSMData>& ownMaps);
    // A server the person entered: the map address `urlPattern`'s.
    void allowChosenServer(const QString& urlPattern);
    // True when tiles may be fetched from the server of the map address `urlPattern`: the
    // person chose it or answered Yes.
    bool mayContact(const QString& urlPattern) const;
    // The server of `urlPattern` when the person is to be asked about it now: neither chosen nor
    // answered, and not asked already. Empty otherwise; each server's question opens once.
    QString openQuestion(const QString& urlPattern);
    // The question of a server openQuestion gave: Yes lets its tiles be fetched.
    static QString questionFor(const QString& host);
    // The person's answer to the open question of the server `host`; none is open once the
    // person chose the server meanwhile, and the answer is then ignored.
    void answer(const QString& host, bool yes);
    // Forgets every choice and answer.
    void reset();

    static QString hostOf(const QString& url);

private:
    QSet<QString> m_allowed;
    QSet<QString> m_refused;
    QSet<QString> m_asked;  // questions opened and not answered yet
};
