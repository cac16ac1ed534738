#include "common/XMenu.h"

#include <QHelpEvent>
#include <QToolTip>

bool XMenu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && activeAction())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), activeAction()->toolTip());
    else
        QToolTip::hideText();
    return QMenu::event(event);
}
