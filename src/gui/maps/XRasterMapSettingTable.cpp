/*
 * Shows a raster map's settings and writes each edit back to its data object. Widgets and cells
 * report through cellChanged, and ValueChanged() reads the new value from the widget or cell of
 * that row. Most changes that affect the drawing go through refresh(), while opacity is set
 * directly on the existing actors. Notes take another path, from their button to DisplayNotes.
 */
#include "gui/maps/XRasterMapSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/maps/RasterMapGeoreferenceDialog.h"
#include "gui/maps/VRasterMap.h"
#include "gui/maps/XRasterMapItem.h"
#include "core/maps/ZRasterMapData.h"

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>

#include <algorithm>

namespace {

const char* const kRasterNotesHint = "Click the [...] button to edit \nnotes about this item";

QString rasterNotesLine(const QString& notes)
{
    // Only the first line is shown, cut to 80 characters: notes of "Well A" followed by a second
    // line appear as "Well A".
    return notes.section('\n', 0, 0).left(80);
}

}  // namespace

XRasterMapSettingTable::XRasterMapSettingTable(XRasterMapItem* item, QWidget* parent)
    : XGeneralSettingTable(item, parent, RowCount), m_rasterItem(item)
{
    setEditTriggers(QAbstractItemView::DoubleClicked);
    const ZRasterMapData& r = *item->rasterData();
    setLabelRow(NameRow, tr("Name"));
    setEditableItem(NameRow, 1, r.m_qsDisplayName);
    setLabelRow(SourceRow, tr("Source File"));
    setEditableItem(SourceRow, 1, r.m_qsDescription);
    setLabelRow(NotesRow, tr("Notes"), tr("notes about this item"));
    m_notes = new XLabelPushButton(this, rasterNotesLine(r.UserNotes), tr(kRasterNotesHint), 0);
    setCellWidget(NotesRow, 1, m_notes);
    connect(m_notes, &XLabelPushButton::buttonClicked, this, &XPropertyTableWidget::DisplayNotes);
    setLabelRow(LayerRow, tr("Display Layer"));
    m_layerSlider = new XSliderControl(this, LayerRow, 1, 1, 1000, r.m_Layer);
    setCellWidget(LayerRow, 1, m_layerSlider);
    setLabelRow(OpacityRow, tr("Opacity"));
    m_opacitySlider = new XSliderControl(this, OpacityRow, 1, 0, 100, int(r.m_fOpacity));
    setCellWidget(OpacityRow, 1, m_opacitySlider);
    setLabelRow(ColorRow, tr("Polygon Color"));
    m_colorPicker = new XColorPicker(this, ColorRow, 1, r.polygonColor);
    setCellWidget(ColorRow, 1, m_colorPicker);
    addCheckRow(ShowPolygonRow, tr("Show Polygon"), r.ShowPolygon);
    addCheckRow(ShowVerticesRow, tr("Show Vertices"), r.ShowVertices);
    setLabelRow(GeoreferenceRow, tr("Georeference"));
    auto* edit = new XPushButton(this, GeoreferenceRow, 1, tr("Edit"));
    edit->setToolTip(tr("Click to edit the georeference data \nof the raster map."));
    setCellWidget(GeoreferenceRow, 1, edit);
    setLabelRow(OptionsRow, tr("Georeference Options"));
    m_options = new XComboBox(this, OptionsRow, 1);
    // The position in this list is the number stored in GeoreferenceOptions: 0 for two vertices, 1
    // for four, 2 for eight. Changing the order would change what stored projects mean.
    m_options->addItems({tr("Two vertices"), tr("Four vertices"), tr("Eight vertices")});
    m_options->setCurrentIndex(r.GeoreferenceOptions);
    setCellWidget(OptionsRow, 1, m_options);
    hide();
    // Connected last, so that filling the rows above does not mark the project as changed.
    connect(this, &QTableWidget::cellChanged, this, &XRasterMapSettingTable::ValueChanged);
    m_bBuilt = true;
    m_bInitialized = true;
}

void XRasterMapSettingTable::addCheckRow(int row, const QString& label, int value)
{
    setLabelRow(row, label);
    auto* check = new QInt32Item(value);
    // The editable flag is left out, so the cell can be ticked but its number cannot be typed
    // over.
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    setItem(row, 1, check);
}

void XRasterMapSettingTable::refresh()
{
    // Goes through the item, not straight to the visual, so the item's own rules for updating
    // apply.
    m_rasterItem->updateObject(true);
}

void XRasterMapSettingTable::OpacityChanged(int percent)
{
    ZRasterMapData* r = m_rasterItem->rasterData();
    VRasterMap* visual = m_rasterItem->rasterVisual();
    r->m_fOpacity = percent;
    m_rasterItem->markProjectChanged();
    // The value is already stored at this point, so without a visual only the drawing is skipped.
    if (!visual)
        return;
    vtkPropCollection* props = visual->m_props1;
    // Restarts the collection's own position; without it the walk would go on from where the last
    // one ended.
    props->InitTraversal();
    // Actors take a fraction, so 25 percent becomes 0.25, and a value above 100 is held at 1.0.
    while (vtkProp* prop = props->GetNextProp())
        if (auto* actor = vtkActor::SafeDownCast(prop))
            actor->GetProperty()->SetOpacity(std::min(1.0, percent / 100.0));
    if (MapView* view = XItem::viewOf(m_rasterItem))
        view->renderNow();
}

void XRasterMapSettingTable::ValueChanged(int row, int column)
{
    // Column 0 holds the labels, so changes there are not edits.
    if (!m_bBuilt || column == 0)
        return;
    ZRasterMapData* r = m_rasterItem->rasterData();
    m_rasterItem->markProjectChanged();
    switch (row) {
    case NameRow:
        renameFromRow(NameRow);
        break;
    case SourceRow:
        // simplified() also turns line breaks and runs of spaces inside the text into single
        // spaces. A missing cell gives an empty description.
        r->m_qsDescription = item(SourceRow, 1) ? item(SourceRow, 1)->text().simplified() : QString();
        break;
    case LayerRow:
        r->m_Layer = int(m_layerSlider->value());
        refresh();
        break;
    case OpacityRow:
        OpacityChanged(int(m_opacitySlider->value()));
        break;
    case ColorRow:
        // The colour is read from the inner picker of the cell's widget, not from the table cell.
        r->polygonColor = m_colorPicker->m_pColorPicker->currentColor();
        refresh();
        break;
    case ShowPolygonRow:
    case ShowVerticesRow: {
        // Both check rows share this code: the cell's number is read once, and the row decides
        // which of the two fields receives it. A missing cell counts as 0.
        const int value = item(row, 1) ? item(row, 1)->data(Qt::EditRole).toInt() : 0;
        (row == ShowPolygonRow ? r->ShowPolygon : r->ShowVertices) = value;
        refresh();
        break;
    }
    case GeoreferenceRow:
        // The dialog is given the raster data itself, not a copy, and the map is redrawn only if
        // edit() returns true.
        if (RasterMapGeoreferenceDialog::edit(window(), *r, m_rasterItem->isGeographicProject(),
                                              m_rasterItem->settingsFilePath()))
            refresh();
        break;
    case OptionsRow:
        // The choice is stored first, because ApplyGeoreferenceOptions() takes no argument and has
        // to find it in the data object. The redraw comes last, to show the result.
        r->GeoreferenceOptions = m_options->currentIndex();
        r->ApplyGeoreferenceOptions();
        refresh();
        break;
    default:
        break;
    }
}
