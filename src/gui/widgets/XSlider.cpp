/*
 * Emits mouseButtonReleased while a dragged handle still counts as down.
 */
#include "gui/widgets/XSlider.h"

XSlider::XSlider(QWidget* parent) : QSlider(parent) {}

void XSlider::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseButtonReleased();
    QSlider::mouseReleaseEvent(event);
}
