/*
 * Links one check box to one entry of the owner's plot flags: updateCheckState copies the flag
 * into the box, setVisible writes it back and redraws, and both reach the list through plotFlags.
 */
#include "gui/contours/XClassCheckListItem.h"

#include "core/tree/ZObjectData.h"
#include "gui/contours/XModflowContourItem.h"

XClassCheckListItem::XClassCheckListItem(int classIndex, XItem* owner, const QString& text)
    : XItem(owner, text), m_classIndex(classIndex)
{
}

QList<bool>* XClassCheckListItem::plotFlags() const
{
    // Points into the owner's own data, so a write changes the classification itself; null without
    // owner or data.
    ZObjectData* data = owner() ? owner()->getData() : nullptr;
    return data ? &data->m_Classification.PlotFlags : nullptr;
}

void XClassCheckListItem::updateCheckState()
{
    const QList<bool>* flags = plotFlags();
    if (flags && m_classIndex < flags->size())
        setCheckState(0, flags->at(m_classIndex) ? Qt::Checked : Qt::Unchecked);
}

void XClassCheckListItem::setVisible(bool on, bool)
{
    QList<bool>* flags = plotFlags();
    if (!writeThrough || !flags || m_classIndex >= flags->size())
        return;
    (*flags)[m_classIndex] = on;
    // A contour item is marked before its update; other owners are just updated.
    if (auto* contourItem = qobject_cast<XModflowContourItem*>(owner())) {
        contourItem->markForRefresh();
        contourItem->updateObject(true);
        contourItem->UpdateOnMapLegend();
    } else if (owner()) {
        owner()->updateObject(true);
        owner()->UpdateOnMapLegend();
    }
}

void XClassCheckListItem::showSettings()
{
    if (owner())
        owner()->showSettings();
}
