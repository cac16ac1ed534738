#pragma once

#include <QString>
#include <QStringList>

// A project folder from someone else may hold links where the program writes its own files and
// folders; the program replaces such a link by what it writes and leaves what it led to alone.
// The person hears of it: while a scope lives, each replaced link is noted, and the outermost
// scope tells them in one message at its end. A link replaced outside any scope goes untold.
class ReplacedLinks
{
public:
    ReplacedLinks();
    ~ReplacedLinks();
    ReplacedLinks(const ReplacedLinks&) = delete;
    ReplacedLinks& operator=(const ReplacedLinks&) = delete;

    // Called just before the link at path is replaced or removed.
    static void note(const QString& path);
    // What was noted since this scope began, each as "path (a link to target)".
    QStringList noted() const;
    static QString message(const QStringList& links);

private:
    int m_first;
};
