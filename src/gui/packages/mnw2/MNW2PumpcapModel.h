#pragma once

#include "gui/packages/mnw2/MNW2TableModel.h"
#include "core/packages/mnw2/MNW2Well.h"

#include <QList>


// The pump curve of one MNW2 well: one row per (lift, discharge) pair, at most 25 added here.
class MNW2PumpcapModel : public MNW2TableModel
{
    Q_OBJECT

public:
    static constexpr int MaximumRows = 25;

    explicit MNW2PumpcapModel(const QList<MNW2Well::CurvePoint>& pairs);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    bool CommitRows() override;
    void AppendRow() override;

    QList<MNW2Well::CurvePoint> getData() const { return m_pairs; }

private:

    QList<MNW2Well::CurvePoint> m_pairs;
};
