#pragma once

#include <QSlider>

// Slider that reports the release of the mouse button before handling it.
class XSlider : public QSlider
{
    Q_OBJECT
public:
    explicit XSlider(QWidget* parent = nullptr);

signals:
    void mouseButtonReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
