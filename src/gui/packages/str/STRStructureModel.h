#pragma once

#include "gui/widgets/XBaseTableModel.h"
#include "core/packages/str/ZSTRPeriodData.h"

// The segments of a stream period as table rows: "Segment #", the ten tributaries and "IUpSeg",
// each an integer from 0 to 10000 edited as text. The model works on its own copy of the period.
class STRStructureModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column { SegmentColumn = 0, FirstTributaryColumn = 1, UpstreamColumn = 11 };
    static constexpr int kColumnCount = 12;

    explicit STRStructureModel(const ZSTRPeriodData& data);

    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    // Takes the row's status word and values out of the table.
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;
    // The rows with a segment number above 0, in the table's own order, become the segments of
    // the copy; true on success.
    virtual bool CommitRows();
    // A new row (status "new") of zeros at the end.
    virtual void AddRow();

    const ZSTRPeriodData& periodData() const { return m_data; }

private:
    int cellNumber(int row, int column) const;

    ZSTRPeriodData m_data;
};
