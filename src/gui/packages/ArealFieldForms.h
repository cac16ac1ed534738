#pragma once

#include "common/RecordFieldForms.h"
#include "packages/ArealFieldForm.h"

#include <QVector>

// The value rows of the areal packages' cell dialogs (recharge, evapotranspiration and its
// segmented form), one per shown array in the rows' order.
class ArealFieldForms
{
public:
    static const QVector<ArealFieldForm>& rch();
    // The words of the recharge arrays in the data tools and the property table, by the array's
    // field key, units in the model's units.
    static const RecordFieldForms& rchWords();
    static const QVector<ArealFieldForm>& evt();
    static const QVector<ArealFieldForm>& ets();
};
