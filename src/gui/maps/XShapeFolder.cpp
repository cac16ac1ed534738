#include "maps/XShapeFolder.h"

XShapeFolder::XShapeFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    m_stateSlot = 2;
}

