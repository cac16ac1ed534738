#pragma once

#include "model/ZModflowData.h"

#include <QString>

// What tells a list package's polygon dialog from its polyline-vertex dialog: the texts, the
// size and the settings group. The dialogs of one package share their form and their checks;
// these rows (ListShapeTexts.cpp, one per package and shape) are all that differs.
struct ListShapeTexts
{
    QString settingsGroup;  // "Dialogs/" and the dialog's class name
    QString groupTitle;
    QString conductanceLabel;
    QString conductanceLabelTip;   // empty: the conductance tip
    QString conductanceTip;
    QString conductanceWhatsThis;  // empty: the tip on one line
    QString autoLayerTip;
    QString autoLayerWhatsThis;    // empty: the tip on one line
    QString headLabel;             // the general-head boundary's head row
    QString rateLabel;             // the well's rate row and the tip of its density row
    QString densityTip;
    QString lastConversionOption;  // the constant head's last head-conversion choice
    bool wholeFlag = false;        // the constant head's flag shown as a whole number
    bool concBoxInTabOrder = false;
    int width = 0;                 // 0: the form takes the size of its contents
    int height = 0;

    // The row of the kind's polygon (or polyline-vertex) dialog; empty for a kind without one.
    static const ListShapeTexts& of(ZModflowData::PackageKind kind, bool polygon);
};
