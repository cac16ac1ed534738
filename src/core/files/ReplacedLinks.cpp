/*
 * Nested scopes share one program-wide depth count and list. note() adds to the list only while a
 * scope lives, noted() gives a scope the part of it that begins at its own start, and the end of
 * the outermost scope clears the list and shows it.
 */
#include "core/files/ReplacedLinks.h"

#include "core/files/ProjectPaths.h"
#include "core/interaction/UserInteraction.h"

namespace {

int g_depth = 0;
QStringList g_noted;

}  // namespace

ReplacedLinks::ReplacedLinks() : m_first(g_noted.size())
{
    ++g_depth;
}

ReplacedLinks::~ReplacedLinks()
{
    if (--g_depth > 0)
        return;
    // The copy lets the list be empty before the warning shows, so a scope begun meanwhile starts
    // at 0.
    const QStringList links = g_noted;
    g_noted.clear();
    if (!links.isEmpty())
        UserInteraction::warning(message(links));
}

void ReplacedLinks::note(const QString& path)
{
    if (g_depth > 0)
        g_noted << ProjectPaths::linkDescription(path, path);
}

QStringList ReplacedLinks::noted() const
{
    return g_noted.mid(m_first);
}

QString ReplacedLinks::message(const QStringList& links)
{
    return QStringLiteral("The program's own files were written in place of these links; what the links led to "
                          "was left as it was:\n%1")
        .arg(links.join(QLatin1Char('\n')));
}
