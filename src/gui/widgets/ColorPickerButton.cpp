/*
 * A frame that acts as a button, with the frame shadow as its pressed state: sunken while the
 * mouse or a press key is down, raised on release. Mouse and keyboard both end in raiseFrame
 * followed by clicked().
 */
#include "gui/widgets/ColorPickerButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool isArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool isPressKey(int key)
{
    return key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Return;
}

}  // namespace

ColorPickerButton::ColorPickerButton(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel);
    setFixedSize(24, 21);
    setFrameRect(QRect(2, 2, 20, 17));
}

// repaint() draws at once, so the button already looks released while the slots of clicked() run.
void ColorPickerButton::raiseFrame()
{
    setFrameShadow(QFrame::Raised);
    repaint();
}

void ColorPickerButton::mousePressEvent(QMouseEvent*)
{
    setFrameShadow(QFrame::Sunken);
    update();
}

void ColorPickerButton::mouseMoveEvent(QMouseEvent*)
{
    setFocus();
    update();
}

void ColorPickerButton::mouseReleaseEvent(QMouseEvent*)
{
    raiseFrame();
    emit clicked();
}

void ColorPickerButton::keyPressEvent(QKeyEvent* event)
{
    // Both the press and the release of an arrow key go to the parent, which must therefore exist.
    if (isArrowKey(event->key())) {
        QApplication::sendEvent(parent(), event);
    } else if (isPressKey(event->key())) {
        setFrameShadow(QFrame::Sunken);
        update();
    } else {
        QFrame::keyPressEvent(event);
    }
}

void ColorPickerButton::keyReleaseEvent(QKeyEvent* event)
{
    if (isArrowKey(event->key())) {
        QApplication::sendEvent(parent(), event);
    } else if (isPressKey(event->key())) {
        raiseFrame();
        emit clicked();
    } else {
        QFrame::keyReleaseEvent(event);
    }
}

void ColorPickerButton::focusInEvent(QFocusEvent* event)
{
    raiseFrame();
    QFrame::focusInEvent(event);
}

// A button left while still pressed does not stay sunken.
void ColorPickerButton::focusOutEvent(QFocusEvent* event)
{
    raiseFrame();
    QFrame::focusOutEvent(event);
}

void ColorPickerButton::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().button());
    const QRect r = rect();
    const int offset = frameShadow() == QFrame::Sunken ? 1 : 0;
    QPen pen(palette().buttonText(), 1);
    painter.setPen(pen);
    // Three small squares, shifted by one pixel when sunken. At 24 x 21 the centre is (11, 10):
    // raised they start at x 7, 11 and 15, sunken at 8, 12 and 16.
    const int y = r.center().y() + offset;
    for (int dx : {-4, 0, 4})
        painter.drawRect(r.center().x() + dx + offset, y, 1, 1);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}
