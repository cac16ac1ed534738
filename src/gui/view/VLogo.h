#pragma once

#include "common/VObject.h"

class vtkActor2D;

// One grey line of notice text centred at the bottom of the map view, in the overlay renderer.
class VLogo : public VObject
{
public:
    VLogo();
    ~VLogo() override;

    // Removes the text and draws it again centred in the current window width; renders.
    bool Refresh() override;
    QString className() override { return QStringLiteral("VLogo"); }

    static QString noticeText();

    vtkSmartPointer<vtkActor2D> TextActor;
    vtkSmartPointer<vtkActor2D> SecondActor;
    vtkSmartPointer<vtkActor2D> ThirdActor;

private:
    void clearLogo();
};
