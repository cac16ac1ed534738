#pragma once

#include "gui/widgets/XBaseTableModel.h"
#include "core/streams/ZModflowSFR2Segment.h"

#include <QList>
#include <QPair>

// The segments of one stress period as rows of the segment editor: NSEG, ICALC, OUTSEG, IUPSEG,
// IPRIOR, the sixteen numbers (FLOW ... DEPTH2) and the hidden eight-point cross section, kept as
// the pair list's base64 text. Rows are written back to segments in model order, whatever the
// view's sort. The streambed and channel columns that the row's ICALC or the ISFROPT leaves
// unused are shaded grey (editing is not restricted).
class SFR2SegmentModel : public XBaseTableModel
{
    Q_OBJECT

public:
    enum Column {
        NSEG = 0, ICALC, OUTSEG, IUPSEG, IPRIOR,
        FLOW, RUNOFF, ETSW, PPTSW, ROUGHCH, ROUGHBK,
        HCOND1, HCOND2, THICKM1, THICKM2, ELEVUP, ELEVDN,
        WIDTH1, WIDTH2, DEPTH1, DEPTH2,
        EightPoint, ColumnCount
    };
    using CrossSection = QList<QPair<double, double>>;

    explicit SFR2SegmentModel(const QList<ZModflowSFR2Segment>& segments);

    bool SetupModelData() override;
    void SetColumnTypes() override;
    bool IsValidValue(const QModelIndex&, const QVariant&) override { return true; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // All cells of the row, as one removed row; nothing for a row outside the table.
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;

    // The rows as segments, in model order; false when one could not be read (the list holds
    // the rows before it).
    virtual bool applyToSegments();
    // A row of a new segment (NSEG 0, every value 0) at the end.
    virtual void appendSegment();

    QList<ZModflowSFR2Segment> getSegments() const { return m_segments; }
    void setIsfropt(int isfropt);
    int isfropt() const { return m_isfropt; }
    int segmentNumber(int row) const;
    CrossSection crossSection(int row) const;
    // Stores the cross section without marking the row modified.
    void setCrossSection(int row, const CrossSection& points);

private:
    void appendRow(const ZModflowSFR2Segment& segment);
    bool isUnusedCell(int row, int column) const;
    double number(int row, int column) const;

    QList<ZModflowSFR2Segment> m_segments;
    int m_isfropt = 0;
};
