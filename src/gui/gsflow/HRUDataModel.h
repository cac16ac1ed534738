#pragma once

#include "gui/gsflow/HruRowsModel.h"

// The table of the per-HRU value editor: the key, then one integer (type 2), real number (type
// 6) or choice key per row.
class HRUDataModel : public HruRowsModel
{
    Q_OBJECT
public:
    using ValueList = GsflowData::ValueList;

    HRUDataModel(const ValueList& values, int valueType, bool choiceMode, const QStringList& columnLabels);

    bool SetupModelData() override;
    ValueList getData() const;

private:
    int m_valueType;
    bool m_choiceMode;
};
