/*
 * Connects a press on an on-map box with its item in the tree and sets the opacity of the box's
 * image.
 */
#include "gui/tree/XvtkLogoWidget.h"

#include "gui/tree/XItem.h"

#include <QTreeWidget>

#include <vtkLogoRepresentation.h>
#include <vtkObjectFactory.h>
#include <vtkProperty2D.h>

vtkStandardNewMacro(XvtkLogoWidget);

void XvtkLogoWidget::StartInteraction()
{
    if (Item) {
        QTreeWidget* tree = Item->treeWidget();
        // Pressing the box of the current item skips the selection and goes straight on to the
        // drag.
        if (tree && tree->currentItem() != Item) {
            tree->setCurrentItem(Item);
            Item->showSettings();
        }
    }
    vtkLogoWidget::StartInteraction();
}

void XvtkLogoWidget::SetCursor(int state)
{
    CursorState = state;
    vtkLogoWidget::SetCursor(state);
}

bool setLogoWidgetOpacity(XvtkLogoWidget* widget, double opacity)
{
    // The cast gives null for a null pointer and for a representation of another kind, so one test
    // below covers both.
    auto* representation = widget ? vtkLogoRepresentation::SafeDownCast(widget->currentRepresentation()) : nullptr;
    if (!representation)
        return false;
    representation->GetImageProperty()->SetOpacity(opacity);
    return true;
}
