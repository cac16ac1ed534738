#include "model/XModflowFolder.h"

XModflowFolder::XModflowFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    m_stateSlot = 0;
}

