#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/mnw2/MNW2Node.h"
#include "core/packages/mnw2/MNW2Pumping.h"

#include <QList>
#include <QPair>
#include <QString>

class XDataStream;
class ModelGrid;

// A multi-node well of the MNW2 package: its settings, its nodes, its pumping records and its
// pump curve. Editors work on copies; the package owns the list.
class MNW2Well
{
public:
    enum NodeTypes { ByNode = 0, ScreenInterval = 1 };
    enum LossTypes { LossNone = 0, Thiem, Skin, General, SpecifyCwc };
    enum PumpLocations { PumpAtTopNode = 0, PumpByLayer, PumpByElevation };
    using CurvePoint = QPair<double, double>;  // LIFTn, Qn

    MNW2Well();  // "Well_1" with a new key
    virtual ~MNW2Well() = default;
    MNW2Well(const MNW2Well&) = default;
    MNW2Well& operator=(const MNW2Well&) = default;

    static constexpr double CurrentVersion = 1.1;

    double DataVersion = CurrentVersion;
    int Active = 1;
    QString WellID;
    QString GUID;
    int NodeType = ScreenInterval;
    int LossType = LossNone;
    int Qlimit = 0;
    int PPFLAG = 0;
    int Pumpcap = 0;
    double Hlift = 0.0;
    double LIFTq0 = 0.0;
    double LIFTqmax = 0.0;
    double HWtol = 0.01;
    int Pumploc = PumpAtTopNode;
    int PUMPLAY = 0;
    int PUMPROW = 0;
    int PUMPCOL = 0;
    double Zpump = 0.0;
    QString ReservedText;
    QList<MNW2Node> Nodes;
    QList<MNW2Pumping> Pumping;
    QList<CurvePoint> PumpCurve;
    bool ReservedFlag = false;  // copied, never stored

    // The record in effect in `period` (0-based): the one of the greatest period not after it,
    // the later of equal periods; a default record and found false before the first.
    MNW2Pumping GetPumping(int period, bool& found) const;
    // The node reaching the highest layer of the grid; a screen-interval node gets that layer as
    // its Layer. Without a grid a screen interval reaches no layer.
    MNW2Node GetTopNode(const ModelGrid* grid, bool& found) const;
    ModflowCell GetPumpCell(const ModelGrid* grid, bool& found) const;
    bool IsInCell(const ModelGrid* grid, int layer, int row, int column) const;

    // The loss type's keyword in the engine's file ("THIEM").
    QString LossTypeText() const;
    static int LossTypeFromText(const QString& text);
    // The name as the engine file carries it: upper-cased, at most 20 characters, a double quote
    // or control character among them written "_" (it is written in double quotes, and stays in
    // its line). Wells are told apart by this form, so two names that write alike cannot both be
    // used.
    static QString WrittenWellID(const QString& wellID);

private:
    bool screenOverlaps(const ModelGrid& grid, const MNW2Node& node, int layer) const;
};

// Stored form of one well; the package stores the count and the wells after its own settings.
XDataStream& operator<<(XDataStream& s, const MNW2Well& well);
XDataStream& operator>>(XDataStream& s, MNW2Well& well);
