#pragma once

#include "common/RecordFieldForms.h"
#include "packages/ArealFieldForm.h"

#include <QVector>

// The value rows of the areal packages' cell dialogs (recharge, evapotranspiration and its
// segmented form), one per shown array in the rows' order, and the words of the areal
// packages' arrays in the data tools and the property table, by the array's field key, units in
// the model's units.
class ArealFieldForms
{
public:
    // The recharge rows take their labels from rchWords().
    static const QVector<ArealFieldForm>& rch();
    static const RecordFieldForms& rchWords();
    static const QVector<ArealFieldForm>& evt();
    static const RecordFieldForms& evtWords();
    static const QVector<ArealFieldForm>& ets();
    // With the segment boundaries' proportions, one field each ("PXDP1" ...), and the property
    // table's rows of the segments in use.
    static const RecordFieldForms& etsWords();
    static const RecordFieldForms& uzfWords();
};
