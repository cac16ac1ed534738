#pragma once

#include "gui/gsflow/HruRowsModel.h"

// The table of the M x N editor: the hidden key, the row's label, then N integers (type 2) or
// real numbers (type 6).
class MxNDataModel : public HruRowsModel
{
    Q_OBJECT
public:
    MxNDataModel(const TableRows& rows, int valueType, const QStringList& columnLabels);

    bool SetupModelData() override;
    virtual TableRows getData() const { return getRows(); }

private:
    int m_valueType;
};
