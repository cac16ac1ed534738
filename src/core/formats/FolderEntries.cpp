#include "formats/FolderEntries.h"

#include <QDir>

const QStringList& FolderEntries::of(const QString& folder)
{
    auto listed = m_listed.find(folder);
    if (listed == m_listed.end())
        listed = m_listed.insert(folder, QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    return *listed;
}
