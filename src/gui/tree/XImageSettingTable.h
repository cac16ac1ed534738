#pragma once

#include "gui/tree/XGeneralSettingTable.h"

class XImageItem;
class XSliderControl;

// Settings of an image overlay: name, source file, notes, mouse interaction and opacity.
class XImageSettingTable : public XGeneralSettingTable
{
    Q_OBJECT

public:
    XImageSettingTable(XImageItem* item, QWidget* parent);

    XSliderControl* opacitySlider() const { return m_pSlider; }

public slots:
    void ValueChanged(int row, int column);
    void OpacityChanged(int value);

private:
    XImageItem* m_pImageItem;
    XSliderControl* m_pSlider;
};
