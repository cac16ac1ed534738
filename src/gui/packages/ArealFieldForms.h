#pragma once

#include "packages/ArealFieldForm.h"

#include <QVector>

// The value rows of the areal packages' cell dialogs (recharge, evapotranspiration and its
// segmented form), one per shown array in the rows' order.
class ArealFieldForms
{
public:
    static const QVector<ArealFieldForm>& rch();
    static const QVector<ArealFieldForm>& evt();
    static const QVector<ArealFieldForm>& ets();
};
