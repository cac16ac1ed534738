/*
 * Measures one line of text using the widget's own font.
 */
#include "gui/widgets/WidgetMetrics.h"

#include <QFontMetrics>
#include <QWidget>

int singleLineTextHeight(const QWidget* widget)
{
    return QFontMetrics(widget->font()).size(Qt::TextSingleLine, QStringLiteral("X")).height();
}
