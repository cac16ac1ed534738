/*
 * Shows one attribute record of a layer as name and value rows below a header row that folds them.
 * The folded state lives in the layer, not in the table: ShowRecord reads it while filling the
 * rows, and a click on the header flips it and only hides or shows the rows already there.
 */
#include "gui/maps/XShapefilePropertyTable.h"

#include "gui/maps/ShapeLayerKinds.h"
#include "gui/maps/XShapeItem.h"
#include "core/shapes/ZShapeData.h"

#include <QHeaderView>
#include <QPixmap>


XShapefilePropertyTable::XShapefilePropertyTable(XShapeItem* owner, QWidget* parent)
    : XPropertyTableWidget(parent, owner), m_owner(owner)
{
    setColumnCount(2);
    setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    setRowCount(0);
    setColumnWidth(0, 130);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft);
    horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft);
    connect(this, &QTableWidget::cellClicked, this, &XShapefilePropertyTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
}

void XShapefilePropertyTable::ShowRecord(int record)
{
    ZShapeData* layer = m_owner ? m_owner->shapeData() : nullptr;
    clearContents();
    // Without an owner or a layer the table ends up with no rows at all, not even the header.
    if (!layer) {
        setRowCount(0);
        return;
    }
    const int fields = layer->NumberOfFields;
    // Row 0 is the section header, so field f sits in row f + 1: 3 fields make 4 rows, with field
    // 2 in the last one.
    setRowCount(fields + 1);
    setSpan(0, 0, 1, 2);
    QPixmap header(sectionIndicator(layer->FeatureData_Expanded));
    SetLabelItem(0, 0, tr("Feature Data"), true, &header);
    item(0, 0)->setBackground(QColor(240, 240, 240));
    resizeRowToContents(0);
    if (record < 0)
        return;
    const int precision = m_owner->preferences().displayPrecision;
    QPixmap nothing(QStringLiteral(":/images/indicatornothing.png"));
    // NumberOfFields and the descriptor list are separate values, so the loop stops at the smaller
    // one to stay inside the list.
    for (int f = 0; f < fields && f < layer->m_fieldDescriptors.size(); ++f) {
        const DbaseFieldDescriptor& field = layer->m_fieldDescriptors[f];
        const QString name = shapeFieldName(field);
        QString value = layer->GetAttributeText(f, record).simplified();
        if ((field.type == 'F' || field.type == 'N') && !value.isEmpty())
            value = QString("%1").arg(value.toDouble(), 0, 'g', precision);
        SetLabelItem(f + 1, 0, name, layer->FeatureData_Expanded, &nothing);
        SetLabelItem(f + 1, 1, value, layer->FeatureData_Expanded);
    }
    setFieldRowsShown(layer->FeatureData_Expanded);
}

void XShapefilePropertyTable::setFieldRowsShown(bool shown)
{
    for (int row = 1; row < rowCount(); ++row)
        setRowHidden(row, !shown);
}

void XShapefilePropertyTable::CellClicked(int row, int column)
{
    ZShapeData* layer = m_owner ? m_owner->shapeData() : nullptr;
    // The header cell spans both columns, so a click anywhere on it arrives as column 0.
    if (row != 0 || column != 0 || !layer)
        return;
    layer->FeatureData_Expanded = !layer->FeatureData_Expanded;
    if (QTableWidgetItem* header = item(0, 0))
        header->setIcon(QIcon(sectionIndicator(layer->FeatureData_Expanded)));
    setFieldRowsShown(layer->FeatureData_Expanded);
}
