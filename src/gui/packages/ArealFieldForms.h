#pragma once

#include "common/RecordFieldForms.h"
#include "packages/ArealFieldForm.h"

#include <QVector>

// The value rows of the areal packages' cell dialogs (recharge, evapotranspiration and its
// segmented form), one per shown array in the rows' order.
class ArealFieldForms
{
public:
    // The recharge rows take their labels from rchWords().
    static const QVector<ArealFieldForm>& rch();
    // The words of the recharge arrays in the cell dialog, the data tools, the property table and
    // the highlight list, by the array's field key, units in the model's units.
    static const RecordFieldForms& rchWords();
    static const QVector<ArealFieldForm>& evt();
    static const QVector<ArealFieldForm>& ets();
};
