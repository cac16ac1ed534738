#pragma once

#include <QFrame>

// The "more" button at the end of the colour picker's grid: opens the colour dialog. Arrow keys
// are passed on to the popup so the grid can be navigated while it has the focus.
class ColorPickerButton : public QFrame
{
    Q_OBJECT
public:
    explicit ColorPickerButton(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void raiseFrame();
};
