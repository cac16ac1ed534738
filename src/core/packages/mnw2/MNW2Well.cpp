/*
 * Finds the pumping record in force for a period, the uppermost node, the pump's cell and whether
 * a cell belongs to the well, and streams the well's settings. The cell queries take a node either
 * as a fixed layer or as an interval matched against the grid's layer elevations, depending on
 * NodeType. A pump elevation that matches no layer falls back to the uppermost node.
 */
#include "core/packages/mnw2/MNW2Well.h"

#include "core/text/TextFunctions.h"

#include "core/values/GuidKey.h"
#include "core/values/XDataStream.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCoreApplication>
#include <QMap>

#include <climits>

namespace {

// Zero for a missing grid or discretization keeps the layer loops from running, which lets
// screenOverlaps use the grid unchecked.
int layerCount(const ModelGrid* grid)
{
    return grid && grid->discretization ? grid->discretization->NLAY : 0;
}

ModflowCell cellAt(const ModelGrid* grid, int layer, int row, int column)
{
    ModflowCell cell;
    cell.Layer = layer;
    cell.Row = row;
    cell.Column = column;
    int ncol = 0, nrow = 0, nlay = 0;
    if (grid && grid->GetModelSize(ncol, nrow, nlay)) {
        // With 10 columns and 5 rows, layer 2, row 3, column 4 gives 4 + 30 = 34 within the layer
        // and 34 + 100 = 134 in the grid.
        cell.cellindex2D = column + ncol * row;
        cell.cellindex3D = column + ncol * row + ncol * nrow * layer;
    }
    return cell;
}

// The stored ints and doubles of a well between its key and its reserved text, in order.
template <class Visit, class Well>
void visitWellSettings(Visit&& visit, Well& w)
{
    // This order is the stored layout for both directions; moving a line makes existing streams
    // load into the wrong members.
    visit.whole(w.NodeType);
    visit.whole(w.LossType);
    visit.whole(w.Qlimit);
    visit.whole(w.PPFLAG);
    visit.whole(w.Pumpcap);
    visit.whole(w.Pumploc);
    visit.whole(w.PUMPLAY);
    visit.whole(w.PUMPROW);
    visit.whole(w.PUMPCOL);
    visit.real(w.Zpump);
    visit.real(w.Hlift);
    visit.real(w.LIFTq0);
    visit.real(w.LIFTqmax);
    visit.real(w.HWtol);
}

struct SettingsWriter
{
    XDataStream& s;
    void whole(int v) { s << qint32(v); }
    void real(double v) { s << v; }
};

struct SettingsReader
{
    XDataStream& s;
    void whole(int& v)
    {
        qint32 read = 0;
        s >> read;
        v = read;
    }
    void real(double& v) { s >> v; }
};

QString lossTypeName(int type)
{
    switch (type) {
    case MNW2Well::Thiem: return QStringLiteral("THIEM");
    case MNW2Well::Skin: return QStringLiteral("SKIN");
    case MNW2Well::General: return QStringLiteral("GENERAL");
    case MNW2Well::SpecifyCwc: return QStringLiteral("SPECIFYcwc");
    default: return QStringLiteral("NONE");
    }
}

}  // namespace

MNW2Well::MNW2Well() : WellID(QCoreApplication::translate("MNW2Well", "Well_1")), GUID(createGuidKey()) {}

MNW2Pumping MNW2Well::GetPumping(int period, bool& found) const
{
    QMap<int, const MNW2Pumping*> byPeriod;
    for (const MNW2Pumping& record : Pumping)
        byPeriod.insert(record.Period, &record);
    // upperBound finds the first record after the period, so the one before it is in force: with
    // records at 0 and 3, period 2 gives record 0 and period 5 gives record 3. An empty list, or a
    // period before the first record, leaves found false. Of two records for one period, the later
    // in the list wins.
    auto after = byPeriod.upperBound(period);
    found = after != byPeriod.begin();
    return found ? **std::prev(after) : MNW2Pumping();
}

bool MNW2Well::screenOverlaps(const ModelGrid& grid, const MNW2Node& node, int layer) const
{
    // Both comparisons are strict, so a screen that merely touches a layer's face does not count:
    // a Ztop of 5 misses a layer whose bottom is 5.
    const ZModflowDiscretization* dis = grid.discretization;
    return dis->GetCellBottom(node.Column, node.Row, layer) < node.Ztop
        && node.Zbotm < dis->GetCellTop(node.Column, node.Row, layer);
}

MNW2Node MNW2Well::GetTopNode(const ModelGrid* grid, bool& found) const
{
    MNW2Node top;
    found = false;
    int best = INT_MAX;
    if (NodeType == ByNode) {
        for (const MNW2Node& node : Nodes) {
            if (best == 0)
                break;
            if (node.Layer < best) {
                best = node.Layer;
                top = node;
                found = true;
            }
        }
    } else if (NodeType == ScreenInterval) {
        const int nlay = layerCount(grid);
        for (const MNW2Node& node : Nodes) {
            if (best == 0)
                break;
            // Stopping at best means a later node wins only with a smaller layer index; on a tie
            // the earlier node stays.
            for (int layer = 0; layer < nlay && layer < best; ++layer) {
                if (screenOverlaps(*grid, node, layer)) {
                    best = layer;
                    top = node;
                    top.Layer = layer;
                    found = true;
                    break;
                }
            }
        }
    }
    return top;
}

ModflowCell MNW2Well::GetPumpCell(const ModelGrid* grid, bool& found) const
{
    found = true;
    if (Pumploc == PumpByLayer)
        return cellAt(grid, PUMPLAY, PUMPROW, PUMPCOL);
    // A Zpump exactly on a layer face, or outside the grid's elevations, leaves containing at -1,
    // and the top node decides instead.
    if (Pumploc == PumpByElevation && !Nodes.isEmpty()) {
        const MNW2Node& first = Nodes.first();
        int containing = -1;
        for (int layer = 0; layer < layerCount(grid); ++layer) {
            const ZModflowDiscretization* dis = grid->discretization;
            if (dis->GetCellBottom(first.Column, first.Row, layer) < Zpump
                && Zpump < dis->GetCellTop(first.Column, first.Row, layer))
                containing = layer;
        }
        if (containing >= 0)
            return cellAt(grid, containing, first.Row, first.Column);
    }
    const MNW2Node top = GetTopNode(grid, found);
    return found ? cellAt(grid, top.Layer, top.Row, top.Column) : ModflowCell();
}

bool MNW2Well::IsInCell(const ModelGrid* grid, int layer, int row, int column) const
{
    for (const MNW2Node& node : Nodes) {
        if (node.Row != row || node.Column != column)
            continue;
        // The range test must come before screenOverlaps, as it also rejects every layer when the
        // grid is missing.
        if (NodeType == ByNode ? node.Layer == layer
                               : layer >= 0 && layer < layerCount(grid) && screenOverlaps(*grid, node, layer))
            return true;
    }
    return false;
}

QString MNW2Well::LossTypeText() const
{
    return lossTypeName(LossType);
}

int MNW2Well::LossTypeFromText(const QString& text)
{
    // Both sides are uppercased because one name has mixed case; unmatched text gives LossNone.
    const QString upper = text.toUpper();
    for (int type = Thiem; type <= SpecifyCwc; ++type)
        if (lossTypeName(type).toUpper() == upper)
            return type;
    return LossNone;
}

// IDs that differ just in case, or after the twentieth character, come out the same.
QString MNW2Well::WrittenWellID(const QString& wellID)
{
    // It is written in double quotes: a quote or a character that ends a line (a control
    // character) would end it there.
    return keptToLine(wellID.toUpper().left(20), QStringLiteral("\""));
}

XDataStream& operator<<(XDataStream& s, const MNW2Well& well)
{
    s << well.DataVersion << well.WellID << well.GUID;
    visitWellSettings(SettingsWriter{s}, well);
    s << well.ReservedText << well.Nodes << well.Pumping << well.PumpCurve << qint32(well.Active);
    return s;
}

XDataStream& operator>>(XDataStream& s, MNW2Well& well)
{
    s >> well.DataVersion >> well.WellID >> well.GUID;
    visitWellSettings(SettingsReader{s}, well);
    s >> well.ReservedText >> well.Nodes >> well.Pumping >> well.PumpCurve;
    // Version 1.0 streams end before this flag; reading it from them would consume the data that
    // follows, so Active keeps its value.
    if (well.DataVersion > 1.0) {
        qint32 active = 1;
        s >> active;
        well.Active = active;
    }
    if (well.NodeType == MNW2Well::ByNode)
        for (int i = 0; i < well.Nodes.size(); ++i)
            if (well.Nodes[i].Order == -1)
                well.Nodes[i].Order = i + 1;
    return s;
}
