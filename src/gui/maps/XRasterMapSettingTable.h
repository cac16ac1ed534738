#pragma once

#include "gui/tree/XGeneralSettingTable.h"

class XColorPicker;
class XComboBox;
class XLabelPushButton;
class XRasterMapItem;
class XSliderControl;

// Settings of a raster map: name, source file, notes, display layer, opacity, outline colour,
// outline and vertex markers, the georeference dialog and the number of control points.
class XRasterMapSettingTable : public XGeneralSettingTable
{
    Q_OBJECT

public:
    enum Row { NameRow = 1, SourceRow, NotesRow, LayerRow, OpacityRow, ColorRow, ShowPolygonRow, ShowVerticesRow,
               GeoreferenceRow, OptionsRow, RowCount };

    XRasterMapSettingTable(XRasterMapItem* item, QWidget* parent);

    XSliderControl* layerSlider() const { return m_layerSlider; }
    XSliderControl* opacitySlider() const { return m_opacitySlider; }
    XComboBox* optionsCombo() const { return m_options; }

public slots:
    void ValueChanged(int row, int column);
    void OpacityChanged(int percent);

private:
    void addCheckRow(int row, const QString& label, int value);
    void refresh();

    XRasterMapItem* m_rasterItem;
    XSliderControl* m_layerSlider = nullptr;
    XSliderControl* m_opacitySlider = nullptr;
    XColorPicker* m_colorPicker = nullptr;
    XComboBox* m_options = nullptr;
    XLabelPushButton* m_notes = nullptr;
};
