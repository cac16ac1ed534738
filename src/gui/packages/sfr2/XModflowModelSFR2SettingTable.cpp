/*
 * Extends the settings table of the base class with a vertex label row below the highlight row.
 * The constructor builds that row with signals blocked and fills it from the package; ValueChanged
 * later writes the highlight and label choices back and leaves other rows to the base. Without a
 * package the row is not built and edits are ignored.
 */
#include "gui/packages/sfr2/XModflowModelSFR2SettingTable.h"

#include "gui/widgets/XComboBox.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2FieldForms.h"

#include <QPixmap>

XModflowModelSFR2SettingTable::XModflowModelSFR2SettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          SFR2FieldForms::forms().rowHighlightLabels(ZModflowSFR2Package::reachFields(), unitsOf(item))
              << QStringLiteral("Boundary Type"),
          averagedHighlightTip())
{
    if (!m_package)
        return;
    // The base lays out the rows up to the highlight; the vertex label follows it.
    blockSignals(true);
    // Rows count from 0, so the table needs VertexLabel + 1 of them before the row can be given a
    // height or a widget.
    setRowCount(VertexLabel + 1);
    setRowHeight(VertexLabel, 26);
    QPixmap blank(QStringLiteral(":/images/indicatornothing.png"));
    const QString tip = QStringLiteral("The specified values of the selected item are \n"
                                       "displaued next to vertices of polylines.");
    SetLabelItem(VertexLabel, 0, QStringLiteral("Vertex Label"), true, &blank, tip);
    auto* label = new XComboBox(this, VertexLabel, 1);
    // The position in this list is the value the package stores: STRTOP is 1, Parameter Number is
    // 8. Reordering the entries would change what a stored index selects.
    label->addItems({QStringLiteral("SLOPE"), QStringLiteral("STRTOP"), QStringLiteral("STRTHICK"),
                     QStringLiteral("STRHC1"), QStringLiteral("THTS"), QStringLiteral("THTI"), QStringLiteral("EPS"),
                     QStringLiteral("UHC"), QStringLiteral("Parameter Number")});
    label->setCurrentIndex(m_package->vertexLabel());
    label->setToolTip(tip);
    setCellWidget(VertexLabel, 1, label);
    setRowHidden(VertexLabel, !m_package->DisplaySettings_Expanded);
    blockSignals(false);
}

void XModflowModelSFR2SettingTable::CellClicked(int row, int column)
{
    XModflowListPackageSettingTable::CellClicked(row, column);
    // The flag is read after the base has handled the click, so that a change made there already
    // counts for this row.
    if (row == DisplaySettings && column == 0 && m_package)
        setRowHidden(VertexLabel, !m_package->DisplaySettings_Expanded);
}

void XModflowModelSFR2SettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_package)
        return;
    if (row == HighlightParameter) {
        // The highlight reads the choice when it is asked for: nothing is redrawn.
        if (auto* highlight = dynamic_cast<XComboBox*>(cellWidget(row, column))) {
            m_package->markProjectChanged();
            m_package->setFloodFillParameter(highlight->currentIndex());
        }
    } else if (row == VertexLabel) {
        if (auto* label = dynamic_cast<XComboBox*>(cellWidget(row, column))) {
            m_package->markProjectChanged();
            m_package->setVertexLabel(label->currentIndex());
            // The new index is stored first, so that the redraw can use it.
            m_package->DrawPolylines();
        }
    } else {
        XModflowListPackageSettingTable::ValueChanged(row, column);
    }
}
