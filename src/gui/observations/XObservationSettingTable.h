#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class XDoubleSpinBoxPushButton;
class XObservationItem;
class ZObservation;

// The "Settings" dock's table of a model's observation points: 14 rows in the groups General,
// Observation Point and Labels, which open and close. Every edit marks the project changed;
// those that alter the drawing redraw it (opacity only restyles the drawn actors).
class XObservationSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row {
        GeneralHeader = 0, Notes, DisplayLayer,
        PointHeader, Draggable, SymbolOpacity, SymbolLineWidth, SymbolSize,
        LabelHeader, LabelVisible, LabelOpacity, LabelLineWidth, LabelFontSize, LabelColor,
        RowCount
    };

    XObservationSettingTable(XObservationItem* item, QWidget* parent);

    XDoubleSpinBoxPushButton* symbolSizeEditor() const { return m_symbolSize; }
    XDoubleSpinBoxPushButton* labelSizeEditor() const { return m_labelSize; }

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);
    void symbolSizeResetSlot();
    void labelFontSizeResetSlot();

private:
    void setHeader(int row, const QString& title, bool expanded);
    void setLabel(int row, const QString& text, const QString& toolTip = QString());
    void setSlider(int row, int minimum, int maximum, int value);
    void setCheck(int row, bool on, const QString& toolTip = QString());
    XDoubleSpinBoxPushButton* setSizeEditor(int row, double value, const QString& toolTip);
    void showGroup(int header, bool expanded);
    bool* expandedFlag(int header);
    int sliderValue(int row) const;
    bool checked(int row) const;
    double spinValue(int row) const;
    void setActorOpacity(int collection, double percent);
    void redraw();

    XObservationItem* m_item;
    ZObservation* m_set;
    XDoubleSpinBoxPushButton* m_symbolSize = nullptr;
    XDoubleSpinBoxPushButton* m_labelSize = nullptr;
};
