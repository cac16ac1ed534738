#pragma once

#include "gui/runs/ModflowRunModel.h"

// The rows of the GSFLOW pre-run dialog: the MODFLOW packages a run reads. A status this table
// cannot tell apart (an outdated file) reads "Unknown".
class GsflowRunModel : public ModflowRunModel
{
    Q_OBJECT

public:
    explicit GsflowRunModel(ZModflowData* model);

    QVariant data(const QModelIndex& index, int role) const override;
    static QString gsflowStatusText(int status);
};
