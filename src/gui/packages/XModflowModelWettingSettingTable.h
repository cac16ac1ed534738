#pragma once

#include "common/XPropertyTableWidget.h"

class ZModflowWetting;

// The Settings dock's table of the wetting thresholds: the notes and the highlight parameter,
// in two foldable sections.
class XModflowModelWettingSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    enum Row { General, Notes, DisplaySettings, HighlightParameter, RowCount };

    XModflowModelWettingSettingTable(QWidget* parent, XItem* item);

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column);

private:
    void setSection(int row, const QString& text, bool open);
    ZModflowWetting* m_wetting = nullptr;
};
