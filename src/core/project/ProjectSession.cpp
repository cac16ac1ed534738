/*
 * Moves the change mark and signals it; a change marked for good survives keepers that put the
 * mark back down.
 */
#include "core/project/ProjectSession.h"

#include <QFileInfo>

void ProjectSession::setChanged(bool changed)
{
    if (!changed)
        m_changedForGood = false;
    if (changed)
        emit changeMarked();
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedStateChanged(changed);
}

void ProjectSession::markChangedForGood()
{
    setChanged(true);
    m_changedForGood = m_markKeepers > 0;
}

void ProjectSession::endKeepingChangeMark(bool changed)
{
    // Passing true leaves m_changedForGood set, so an outer keeper that later ends with false
    // still finds the mark held up.
    setChanged(changed || m_changedForGood);
    if (m_markKeepers > 0 && --m_markKeepers == 0) {
        m_changedForGood = false;
        emit changeMarkFree();
    }
}

QString ProjectSession::workingFolder() const { return QFileInfo(projectPath).path(); }

QString ProjectSession::projectBaseName() const { return QFileInfo(projectPath).baseName(); }
