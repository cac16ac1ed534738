#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class QDateTimeEdit;
class XComboBox;
class XModflowFlowVectorItem;
class ModelGrid;
class ZModflowFlowVector;

// The "Settings" dock's table of a flow vector display: 31 rows in six groups (General, Sync,
// Vector, Column, Row, Layer) that open and close. A change is checked, stored and, where it
// alters what is drawn, the display is rebuilt.
class XModflowFlowVectorSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row {
        GeneralHeader = 0, Name, Notes, DisplayLayer, Popup,
        SyncHeader, Mode, DateTime, Period, Step, Layer,
        VectorHeader, Opacity, LineWidth, Color, DataType, VectorSize, LowerThreshold, UpperThreshold,
        ColumnHeader, ColumnStart, ColumnEnd, ColumnInterval,
        RowHeader, RowStart, RowEnd, RowInterval,
        LayerHeader, LayerStart, LayerEnd, LayerInterval,
        RowCount
    };

    XModflowFlowVectorSettingTable(XModflowFlowVectorItem* item, QWidget* parent);

    void UpdateTimeRows() override;
    void UpdateToolTips() override;
    QDateTimeEdit* dateTimeEditor() const { return m_dateTime; }

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);
    void DateTimeEditFinished();
    void SyncStateChanged(int mode);

private:
    void fillGeneralRows();
    void fillSyncRows();
    void fillVectorRows();
    void fillRegionRows(int header, const char* title, bool expanded, int count, int start, int end, int interval);
    void setHeader(int row, const char* title, bool expanded);
    void setLabel(int row, const QString& text, const QString& toolTip = QString());
    XComboBox* setCombo(int row, const QStringList& entries, int index, const QString& toolTip = QString());
    void setEditText(int row, const QString& text);
    void showGroup(int header, bool expanded);
    bool* expandedFlag(int header);
    void applySyncPresentation(int mode);
    void connectEditors();
    void disconnectEditors();
    void fillStepBox();

    int comboIndex(int row) const;
    void setComboIndex(int row, int index);
    QString cellText(int row) const;
    void rebuild();
    void applyNumber(int row);
    void applyRegion(int row);
    void applyTime(int row);

    XModflowFlowVectorItem* m_item;
    ZModflowFlowVector* m_vectors;
    const ModelGrid* m_grid;
    XComboBox* m_modeBox = nullptr;
    QDateTimeEdit* m_dateTime = nullptr;
    XComboBox* m_periodBox = nullptr;
    XComboBox* m_stepBox = nullptr;
    XComboBox* m_layerBox = nullptr;
};
