#pragma once

#include "core/values/XDataStream.h"
#include <QList>
#include <QPair>
#include <QString>

// One segment of the streamflow-routing package for one stress period (input items 6a to 6e).
class ZModflowSFR2Segment
{
public:
    ZModflowSFR2Segment();
    ZModflowSFR2Segment(const ZModflowSFR2Segment&) = default;
    ZModflowSFR2Segment& operator=(const ZModflowSFR2Segment&) = default;
    virtual ~ZModflowSFR2Segment() = default;

    bool operator==(const ZModflowSFR2Segment& other) const;

    QString m_DataVersion = QStringLiteral("1.0");
    int nseg = 0;
    int icalc = 0;
    int outseg = 0;
    int iupseg = 0;
    int iprior = 0;
    double flow = 0.0;
    double runoff = 0.0;
    double etsw = 0.0;
    double pptsw = 0.0;
    double roughch = 0.0;
    double width1 = 0.0;
    double width2 = 0.0;
    double depth1 = 0.0;
    double depth2 = 0.0;
    double hcond1 = 0.0;
    double hcond2 = 0.0;
    double thickm1 = 0.0;
    double thickm2 = 0.0;
    double elevup = 0.0;
    double elevdn = 0.0;
    double roughbk = 0.0;
    QList<QPair<double, double>> eightpoint;  // the eight-point cross section (x, z)
    QString name;
};

XDataStream& operator<<(XDataStream& s, const ZModflowSFR2Segment& v);
XDataStream& operator>>(XDataStream& s, ZModflowSFR2Segment& v);
// The base64 text of a list of them, as XML attribute values hold it (common/Base64ValueCodec.h).
QString toBase64Value(const QList<ZModflowSFR2Segment>& value);
QList<ZModflowSFR2Segment> fromBase64Value(const QString& text, const QList<ZModflowSFR2Segment>& defaultValue);
