#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The concentrations of the flow-and-head boundary cells in one stress period: per cell key
// (FHBCellID) one value per species slot.
class ZFHBPeriodData
{
public:
    // The "ZFHBPeriodData" element.
    void writeXML(QXmlStreamWriter& writer) const;
    // The next start element's attributes; absent ones keep the record's values. The rest of
    // the element is skipped.
    void readXML(QXmlStreamReader& reader);

    double dataversion = 1.0;
    QMap<QString, QList<double>> cell_conc;
};
