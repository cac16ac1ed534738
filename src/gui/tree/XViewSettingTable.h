#pragma once

#include "gui/tree/XGeneralSettingTable.h"

class XColorPicker;
class XSliderControl;
class XViewItem;

// Settings of a saved view: name, opacity, outline colour and vertex markers.
class XViewSettingTable : public XGeneralSettingTable
{
    Q_OBJECT

public:
    XViewSettingTable(XViewItem* item, QWidget* parent);

public slots:
    void ValueChanged(int row, int column);
    void OpacityChanged(int value);

private:
    XViewItem* m_pViewItem;
    XSliderControl* m_pSlider;
    XColorPicker* m_pColorPicker;
};
