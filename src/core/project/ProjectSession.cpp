#include "project/ProjectSession.h"

#include <QFileInfo>

void ProjectSession::setChanged(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedStateChanged(changed);
}

QString ProjectSession::workingFolder() const { return QFileInfo(projectPath).path(); }

QString ProjectSession::projectBaseName() const { return QFileInfo(projectPath).baseName(); }
