#include "maps/MapToolActions.h"

#include "app/InterfaceGlobals.h"



#include <QAction>
#include <QMenu>

namespace {

QAction* actionIn(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text().remove('&') == text)
            return action;
        if (action->menu())
            if (QAction* inner = actionIn(action->menu(), text))
                return inner;
    }
    return nullptr;
}

}  // namespace

QAction* toolMenuAction(const QString& text) { return toolMenuPointer ? actionIn(toolMenuPointer, text) : nullptr; }

void disableModpathTool()
{
    QAction* modpath = toolMenuAction(QStringLiteral("Modpath Tool"));
    if (!modpath)
        return;
    const bool wasActive = modpath->isChecked();
    modpath->setEnabled(false);
    if (!wasActive)
        return;
    if (QAction* pan = toolMenuAction(QStringLiteral("Pan Tool"))) {
        // trigger() toggles a checkable action: from unchecked it checks it and runs its command.
        pan->setChecked(false);
        pan->trigger();
    }
}
