#include "gui/app/XUpdateTimer.h"

#include "core/project/ProjectChangeKept.h"
#include "core/project/ProjectSession.h"

#include <QTimerEvent>
#include <QWidget>

XUpdateTimer::XUpdateTimer(ProjectSession& session, QObject* parent)
    : QTimer(parent), m_LastSize(0, 0), m_session(session)
{
}

void XUpdateTimer::restart(int milliseconds, bool singleShot)
{
    stop();
    setSingleShot(singleShot);
    start(milliseconds);
}

void XUpdateTimer::timerEvent(QTimerEvent* event)
{
    stop();
    if (!m_watched)
        return;
    if (m_watched->size() != m_LastSize) {
        // Redrawing for the new size changes no data: the project stays as modified as it was.
        {
            const ProjectChangeKept kept(&m_session);
            emit viewUpdateNeeded();
        }
        m_LastSize = m_watched->size();
    }
    QTimer::timerEvent(event);
}
