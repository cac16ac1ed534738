#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class QComboBox;
class XColorPicker;
class XColorPushButton2;
class XComboBox;
class XShapeItem;
class XSliderControl;
struct SymbologyColors;
class ZShapeData;

// The Settings dock's table of a shapefile layer: six foldable sections (general, on-map legend,
// label, point, polyline and polygon features) whose folded states are kept with the layer; each
// edit is written into the layer and redraws it where the drawing depends on it.
class XShapeSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row {
        GeneralRow, NameRow, SourceRow, NotesRow, IdentifyRow, LayerRow, OpacityRow, LineWeightRow, ColorsRow,
        PickableRow, TransformationRow,
        LegendRow, LegendVisibleRow, LegendInteractionRow, LegendOpacityRow, LegendWidthRow, LegendResetRow,
        LabelRow, LabelVisibleRow, LabelFieldRow, LabelStyleRow, LabelSizeRow, LabelColorRow,
        PointRow, SymbolRow, SymbolSizeRow,
        PolylineRow, LabelDistanceRow,
        PolygonRow, FillRow,
        RowCount
    };

    XShapeSettingTable(XShapeItem* item, QWidget* parent);

    // What the "Colors" button shows of a layer's symbology.
    static SymbologyColors symbologyColors(const ZShapeData& layer);

    XSliderControl* slider(int row) const;
    XComboBox* combo(int row) const;

public slots:
    void CellClicked(int row, int column) override;
    virtual void ValueChanged(int row, int column);
    void changeColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Section
    {
        int row;
        int last;
        bool ZShapeData::*flag;
    };
    static const Section* sectionAt(int row);
    bool& sectionFlag(const Section& section) const;

    void buildGeneralRows();
    void buildLegendRows();
    void buildLabelRows();
    void buildFeatureRows();
    void setSectionRow(int row, const QString& text);
    void setSettingLabel(int row, const QString& text, const QString& toolTip = QString(), bool greyed = false);
    void addCheckRow(int row, const QString& label, bool on, const QString& toolTip = QString());
    XSliderControl* addSlider(int row, const QString& label, int minimum, int maximum, int value);
    XComboBox* addCombo(int row, const QString& label, const QStringList& entries, int current);
    int checkValue(int row) const;
    void applySectionStates();
    void rename();
    void changeOpacity(int percent);
    void changeLegendWidth(int width);
    void resetLegend();
    void rebuild();

    XShapeItem* m_shapeItem;
    ZShapeData* m_layer;
    XColorPushButton2* m_colorsButton = nullptr;
    QComboBox* m_symbolCombo = nullptr;
};
