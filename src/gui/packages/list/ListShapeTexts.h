#pragma once

#include "core/model/PackageKind.h"

#include <QString>

// What tells a list package's polygon dialog from its polyline-vertex dialog beyond its
// record's fields (whose texts of both forms are their rows'): the auto-layer box's tips, the
// size and the settings group. These rows (ListShapeTexts.cpp, one per package and shape; the
// stream and reservoir packages have one shape's form only) and the fields' rows are all that
// differs.
struct ListShapeTexts
{
    QString settingsGroup;  // "Dialogs/" and the dialog's class name
    QString groupTitle;
    QString autoLayerTip;
    QString autoLayerWhatsThis;    // empty: the tip on one line
    bool concBoxInTabOrder = false;
    int width = 0;                 // 0: the form takes the size of its contents
    int height = 0;

    // The row of the kind's polygon (or polyline-vertex) dialog; empty for a kind without one.
    static const ListShapeTexts& of(PackageKind kind, bool polygon);
};
