#include "formats/FolderEntries.h"

#include <QDir>

const QStringList& FolderEntries::of(const QString& folder)
{
    auto listed = m_listed.find(folder);
    if (listed == m_listed.end())
        listed = m_listed.insert(folder, QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    return *listed;
}

QString FolderEntries::located(const QString& folder, const QString& fileName, const std::function<QString()>& locate)
{
    const QString key = folder + QChar(0) + fileName;
    auto found = m_located.find(key);
    if (found == m_located.end())
        found = m_located.insert(key, locate());
    return *found;
}
