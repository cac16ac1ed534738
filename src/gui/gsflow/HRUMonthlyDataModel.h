#pragma once

#include "gui/gsflow/HruRowsModel.h"

// The table of the monthly per-HRU editor: the HRU key, then January to December as integers
// (type 2), real numbers (type 6) or choice keys (type 1024).
class HRUMonthlyDataModel : public HruRowsModel
{
    Q_OBJECT
public:
    HRUMonthlyDataModel(const TableRows& rows, int valueType);

    bool SetupModelData() override;

private:
    int m_valueType;
};
