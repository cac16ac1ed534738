/*
 * Keeps the plot flags of a layer's symbols in step with a row's check box. A visibility change is
 * written into the symbol data on the owner's layer first; the map and its legend are refreshed
 * afterwards, and only for an armed row whose state really changed.
 */
#include "gui/maps/XShapeSymbolCheckListItem.h"

#include "gui/maps/XShapeItem.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"

XShapeSymbolCheckListItem::XShapeSymbolCheckListItem(int kind, int index, XShapeItem* owner, const QString& text)
    : XItem(owner, text), shapeOwner(owner), kind(kind), index(index)
{
}

// Set before the base destructor runs, so a late call of setVisible returns before it reaches the
// owner.
XShapeSymbolCheckListItem::~XShapeSymbolCheckListItem() { m_bDestroying = true; }

void XShapeSymbolCheckListItem::showSettings()
{
    if (shapeOwner)
        shapeOwner->showSettings();
}

void XShapeSymbolCheckListItem::setVisible(bool on, bool)
{
    if (m_bDestroying || !shapeOwner || !shapeOwner->shapeData())
        return;
    // The tree's check signal and setOn both arrive here: only a change redraws.
    const bool changed = on != m_bOn;
    m_bOn = on;
    ZSymbolData& s = *shapeOwner->shapeData()->m_symbolData;
    const int flag = on ? 1 : 0;
    // An index outside its list writes nothing: with 3 unique values, index 3 is dropped. The last
    // branch tests kind again so that such a row can't fall through and switch the single symbol.
    if (kind == 1 && index >= 0 && index < s.uniquePlotFlags.size())
        s.uniquePlotFlags[index] = flag;
    else if (kind == 2 && index >= 0 && index < s.classPlotFlags.size())
        s.classPlotFlags[index] = flag;
    else if (kind != 1 && kind != 2)
        s.SingleSymbolPlotFlag = flag;
    if (!armed || !changed)
        return;
    shapeOwner->updateObject(true);
    shapeOwner->UpdateOnMapLegend();
}
