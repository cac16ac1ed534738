/*
 * Emits Resized after QCustomPlot has handled the resize itself.
 */
#include "gui/charts/XCustomPlot.h"

XCustomPlot::XCustomPlot(QWidget* parent) : QCustomPlot(parent) {}

void XCustomPlot::resizeEvent(QResizeEvent* event)
{
    QCustomPlot::resizeEvent(event);
    emit Resized(size());
}
