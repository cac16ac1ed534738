/*
 * Turns edits of the name cell and four sliders into changes of the layer. Each edit arrives as
 * cellChanged, and ValueChanged() passes it by row to an accept method, which checks the value,
 * writes it to the layer, updates what is drawn and then the catalogue entry, if there is one.
 * Display layer and zoom range need the tiles loaded again, while opacity is changed on the
 * existing actors. Code that moves sliders itself blocks the table's signals first.
 */
#include "gui/maps/XOSMSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/OSMData.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/maps/VOSM.h"
#include "gui/maps/XOSMItem.h"
#include "core/maps/ZOSM.h"

#include <QSignalBlocker>

#include <vtkActor.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>

#include <algorithm>

XOSMSettingTable::XOSMSettingTable(XOSMItem* item, QWidget* parent)
    : XGeneralSettingTable(item, parent, RowCount), m_osmItem(item)
{
    setEditTriggers(QAbstractItemView::DoubleClicked);
    const ZOSM& layer = *item->layer();
    setLabelRow(NameRow, tr("Name"));
    setEditableItem(NameRow, 1, layer.m_qsDisplayName);
    auto addSlider = [this](int row, const QString& label, int minimum, int maximum, int value) {
        setLabelRow(row, label);
        auto* slider = new XSliderControl(this, row, 1, minimum, maximum, value);
        setCellWidget(row, 1, slider);
        resizeRowToContents(row);
        return slider;
    };
    m_layerSlider = addSlider(LayerRow, tr("Display Layer"), 1, 1000, layer.m_Layer);
    m_opacitySlider = addSlider(OpacityRow, tr("Opacity"), 0, 100, int(layer.m_fOpacity));
    m_minZoomSlider = addSlider(MinZoomRow, tr("Min. Zoom Level"), 0, 25, layer.minZoom);
    m_maxZoomSlider = addSlider(MaxZoomRow, tr("Max. Zoom Level"), 0, 25, layer.maxZoom);
    hide();
    // Connected after the rows are filled, so that filling them does not count as an edit.
    connect(this, &QTableWidget::cellChanged, this, &XOSMSettingTable::ValueChanged);
    m_bBuilt = true;
    m_bInitialized = true;
}

XSliderControl* XOSMSettingTable::slider(int row) const
{
    switch (row) {
    case LayerRow: return m_layerSlider;
    case OpacityRow: return m_opacitySlider;
    case MinZoomRow: return m_minZoomSlider;
    case MaxZoomRow: return m_maxZoomSlider;
    default: return nullptr;
    }
}

void XOSMSettingTable::showLayerValues()
{
    // Without the blocker each slider could pass through ValueChanged() while the others still
    // show old values. Going from zoom 2-6 to 8-12, the minimum of 8 would meet the old maximum of
    // 6 and be refused with a message.
    const QSignalBlocker blocker(this);
    const ZOSM& layer = *m_osmItem->layer();
    m_layerSlider->setValue(layer.m_Layer);
    m_opacitySlider->setValue(float(int(layer.m_fOpacity)));
    m_minZoomSlider->setValue(layer.minZoom);
    m_maxZoomSlider->setValue(layer.maxZoom);
}

void XOSMSettingTable::ValueChanged(int row, int column)
{
    if (!m_bBuilt || column != 1)
        return;
    switch (row) {
    case NameRow: acceptName(); break;
    case LayerRow: acceptLayer(); break;
    case OpacityRow: acceptOpacity(); break;
    case MinZoomRow:
    case MaxZoomRow: acceptZoomRange(); break;
    default: break;
    }
}

void XOSMSettingTable::acceptName()
{
    ZOSM* layer = m_osmItem->layer();
    const QString name = acceptedName(NameRow, layer->m_qsDisplayName);
    // An empty result means there is no new name to take, so layer, tree and catalogue stay as
    // they are.
    if (name.isEmpty())
        return;
    layer->m_qsDisplayName = name;
    m_osmItem->setText(0, name);
    if (OSMData* entry = m_osmItem->catalogueEntry())
        entry->name = name;
    m_osmItem->markProjectChanged();
}

void XOSMSettingTable::acceptLayer()
{
    ZOSM* layer = m_osmItem->layer();
    const int value = int(m_layerSlider->value());
    // An unchanged value ends here, which spares dropping and loading all tiles for nothing.
    if (value == layer->m_Layer)
        return;
    layer->m_Layer = value;
    m_osmItem->reloadTiles();
    if (OSMData* entry = m_osmItem->catalogueEntry())
        entry->layer = value;
}

void XOSMSettingTable::acceptOpacity()
{
    ZOSM* layer = m_osmItem->layer();
    layer->m_fOpacity = m_opacitySlider->value();
    if (VOSM* tiles = m_osmItem->tiles()) {
        vtkPropCollection* props = tiles->m_props1;
        // The collection keeps its own position, so each walk must start with InitTraversal().
        // Props that are not actors are passed over.
        props->InitTraversal();
        while (vtkProp* prop = props->GetNextProp())
            if (auto* actor = vtkActor::SafeDownCast(prop))
                actor->GetProperty()->SetOpacity(layer->m_fOpacity / 100.0);
    }
    if (MapView* view = XItem::viewOf(m_osmItem))
        view->renderNow();
    // The layer keeps the slider's value as it is, while the entry takes whole percent. The actors
    // get a fraction: 35 becomes 0.35.
    if (OSMData* entry = m_osmItem->catalogueEntry())
        entry->opacity = int(layer->m_fOpacity);
}

void XOSMSettingTable::acceptZoomRange()
{
    ZOSM* layer = m_osmItem->layer();
    const int minimum = int(m_minZoomSlider->value());
    const int maximum = int(m_maxZoomSlider->value());
    // Equal levels are refused too, for example 12 and 12. The layer has not been touched yet, so
    // its values serve to put the sliders back, with signals blocked to keep that from starting
    // another check.
    if (minimum >= maximum) {
        showMessageBox(tr("Max. Zoom Level must be greater than Min. Zoom Level.\n\n"));
        const QSignalBlocker blocker(this);
        m_minZoomSlider->setValue(layer->minZoom);
        m_maxZoomSlider->setValue(layer->maxZoom);
        return;
    }
    layer->minZoom = minimum;
    layer->maxZoom = maximum;
    // Keeps the current level inside the new range before the tiles are loaded: with 5 to 10, a
    // current level of 14 becomes 10 and 3 becomes 5.
    layer->currentZoom = std::min(std::max(layer->currentZoom, minimum), maximum);
    m_osmItem->reloadTiles();
    if (OSMData* entry = m_osmItem->catalogueEntry()) {
        entry->minZoomLevel = minimum;
        entry->maxZoomLevel = maximum;
    }
}
