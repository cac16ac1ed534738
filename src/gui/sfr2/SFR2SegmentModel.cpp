#include "sfr2/SFR2SegmentModel.h"

#include "common/Base64ValueCodec.h"
#include "common/MessageFunctions.h"

#include <QBrush>
#include <QColor>

#include <exception>

namespace {

const int kIntegerColumnType = 4;
const int kChoiceColumnType = 1;
const int kTextColumnType = 2;
const int kReadOnlyColumnType = 5;
const int kIntegerSort = 0;
const int kDoubleSort = 1;
const QColor kUnusedSegmentCell(200, 200, 200);

const char* const kSegmentHeaders[] = {"NSEG",    "ICALC",   "OUTSEG",  "IUPSEG",  "IPRIOR",  "FLOW",
                                       "RUNOFF",  "ETSW",    "PPTSW",   "ROUGHCH", "ROUGHBK", "HCOND1",
                                       "HCOND2",  "THICKM1", "THICKM2", "ELEVUP",  "ELEVDN",  "WIDTH1",
                                       "WIDTH2",  "DEPTH1",  "DEPTH2",  "EightPoint"};

QString paragraph(const char* text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(QString::fromUtf8(text));
}

QString segmentColumnTip(int column)
{
    switch (column) {
    case SFR2SegmentModel::NSEG: return QStringLiteral("Segment number");
    case SFR2SegmentModel::ICALC:
        return QStringLiteral(
            "<html><head/><body><p>0: Stream depth is specified by DEPTH1 and DEPTH2</p><p>1: Stream depth is "
            "calculated using Manning's equation and assuming a rectangular channel</p><p>2: Stream depth is "
            "calculated using Manning's equation and assuming an 8-point channel cross section for each "
            "segment</p></body></html>");
    case SFR2SegmentModel::OUTSEG:
        return paragraph("The segment number of the downstream segment that receives tributary inflow from the "
                         "last reach of this segment.");
    case SFR2SegmentModel::IUPSEG:
        return paragraph("IUPSEG is the number of the upstream segment from which water is diverted to supply "
                         "inflow to this segment.");
    case SFR2SegmentModel::IPRIOR:
        return paragraph("IPRIOR defines the prioritization system for diversion and is used in conjunction with "
                         "the value of FLOW. IPRIOR is used only if IUPSEG &gt; 0.");
    case SFR2SegmentModel::FLOW:
        return QStringLiteral(
            "<html><head/><body><p>If the segment is a head water stream, FLOW [L^3/T] is the streamflow entering "
            "the first reach of the segment. </p><p>If the segment is a tributary stream, FLOW is the flow added "
            "to or removed from the first reach of the segment.</p><p>If the segment is a diversionary stream "
            "(i.e., IUPSEG is not 0), FLOW and IPRIOR are used together to define the flow(Qd) that may be "
            "diverted from IUPSEG to this segment.</p></body></html>");
    case SFR2SegmentModel::RUNOFF:
        return paragraph("RUNOFF [L^3/T] is the volumetric rate of the diffuse overland runoff that enters the "
                         "stream segment.");
    case SFR2SegmentModel::ETSW:
        return paragraph("ETSW [L/T] is the volumetric rate per unit area of water removed by evapotranspiration "
                         "directly from the stream channel. ETSW is defined as a positive value.");
    case SFR2SegmentModel::PPTSW:
        return paragraph("PPTSW [L/T] is the volumetric rate per unit area of water added by precipitation "
                         "directly on the stream channel.");
    case SFR2SegmentModel::ROUGHCH:
        return paragraph("Manning's roughness coefficient for all reaches in this segment.");
    case SFR2SegmentModel::ROUGHBK:
        return paragraph("Manning's roughness coefficient for the overbank area in all reaches in this segment.");
    case SFR2SegmentModel::HCOND1:
        return paragraph("HCOND1 [L] is the hydraulic conductivity of the streambed at the upstream end of this "
                         "segment.");
    case SFR2SegmentModel::HCOND2:
        return paragraph("HCOND2 [L] is the hydraulic conductivity of the streambed at the downstream end of "
                         "this segment.");
    case SFR2SegmentModel::THICKM1:
        return paragraph("THICKM1[L] is the thickness of streambed material at the upstream end of this segment.");
    case SFR2SegmentModel::THICKM2:
        return paragraph("THICKM2 [L] is the thickness of streambed material at the downstream end of this "
                         "segment.");
    case SFR2SegmentModel::ELEVUP:
        return paragraph("ELEVUP [L] is the elevation of the top of the streambed at the upstream end of this "
                         "segment.");
    case SFR2SegmentModel::ELEVDN:
        return paragraph("ELEVDN [L] is the elevation of the top of the streambed at the downstream end of this "
                         "segment.");
    case SFR2SegmentModel::WIDTH1:
        return paragraph("WIDTH1 [L] is the width of the stream channel at the upstream end of this segment.");
    case SFR2SegmentModel::WIDTH2:
        return paragraph("WIDTH2 [L] is the width of the stream channel at the downstream end of this segment.");
    case SFR2SegmentModel::DEPTH1:
        return paragraph("DEPTH1 [L] is the depth of water in the stream channel at the upstream end of this "
                         "segment.");
    case SFR2SegmentModel::DEPTH2:
        return paragraph("DEPTH2 [L] is the depth of water in the stream channel at the downstream end of this "
                         "segment.");
    default: return QString();
    }
}

QList<double> segmentNumbers(const ZModflowSFR2Segment& s)
{
    return {s.flow,   s.runoff,  s.etsw,    s.pptsw,   s.roughch, s.roughbk, s.hcond1, s.hcond2,
            s.thickm1, s.thickm2, s.elevup, s.elevdn, s.width1,  s.width2,  s.depth1, s.depth2};
}

}  // namespace

SFR2SegmentModel::SFR2SegmentModel(const QList<ZModflowSFR2Segment>& segments)
    : XBaseTableModel(nullptr), m_segments(segments)
{
    SetupModelData();
}

bool SFR2SegmentModel::SetupModelData()
{
    bool cursorSet = setWaitCursor();
    m_HeaderLabels.clear();
    m_ColumnTypes.clear();
    m_ColumnWidths.clear();
    m_SortTypes.clear();
    for (const char* header : kSegmentHeaders)
        m_HeaderLabels << QString::fromLatin1(header);
    for (int column = 0; column < ColumnCount; ++column) {
        m_ColumnWidths << (column <= IPRIOR ? 60 : 80);
        m_ColumnTypes << kReadOnlyColumnType;
        m_SortTypes << kIntegerSort;
    }
    SetColumnTypes();
    beginResetModel();
    m_Cells.clear();
    for (const ZModflowSFR2Segment& segment : qAsConst(m_segments))
        appendRow(segment);
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(cursorSet);
    return true;
}

void SFR2SegmentModel::SetColumnTypes()
{
    for (int column = 0; column < ColumnCount; ++column) {
        if (column == ICALC || column == IPRIOR)
            m_ColumnTypes[column] = kChoiceColumnType;
        else if (column <= IPRIOR)
            m_ColumnTypes[column] = kIntegerColumnType;
        else if (column == EightPoint)
            m_ColumnTypes[column] = kReadOnlyColumnType;
        else
            m_ColumnTypes[column] = kTextColumnType;
        m_SortTypes[column] = column > IPRIOR && column < EightPoint ? kDoubleSort : kIntegerSort;
    }
}

void SFR2SegmentModel::appendRow(const ZModflowSFR2Segment& s)
{
    m_Cells << 0 << s.nseg << s.icalc << s.outseg << s.iupseg << s.iprior;
    for (double value : segmentNumbers(s))
        m_Cells << value;
    m_Cells << toBase64Value(s.eightpoint);
}

double SFR2SegmentModel::number(int row, int column) const
{
    return getValue(index(row, column)).toDouble();
}

bool SFR2SegmentModel::isUnusedCell(int row, int column) const
{
    const int icalc = getValue(index(row, ICALC)).toInt();
    switch (column) {
    case ROUGHCH: return icalc != 1 && icalc != 2;
    case ROUGHBK: return icalc != 2;
    case WIDTH1: case WIDTH2: return icalc >= 2;
    case DEPTH1: case DEPTH2: return icalc > 0;
    case HCOND1: case HCOND2: case THICKM1: case THICKM2: case ELEVUP: case ELEVDN: return m_isfropt != 0;
    default: return false;
    }
}

QVariant SFR2SegmentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole && index.column() > IPRIOR && index.column() < EightPoint)
        return QStringLiteral("%1").arg(number(index.row(), index.column()), 0, 'g', 15);
    if (role == Qt::BackgroundRole && index.column() < EightPoint)
        return isUnusedCell(index.row(), index.column()) ? QVariant(QBrush(kUnusedSegmentCell)) : QVariant();
    return XBaseTableModel::data(index, role);
}

QVariant SFR2SegmentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::ToolTipRole || role == Qt::WhatsThisRole) && section >= 0
        && section < EightPoint)
        return segmentColumnTip(section);
    return XBaseTableModel::headerData(section, orientation, role);
}

bool SFR2SegmentModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    for (int i = 0; i <= columnCount(); ++i)
        m_Cells.removeAt(first);
    endRemoveRows();
    setModified(true);
    return true;
}

bool SFR2SegmentModel::applyToSegments()
{
    m_segments.clear();
    try {
        for (int row = 0; row < rowCount(); ++row) {
            ZModflowSFR2Segment s;
            s.nseg = getValue(index(row, NSEG)).toInt();
            s.icalc = getValue(index(row, ICALC)).toInt();
            s.outseg = getValue(index(row, OUTSEG)).toInt();
            s.iupseg = getValue(index(row, IUPSEG)).toInt();
            s.iprior = getValue(index(row, IPRIOR)).toInt();
            double* numbers[] = {&s.flow,    &s.runoff,  &s.etsw,   &s.pptsw,  &s.roughch, &s.roughbk,
                                 &s.hcond1,  &s.hcond2,  &s.thickm1, &s.thickm2, &s.elevup, &s.elevdn,
                                 &s.width1,  &s.width2,  &s.depth1, &s.depth2};
            for (int column = FLOW; column < EightPoint; ++column)
                *numbers[column - FLOW] = number(row, column);
            s.eightpoint = crossSection(row);
            m_segments.append(s);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void SFR2SegmentModel::appendSegment()
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendRow(ZModflowSFR2Segment());
    endInsertRows();
    setModified(true);
}

void SFR2SegmentModel::setIsfropt(int isfropt)
{
    m_isfropt = isfropt;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int SFR2SegmentModel::segmentNumber(int row) const
{
    return getValue(index(row, NSEG)).toInt();
}

SFR2SegmentModel::CrossSection SFR2SegmentModel::crossSection(int row) const
{
    return fromBase64Value(getValue(index(row, EightPoint)).toString(), ZModflowSFR2Segment().eightpoint);
}

void SFR2SegmentModel::setCrossSection(int row, const CrossSection& points)
{
    const int position = cellPosition(row, EightPoint);
    if (row < 0 || position >= m_Cells.size())
        return;
    m_Cells[position] = toBase64Value(points);
    emit dataChanged(index(row, EightPoint), index(row, EightPoint));
}
