#pragma once

#include "gui/canvas/VObject.h"

class vtkActor2D;
class vtkRenderer;
class vtkTextActor;

// The scale bar in the lower-left corner of the map view, drawn in pixels into the overlay
// renderer. In a Cartesian project it is a bracket of a round number of model units; on a
// geographic map a base line with a metric tick below and an imperial tick above. Its actors
// are rebuilt on every refresh; pixel sizes follow the image magnification of Save Image.
class VScale : public VObject
{
public:
    explicit VScale(MapView& view);
    ~VScale() override;

    // Hides the bar, then draws it anew when the view attribute ScaleVisible is on; renders.
    bool Refresh() override;
    // Takes the bar off the overlay renderer; renders only when asked.
    void Hide(bool render) override;

    vtkSmartPointer<vtkActor2D> BarActor;
    vtkSmartPointer<vtkActor2D> SecondBarActor;
    vtkSmartPointer<vtkTextActor> MetricLabelActor;
    vtkSmartPointer<vtkTextActor> ImperialLabelActor;

private:
    void drawCartesianBar(vtkRenderer* renderer, vtkRenderer* overlay, int m);
    void drawGeographicBar(vtkRenderer* renderer, vtkRenderer* overlay, int m);
    vtkSmartPointer<vtkTextActor> addLabel(vtkRenderer* overlay, const QString& text, double x, double y, int m);
};
