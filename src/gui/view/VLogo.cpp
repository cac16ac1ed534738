/*
 * Puts one line of text into the overlay renderer reached through gAppData. Refresh first drops
 * the old actors through clearLogo, the cleanup the destructor also uses, so repeated calls don't
 * stack texts.
 */
#include "view/VLogo.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"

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
    // gAppData may already be gone at destruction; the pointers are still released then, just
    // without a renderer to detach from.
    vtkRenderer* overlay = gAppData ? gAppData->overlayRenderer : nullptr;
    for (vtkSmartPointer<vtkActor2D>* slot : {&TextActor, &SecondActor, &ThirdActor}) {
        if (*slot && overlay)
            overlay->RemoveViewProp(*slot);
        *slot = nullptr;
    }
}

bool VLogo::Refresh()
{
    clearLogo();
    if (!gAppData || !gAppData->overlayRenderer || !gAppData->renderWindow)
        return false;
    auto mapper = vtkSmartPointer<vtkTextMapper>::New();
    mapper->SetInput(noticeText().toUtf8().constData());
    vtkTextProperty* property = mapper->GetTextProperty();
    property->SetFontSize(11);
    property->SetColor(100 / 255.0, 100 / 255.0, 100 / 255.0);
    TextActor = vtkSmartPointer<vtkActor2D>::New();
    TextActor->SetMapper(mapper);
    TextActor->PickableOff();
    const int windowWidth = gAppData->renderWindow->GetSize()[0];
    const int textWidth = mapper->GetWidth(gAppData->overlayRenderer);
    // Integer pixels: a window 800 wide and a text 60 wide give x = 370.
    TextActor->SetPosition((windowWidth - textWidth) / 2, 6);
    gAppData->overlayRenderer->AddViewProp(TextActor);
    gAppData->overlayRenderer->ResetCameraClippingRange();
    // During shutdown the actor is added but no render is started.
    if (!gAppData->closing)
        gAppData->renderWindow->Render();
    return true;
}
