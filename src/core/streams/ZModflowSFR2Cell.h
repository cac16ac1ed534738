#pragma once

#include "core/values/XDataStream.h"
#include "core/values/ModflowCell.h"

#include <QList>
#include <QString>

// One reach of the streamflow-routing package.
class ZModflowSFR2Cell : public ModflowCell
{
public:
    static constexpr double CurrentVersion = 1.2;

    // A record an imported GAGE file gives the reach: its place among the file's records (the
    // engine numbers its gages in that order), its unit and OUTTYPE.
    struct GageRecord {
        int order = 0;
        int unit = 0;
        int outType = 0;
        bool operator==(const GageRecord& other) const
        {
            return order == other.order && unit == other.unit && outType == other.outType;
        }
    };

    ZModflowSFR2Cell();  // draws a new id into m_id and reach_id
    ZModflowSFR2Cell(const ZModflowSFR2Cell&) = default;
    ZModflowSFR2Cell& operator=(const ZModflowSFR2Cell&) = default;
    ~ZModflowSFR2Cell() override = default;

    // Compares the stored fields (the aux fields of the base are not stored).
    bool operator==(const ZModflowSFR2Cell& other) const;

    QString reach_id;
    int iseg = 0;
    int ireach = 0;
    double rchlen = 0.0;
    double slope = 0.0;
    double strtop = 0.0;
    double strthick = 0.0;
    double strhc1 = 0.0;
    double thts = 0.0;
    double thti = 0.0;
    double eps = 0.0;
    double uhc = 0.0;
    int parameterNumber = 0;
    bool isObservationPoint = false;  // a gage sits at this reach
    QString observationPointName = QStringLiteral("none");
    double weight = 1.0;
    // The imported gage records of the reach while its gage flag is set; none for a gage of the
    // program's own (unit 523, OUTTYPE 1).
    QList<GageRecord> gageRecords;
    QList<double> conc;     // per species; NoValue where not given
    QList<double> dispsf;   // per species
    QList<double> cinitsf;  // per species
    // Stream-transport boundary type of the loaded stress period (-1 none); not stored with the
    // reach but in the period's data.
    int boundaryType = -1;
};

XDataStream& operator<<(XDataStream& s, const ZModflowSFR2Cell& v);
XDataStream& operator>>(XDataStream& s, ZModflowSFR2Cell& v);
// The base64 text of a list of them, as XML attribute values hold it (common/Base64ValueCodec.h).
QString toBase64Value(const QList<ZModflowSFR2Cell>& value);
QList<ZModflowSFR2Cell> fromBase64Value(const QString& text, const QList<ZModflowSFR2Cell>& defaultValue);
