/*
 * Walks a tool bar's actions and switches buttons whose icons hold no visible pixel to text only.
 * Separators and widget actions are left alone, and actions added after the call are not covered.
 */
#include "gui/widgets/ToolBarTexts.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

bool iconShowsPicture(const QIcon& icon)
{
    if (icon.isNull())
        return false;
    // In ARGB32 each pixel has an alpha value; one above 0 is enough.
    const QImage image = icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

void showTextsWhereNoPicture(QToolBar& bar)
{
    for (QAction* action : bar.actions()) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action) || iconShowsPicture(action->icon()))
            continue;
        if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
}
