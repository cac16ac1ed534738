#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class XModflowGridItem;
class ZModflowGridData;

// The "Settings" dock's table of a model's grid: display layer, model box, grid lines and the
// seven cell classes in ten sections that open and close. A change is stored at once and the
// grid redrawn; opacity and colour of a drawn cell class go straight to its actor.
class XModflowGridSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 54;
    static const QList<int>& sectionRows();

    XModflowGridSettingTable(XModflowGridItem* item, QWidget* parent);

public slots:
    void CellClicked(int row, int column) override;
    void HorizontalHeaderClicked(int column) override;
    void ValueChanged(int row, int column);

private:
    void fillGeneralRows();
    void fillClassRows();
    void setSection(int row, const QString& title, bool expanded);
    void setPropertyLabel(int row, const QString& text, bool shown);
    void setSlider(int row, int minimum, int maximum, double value);
    void setCheck(int row, bool checked);
    void setColor(int row, const QColor& color);
    void setCombo(int row, const QStringList& entries, int index);
    void showSectionRows(int section, bool shown);
    bool& expandedFlag(int section);
    // The class whose section holds the row and the row's place in it (0 = the section row).
    static bool classRow(int row, int& cellClass, int& place);
    double sliderValue(int row) const;
    QColor pickerColor(int row) const;
    int comboIndex(int row) const;
    bool checked(int row) const;
    void applyClassOpacity(int cellClass, double percent);
    void applyClassColor(int cellClass, const QColor& color);

    XModflowGridItem* m_gridItem;
    ZModflowGridData* m_settings;
};
