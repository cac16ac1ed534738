#include "project/ProjectSession.h"

#include <QFileInfo>

void ProjectSession::setChanged(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedStateChanged(changed);
}

void ProjectSession::endKeepingChangeMark(bool changed)
{
    setChanged(changed);
    if (m_markKeepers > 0 && --m_markKeepers == 0)
        emit changeMarkFree();
}

QString ProjectSession::workingFolder() const { return QFileInfo(projectPath).path(); }

QString ProjectSession::projectBaseName() const { return QFileInfo(projectPath).baseName(); }
