#pragma once

#include <QString>

class QXmlStreamWriter;
class QXmlStreamReader;
template <class Record>
class RecordFieldTable;

// One named multi-node well; its nodes (ZModflowMNW1Cell) carry its key. Renaming keeps the key.
class ZModflowMNW1Well
{
public:
    ZModflowMNW1Well();  // a new key
    virtual ~ZModflowMNW1Well() = default;
    ZModflowMNW1Well(const ZModflowMNW1Well&) = default;
    ZModflowMNW1Well& operator=(const ZModflowMNW1Well&) = default;

    double DataVersion = 1.0;
    QString WellName = QStringLiteral("Well");
    QString GUID;
    QString comments;
    bool isMultiNode = true;
    bool isOn = true;
    bool exclude = true;  // no time-series output: the first node line carries no "SITE:" label

    // The well's fields, in the stored form's order after the version.
    static const RecordFieldTable<ZModflowMNW1Well>& fields();

    // One element "Well": the version, then each field; a missing attribute keeps the member's
    // value.
    bool writeXML(QXmlStreamWriter& writer) const;
    bool readXML(QXmlStreamReader& reader);
};
