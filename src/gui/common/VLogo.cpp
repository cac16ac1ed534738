#include "common/VLogo.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "common/MapView.h"

#include <vtkActor2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>

VLogo::VLogo() : VObject(nullptr, nullptr) {}

VLogo::~VLogo()
{
    clearLogo();
}

QString VLogo::noticeText()
{
    return QStringLiteral("Gravale");
}

void VLogo::clearLogo()
{
    vtkRenderer* overlay = gAppData ? gAppData->mapView().overlayRenderer() : nullptr;
    for (vtkSmartPointer<vtkActor2D>* slot : {&TextActor, &SecondActor, &ThirdActor}) {
        if (*slot && overlay)
            overlay->RemoveViewProp(*slot);
        *slot = nullptr;
    }
}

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
    const int windowWidth = gAppData->mapView().renderWindow()->GetSize()[0];
    const int textWidth = mapper->GetWidth(gAppData->mapView().overlayRenderer());
    actor->SetPosition((windowWidth - textWidth) / 2, y);
    gAppData->mapView().overlayRenderer()->AddViewProp(actor);
    return actor;
}

bool VLogo::Refresh()
{
    clearLogo();
    if (!gAppData || !gAppData->mapView().overlayRenderer() || !gAppData->mapView().renderWindow())
        return false;
    TextActor = centredText(noticeText(), 6, 100 / 255.0);
    if (!m_message.isEmpty())
        SecondActor = centredText(m_message, 22, 40 / 255.0);
    gAppData->mapView().overlayRenderer()->ResetCameraClippingRange();
    gAppData->mapView().render();
    return true;
}
