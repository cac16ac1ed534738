#include "maps/XCaptionFolder.h"

XCaptionFolder::XCaptionFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    m_stateSlot = 4;
}

