#pragma once

#include <vtkLogoWidget.h>

class XItem;

// Widget of an on-map legend or picture; remembers its tree item and marks the project as
// changed when its opacity changes.
class XvtkLogoWidget : public vtkLogoWidget
{
public:
    static XvtkLogoWidget* New();
    vtkTypeMacro(XvtkLogoWidget, vtkLogoWidget);

    void setOwner(XItem* item) { m_pOwner = item; }
    XItem* owner() const { return m_pOwner; }
    // Non-zero while the legend is dragged or resized.
    int widgetState() const { return WidgetState; }
    void setImageOpacity(double opacity);

protected:
    XvtkLogoWidget() = default;
    ~XvtkLogoWidget() override = default;

private:
    XItem* m_pOwner = nullptr;
};
