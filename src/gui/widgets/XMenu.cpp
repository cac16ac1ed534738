#include "gui/widgets/XMenu.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

bool XMenu::event(QEvent* event)
{
    // The entry under the pointer, disabled ones too: their tool tips say why they are.
    const auto* help = event->type() == QEvent::ToolTip ? static_cast<QHelpEvent*>(event) : nullptr;
    const QAction* shown = help ? actionAt(help->pos()) : nullptr;
    if (help && !shown)
        shown = activeAction();
    if (shown)
        QToolTip::showText(help->globalPos(), shown->toolTip());
    else
        QToolTip::hideText();
    return QMenu::event(event);
}
