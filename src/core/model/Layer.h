#pragma once

#include <QColor>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// Per-layer options of the flow packages (BCF, LPF, UPW), the interbed-storage package and the
// MT3D dispersion package, with the layer's display colour.
class Layer
{
public:
    Layer();
    virtual ~Layer() = default;
    Layer(const Layer&) = default;
    Layer& operator=(const Layer&) = default;

    // Stamps the record with the version it is written in (1.0), then writes it.
    bool writeXML(QXmlStreamWriter& writer);
    bool readXML(QXmlStreamReader& reader, bool readNext);

    double dataVersion = 1.01;
    QString m_id;
    qint32 LAYCBD = 0;
    qint32 LAYTYP = 3;
    qint32 LAYAVG = 0;
    qint32 LAYVKA = 0;
    double CHANI = 1.0;
    qint32 LAY_T = 1;
    qint32 LAY_VCONT = 1;
    qint32 LAY_S = 1;
    qint32 LAY_IBS1 = 0;
    double TRPT = 0.1;
    double TRPV = 0.01;
    QColor Color = QColor(0, 0, 255);
};
