#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QObject>

class MapView;
class vtkActor;
class vtkTexture;

// A pin that marks a map location for ten seconds after the view zoomed to it. It draws into the
// map view's main renderer at the view position of its map point.
class VPushPin : public QObject
{
    Q_OBJECT

public:
    VPushPin(MapView& view, const ZPoint2D& point, QObject* parent = nullptr);
    ~VPushPin() override;

    // Draws the pin at Point (replacing a pin still shown) and starts its 10-second timer.
    virtual void Show();

    vtkActor* Actor = nullptr;
    ZPoint2D Point;
    int TimerId = 0;
    vtkTexture* Texture = nullptr;

    static constexpr int ShowMilliseconds = 10000;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void removeActor();
    void stopTimer();
    void renderMain();

    MapView& m_view;
};
