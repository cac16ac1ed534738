/*
 * Forwards the project commands' calls to the object tree through a guarded pointer: once the tree
 * is destroyed, a save gets an empty list and the other calls do nothing.
 */
#include "gui/tree/XObjectListContents.h"

#include "gui/tree/XObjectList.h"

XObjectListContents::XObjectListContents(XObjectList* list) : m_list(list) {}

QList<QList<ZObjectData*>> XObjectListContents::storedFolders()
{
    return m_list ? m_list->storedObjects() : QList<QList<ZObjectData*>>();
}

void XObjectListContents::addObject(const QString& key, const QString& dataType)
{
    if (m_list)
        m_list->addObject(key, dataType);
}

void XObjectListContents::setSignalsBlocked(bool blocked)
{
    if (m_list)
        m_list->blockSignals(blocked);
}
