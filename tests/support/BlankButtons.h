#pragma once

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

namespace testsupport {

// Whether the icon puts at least one pixel on a button at tool-bar size.
inline bool drawsSomething(const QIcon& icon)
{
    const QImage image = icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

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
            if (!showsText && !drawsSomething(button->icon()))
                blank << bar->windowTitle() + ": " + action->text();
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text().isEmpty() && !drawsSomething(button->icon()))
            blank << button->objectName() + " (" + button->toolTip() + ")";
    return blank;
}

}  // namespace testsupport
