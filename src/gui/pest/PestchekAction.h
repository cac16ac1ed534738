#pragma once

#include <QString>

class QAction;
class XModflowItem;

// The "Run PESTCHEK..." entry of the PEST menu and of the run dialog: enabled when the model's
// files and the PESTCHEK program (pestchekProgram, as the preferences set it) are there, else its
// tool tip says why not. The item is the active model's (null, or one without a model: none is
// active) and modelFolder its folder.
class PestchekAction
{
public:
    static void update(QAction* action, const XModflowItem* item, const QString& modelFolder,
                       const QString& pestchekProgram, const QString& toolTip);
};
