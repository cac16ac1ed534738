#pragma once

#include "gui/canvas/VObject.h"

class vtkActor2D;

// One grey line of notice text centred at the bottom of the map view, in the overlay renderer,
// and above it, while there is one, a darker line of what the map has to say about itself.
class VLogo : public VObject
{
public:
    explicit VLogo(MapView& view);
    ~VLogo() override;

    // Removes the text and draws it again centred in the current window width; renders.
    bool Refresh() override;
    QString className() override { return QStringLiteral("VLogo"); }

    static QString noticeText();
    // The line above the notice; empty hides it. Takes effect at the next Refresh.
    void setMessage(const QString& text) { m_message = text; }
    const QString& message() const { return m_message; }

    vtkSmartPointer<vtkActor2D> TextActor;
    vtkSmartPointer<vtkActor2D> SecondActor;
    vtkSmartPointer<vtkActor2D> ThirdActor;

private:
    void clearLogo();
    vtkSmartPointer<vtkActor2D> centredText(const QString& text, int y, double grey) const;

    QString m_message;
};
