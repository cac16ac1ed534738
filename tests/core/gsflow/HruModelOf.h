#pragma once

#include "core/gsflow/HruModel.h"
#include "core/model/ZModflowData.h"

// A test model as its HRU lists, tables and geometry are read and stored.
inline HruModel hruOf(const ZModflowData& model)
{
    return {&model, &model.grid()};
}
