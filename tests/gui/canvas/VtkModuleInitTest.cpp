/*
 * Asks VTK for four of its rendering classes and checks by class name that each object is of a
 * derived class, which shows that the factories are registered in this program.
 */
#include <vtkInteractorStyleSwitchBase.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkSmartPointer.h>
#include <vtkTextRenderer.h>

#include <gtest/gtest.h>

// Without the factory registration VTK hands out abstract placeholders that draw nothing.
TEST(VtkModuleInit, FactoriesGiveConcreteRenderingClasses)
{
    auto window = vtkSmartPointer<vtkRenderWindow>::New();
    EXPECT_STRNE(window->GetClassName(), "vtkRenderWindow");

    auto interactor = vtkSmartPointer<vtkRenderWindowInteractor>::New();
    EXPECT_STRNE(interactor->GetClassName(), "vtkRenderWindowInteractor");

    auto style = vtkSmartPointer<vtkInteractorStyleSwitchBase>::New();
    EXPECT_STRNE(style->GetClassName(), "vtkInteractorStyleSwitchBase");

    // A shared instance that VTK owns, hence the plain pointer and no release.
    vtkTextRenderer* text = vtkTextRenderer::GetInstance();
    ASSERT_NE(text, nullptr);
    EXPECT_STRNE(text->GetClassName(), "vtkTextRenderer");
}
