#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QMap>
#include <QStringList>

// The files a hostile stored name could reach from the model folder "<root>/project/m1": "victim"
// beside the model folder, one outside the project folder and one named by its absolute path, and
// the names that lead to each of them.
class OutsideVictims
{
public:
    explicit OutsideVictims(const QString& root) : m_root(root) {}

    QString projectFolder() const { return m_root + "/project"; }
    QStringList paths() const { return {projectFolder() + "/victim", m_root + "/victim", m_root + "/abs/victim"}; }
    QStringList hostileNames() const { return {"../victim", "../../victim", m_root + "/abs/victim"}; }

    // Makes the folders and writes every victim; false where one could not be written.
    bool write() const
    {
        if (!QDir().mkpath(m_root + "/abs") || !QDir().mkpath(projectFolder()))
            return false;
        for (const QString& victim : paths())
            if (!testsupport::writeWholeFile(victim, "the person's notes\n"))
                return false;
        return true;
    }
    // Every victim with its bytes: what "unchanged" is compared on.
    QMap<QString, QByteArray> bytes() const
    {
        QMap<QString, QByteArray> read;
        for (const QString& victim : paths())
            read.insert(victim, testsupport::readWholeFile(victim));
        return read;
    }

private:
    QString m_root;
};
