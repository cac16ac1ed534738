/*
 * Joins the fixed MODFLOW result file names to one model folder. The constructor gives the folder
 * its closing separator once, so path() only has to append a name, and two objects made with and
 * without the separator compare equal.
 */
#include "core/model/ModelResultFiles.h"

const QString ModelResultFiles::headName = QStringLiteral("modflow.head");
const QString ModelResultFiles::drawdownName = QStringLiteral("modflow.drawdown");
const QString ModelResultFiles::budgetName = QStringLiteral("modflow.flow");
const QString ModelResultFiles::interbedName = QStringLiteral("modflow.interbed");
const QString ModelResultFiles::zetaName = QStringLiteral("modflow.swi2zeta");
const QString ModelResultFiles::sfrListName = QStringLiteral("modflow.sfr2.list");
const QString ModelResultFiles::subsidenceName = QStringLiteral("modflow.subsidence");
const QString ModelResultFiles::compactionName = QStringLiteral("modflow.compaction");
const QString ModelResultFiles::zDisplacementName = QStringLiteral("modflow.zdisplacement");

ModelResultFiles::ModelResultFiles(const QString& folder)
{
    // An empty folder stays empty instead of becoming "/", which would send path() to the root of
    // the file system.
    if (folder.isEmpty())
        return;
    m_folder = folder;
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString ModelResultFiles::path(const QString& name) const
{
    return m_folder.isEmpty() ? QString() : m_folder + name;
}

QStringList ModelResultFiles::replacedByRun() const
{
    QStringList paths;
    // Without a folder the list still has its six entries, each an empty string.
    for (const QString& name : {headName, drawdownName, budgetName, interbedName, zetaName, sfrListName})
        paths << path(name);
    return paths;
}
