#pragma once

#include "gui/widgets/ToolBarTexts.h"

#include <QAction>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

namespace testsupport {

// The buttons of a window that show neither a picture nor a text: its tool-bar buttons and its
// push buttons (the stepping buttons beside lists among them), each named by its tool bar and
// action text, or by its object name and tool tip.
inline QStringList blankButtons(const QWidget& window)
{
    QStringList blank;
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
                continue;
            const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button)
                continue;
            const bool showsText = button->toolButtonStyle() != Qt::ToolButtonIconOnly && !button->text().isEmpty();
            if (!showsText && !iconShowsPicture(button->icon()))
                blank << bar->windowTitle() + ": " + action->text();
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text().isEmpty() && !iconShowsPicture(button->icon()))
            blank << button->objectName() + " (" + button->toolTip() + ")";
    return blank;
}

}  // namespace testsupport
