#include "maps/XOSMFolder.h"

XOSMFolder::XOSMFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    m_stateSlot = 3;
}

