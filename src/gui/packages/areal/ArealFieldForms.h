#pragma once

#include "gui/forms/RecordFieldForms.h"
#include "gui/packages/areal/ArealFieldForm.h"

#include <QVector>

// The value rows of the areal packages' cell dialogs (recharge, evapotranspiration and its
// segmented form, the unsaturated zone), one per shown array in the rows' order, and the words
// of the areal packages' arrays (label, unit, tip) in the dialogs' rows, the data tools and the
// property table, by the array's field key, units in the model's units. Each kind's rows take
// their words from the kind's words.
class ArealFieldForms
{
public:
    static const QVector<ArealFieldForm>& rch();
    static const RecordFieldForms& rchWords();
    static const QVector<ArealFieldForm>& evt();
    static const RecordFieldForms& evtWords();
    static const QVector<ArealFieldForm>& ets();
    // With the segment boundaries' proportions, one field each ("PXDP1" ...), and the property
    // table's rows of the segments in use.
    static const RecordFieldForms& etsWords();
    // The unsaturated zone's time-independent rows and its rows of a period's cell properties.
    static const QVector<ArealFieldForm>& uzfPackageData();
    static const QVector<ArealFieldForm>& uzfCells();
    static const RecordFieldForms& uzfWords();
};
