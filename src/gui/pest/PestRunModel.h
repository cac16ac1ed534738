#pragma once

#include "gui/runs/ModflowRunModel.h"

// The rows of the PEST pre-run dialog: the flow packages of the MODFLOW table, whose files the
// PEST run's model command uses. A file changed outside since its last build reads "Unknown";
// a file name with a blank is refused.
class PestRunModel : public ModflowRunModel
{
    Q_OBJECT

public:
    explicit PestRunModel(ZModflowData* model);

    QVariant data(const QModelIndex& index, int role) const override;
    // As in the MODFLOW table; a file name must moreover hold no blank, which the batch and
    // control files PEST reads would split.
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
};
