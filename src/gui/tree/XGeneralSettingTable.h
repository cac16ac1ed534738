#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

class XItem;

// Setting table of an item with one foldable section "General": two columns "Setting" and
// "Value", rows of 26 pixels, the section row spanning both columns. A click on the section
// cell folds or unfolds the rows below it.
class XGeneralSettingTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    XGeneralSettingTable(XItem* item, QWidget* parent, int rowCount);

    bool isFolded() const { return m_bFolded; }

public slots:
    void CellClicked(int row, int column) override;

protected:
    // Read-only label cell with the blank indicator icon.
    void setLabelRow(int row, const QString& text, const QString& toolTip = QString());
    void setEditableItem(int row, int column, const QString& text);
    // Simplified text of row `row`, or empty after "The name of the object may not be blank."
    // with the cell given back `current`.
    QString acceptedName(int row, const QString& current);
    // Row `row` holds the object's name: a non-blank edit renames the object and its tree entry.
    void renameFromRow(int row);
    // True once construction is complete: edits made while building are not applied.
    bool m_bBuilt = false;

private:
    bool m_bFolded = false;
};
