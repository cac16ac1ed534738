#include "maps/XRasterMapFolder.h"

XRasterMapFolder::XRasterMapFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    m_stateSlot = 6;
}

