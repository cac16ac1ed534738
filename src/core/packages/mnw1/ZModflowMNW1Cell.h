#pragma once

#include "core/values/ModflowCell.h"
#include "core/packages/base/TabledRecord.h"

#include <QList>
#include <QString>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;
class ZModflowMNW1Well;

// One node of a multi-node well in one stress period: the desired rate, the well-loss and limit
// settings and the injected water's concentrations. Several nodes may share a grid cell (its
// instances); the well they belong to is the one whose key is WellGUID.
class ZModflowMNW1Cell : public ModflowCell, public TabledRecord<ZModflowMNW1Cell>
{
public:
    ZModflowMNW1Cell();
    ZModflowMNW1Cell(int layer, int column, int row);
    ~ZModflowMNW1Cell() override = default;
    ZModflowMNW1Cell(const ZModflowMNW1Cell&) = default;
    ZModflowMNW1Cell& operator=(const ZModflowMNW1Cell&) = default;

    // CWCMethod: how the cell-to-well conductance is found.
    enum ConductanceMethod { FromRadius = 0, NoWellLoss = 1, UserSpecified = 2 };

    double Q = 0.0;  // desired rate Qdes: negative pumps, positive injects
    bool IsQLimitOn = false;
    bool IsHeadLimitOn = false;
    bool UseQCutPercentage = true;  // the rate limit in percent of Qdes (Qfrcmn, Qfrcmx), else as rates
    double Qfrcmn = 0.0;
    double Qfrcmx = 0.0;
    double QfrcmnD = 0.0;
    double QfrcmxD = 0.0;
    double Hlim = 0.0;
    // The engine takes an Href larger than every head (single precision bounds those) as none and
    // refers the limit to the head at the start of the reference period; a node read without an
    // Href keeps that meaning.
    static constexpr double kNoHref = 1e100;
    double Href = 0.0;
    // The head limit the engine takes for a node without one (negative for a pumping node).
    static constexpr double kNoHeadLimit = 1e26;
    bool DD = false;  // Hlim is a drawdown or build-up from Href
    int CWCMethod = FromRadius;
    double Rw = 0.0;
    double skin = 0.0;
    double B = 0.0;
    double C = 0.0;
    double CWC = 0.0;
    double QWval = 1.0;
    int Iqwgrp = 0;
    QString WellGUID;
    QString wellname;
    // Set by the writer and the transport import for their own use; never stored.
    const ZModflowMNW1Well* well = nullptr;
    bool concAssigned = false;
    QList<double> conc;  // per species slot, NoValue where not given

    struct Values
    {
        enum Value { Rate };
    };
    // The node's fields; the rate splits over refined cells.
    static const RecordFieldTable<ZModflowMNW1Cell>& fields();
    // A node stays after an edit unless its rate is 0.
    bool kept() const { return Q != 0.0; }
    // The Rw of a node line: the radius, the negated conductance when it is given, 0 (1000 x T,
    // no well loss) otherwise; and the conductance method and value such an Rw gives.
    double lineRadius() const;
    void setLineRadius(double value);

    // The stored form: one element "Cell" (written as version 1.1); a missing attribute keeps
    // the member's value, and a version 1.0 element's "IsLimitOn" sets both limits.
    bool writeXML(QXmlStreamWriter& writer);
    bool readXML(QXmlStreamReader& reader);
    void readXmlAttributes(const QXmlStreamAttributes& attributes);
};
