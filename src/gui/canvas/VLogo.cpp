/*
 * Draws up to two centred lines of text into the map view's overlay renderer. A refresh throws the
 * old actors away and builds new ones, because the centring is worked out once from the window
 * width of that moment; it must therefore run again after a resize or a new message. The actors
 * live in the class's own slots, not in the base class's collections, so the base Hide, Show and
 * Clear do not reach them.
 */
#include "gui/canvas/VLogo.h"

#include "gui/canvas/MapView.h"

#include <vtkActor2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>

VLogo::VLogo(MapView& view) : VObject(nullptr, nullptr, &view) {}

VLogo::~VLogo()
{
    // Runs before the base destructor and still uses the map view, which must therefore outlive
    // this object.
    clearLogo();
}

QString VLogo::noticeText()
{
    return QStringLiteral("Gravale");
}

void VLogo::clearLogo()
{
    // Without an overlay renderer the slots are only emptied, which releases the references held
    // here.
    vtkRenderer* overlay = m_mapView ? m_mapView->overlayRenderer() : nullptr;
    for (vtkSmartPointer<vtkActor2D>* slot : {&TextActor, &SecondActor, &ThirdActor}) {
        if (*slot && overlay)
            overlay->RemoveViewProp(*slot);
        *slot = nullptr;
    }
}

// Needs a map view with both a render window and an overlay renderer; Refresh checks all three
// before calling.
vtkSmartPointer<vtkActor2D> VLogo::centredText(const QString& text, int y, double grey) const
{
    auto mapper = vtkSmartPointer<vtkTextMapper>::New();
    mapper->SetInput(text.toUtf8().constData());
    vtkTextProperty* property = mapper->GetTextProperty();
    property->SetFontSize(11);
    property->SetColor(grey, grey, grey);
    auto actor = vtkSmartPointer<vtkActor2D>::New();
    actor->SetMapper(mapper);
    actor->PickableOff();
    const int windowWidth = m_mapView->renderWindow()->GetSize()[0];
    // Measured after the font size is set, since the width depends on it. A window of 800 and a
    // text of 60 pixels give x = 370.
    const int textWidth = mapper->GetWidth(m_mapView->overlayRenderer());
    actor->SetPosition((windowWidth - textWidth) / 2, y);
    m_mapView->overlayRenderer()->AddViewProp(actor);
    return actor;
}

bool VLogo::Refresh()
{
    clearLogo();
    // The old lines are already gone at this point, so a false result leaves no text behind.
    if (!m_mapView || !m_mapView->overlayRenderer() || !m_mapView->renderWindow())
        return false;
    TextActor = centredText(noticeText(), 6, 100 / 255.0);
    if (!m_message.isEmpty())
        SecondActor = centredText(m_message, 22, 40 / 255.0);
    m_mapView->overlayRenderer()->ResetCameraClippingRange();
    m_mapView->render();
    return true;
}
