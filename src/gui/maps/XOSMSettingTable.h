#pragma once

#include "gui/tree/XGeneralSettingTable.h"

class XOSMItem;
class XSliderControl;

// Settings of a base-map layer: name, display layer, opacity and zoom range. Every accepted
// change is copied into the layer's catalogue entry.
class XOSMSettingTable : public XGeneralSettingTable
{
    Q_OBJECT

public:
    enum Row { NameRow = 1, LayerRow, OpacityRow, MinZoomRow, MaxZoomRow, RowCount };

    XOSMSettingTable(XOSMItem* item, QWidget* parent);

    XSliderControl* slider(int row) const;
    // Puts the sliders at the layer's values (after the catalogue dialog changed them).
    void showLayerValues();

public slots:
    void ValueChanged(int row, int column);

private:
    void acceptName();
    void acceptLayer();
    void acceptOpacity();
    void acceptZoomRange();

    XOSMItem* m_osmItem;
    XSliderControl* m_layerSlider = nullptr;
    XSliderControl* m_opacitySlider = nullptr;
    XSliderControl* m_minZoomSlider = nullptr;
    XSliderControl* m_maxZoomSlider = nullptr;
};
