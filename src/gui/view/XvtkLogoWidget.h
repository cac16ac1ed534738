#pragma once

#include <vtkLogoWidget.h>

class XItem;

// Widget of an on-map legend or picture: pressing on its box makes its tree item current and
// shows the item's settings; it marks the project as changed when its opacity changes.
class XvtkLogoWidget : public vtkLogoWidget
{
public:
    static XvtkLogoWidget* New();
    vtkTypeMacro(XvtkLogoWidget, vtkLogoWidget);

    void setOwner(XItem* item) { Item = item; }
    XItem* owner() const { return Item; }
    // Non-zero while the legend is dragged or resized.
    int widgetState() const { return WidgetState; }
    void setImageOpacity(double opacity);

    void StartInteraction() override;
    // Records the requested cursor state, then lets the border widget set the cursor.
    void SetCursor(int state) override;

    int CursorState = 0;
    XItem* Item = nullptr;

protected:
    XvtkLogoWidget() = default;
    ~XvtkLogoWidget() override = default;
};
