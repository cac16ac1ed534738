#pragma once

#include <vtkLogoWidget.h>

class XItem;

// Widget of an on-map legend or picture: pressing on its box makes its tree item current and
// shows the item's settings.
class XvtkLogoWidget : public vtkLogoWidget
{
public:
    static XvtkLogoWidget* New();
    vtkTypeMacro(XvtkLogoWidget, vtkLogoWidget);

    void setOwner(XItem* item) { Item = item; }
    XItem* owner() const { return Item; }
    // Non-zero while the legend is dragged or resized.
    int widgetState() const { return WidgetState; }
    // The representation when one is set (GetRepresentation would make a default one).
    vtkWidgetRepresentation* currentRepresentation() const { return WidgetRep; }

    void StartInteraction() override;
    // Records the requested cursor state, then lets the border widget set the cursor.
    void SetCursor(int state) override;

    int CursorState = 0;
    XItem* Item = nullptr;

protected:
    XvtkLogoWidget() = default;
    ~XvtkLogoWidget() override = default;
};

// Sets the opacity (0 to 1) of the widget's image; false (nothing set) when the widget has no
// representation.
bool setLogoWidgetOpacity(XvtkLogoWidget* widget, double opacity);
