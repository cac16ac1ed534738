#pragma once

#include <QList>
#include <QVector>
#include <QMap>
#include <QString>

#include <type_traits>

// A MODFLOW-2000/2005 list parameter (WEL, CHD, RIV, DRN, GHB, ...) as a package file defines it.
// Parameters live only while a file is imported: a stress period that names one gets copies of
// its instance's cells, and the packages store plain cell records.
class ZParameter
{
public:
    ZParameter() = default;
    ZParameter(const ZParameter&) = default;
    ZParameter& operator=(const ZParameter&) = default;
    virtual ~ZParameter() = default;

    // Reads a definition line "PARNAM PARTYP Parval NLST [INSTANCES NUMINST]" (upper-cased, split
    // at commas and white space, "D" exponents read as "E"); a PVAL value held under the
    // lower-cased name replaces Parval. False when a number does not convert or is not finite
    // (NaN, infinity, overflow), or a count is below its least; problem then says which.
    bool readDefinition(const QString& line, const QMap<QString, double>& pvalValues, QString* problem = nullptr);

    QString version = QStringLiteral("1.00");
    int timeVarying = 0;  // 1 when the definition declares INSTANCES
    QString PARNAM;
    QString PARTYP;
    double Parval = 0.0;
    int NLST = 0;     // cell lines per instance
    int NUMINST = 0;  // instances; 1 when not time-varying
};

// One instance of a list parameter: its name and the cell records it stands for.
template <class Cell>
class ZListParameterInstance
{
public:
    virtual ~ZListParameterInstance() = default;

    QString version = QStringLiteral("1.00");
    QString INSTNAM = QStringLiteral("DEFAULT");
    QVector<Cell> cells;
};

// InstanceType is the package's own instance class, derived from ZListParameterInstance<Cell>.
template <class Cell, class InstanceType = ZListParameterInstance<Cell>>
class ZListParameter : public ZParameter
{
public:
    using Instance = InstanceType;

    // The instance a stress period's "Pname [Iname]" line selects: the first named iname
    // (compared in upper case), else the first one; null without instances.
    const Instance* instance(const QString& iname) const
    {
        if (instances.isEmpty()) return nullptr;
        const QString wanted = iname.isEmpty() ? QStringLiteral("DEFAULT") : iname.toUpper();
        for (const Instance& candidate : instances)
            if (candidate.INSTNAM == wanted) return &candidate;
        return &instances.first();
    }

    // The first parameter of the list named pname, in any case; null when none is. The list may
    // hold a package's own parameter class.
    template <class Parameter>
    static const Parameter* find(const QList<Parameter>& parameters, const QString& pname)
    {
        for (const Parameter& parameter : parameters)
            if (parameter.PARNAM.compare(pname, Qt::CaseInsensitive) == 0) return &parameter;
        return nullptr;
    }

    QList<Instance> instances;
};

// The parameter class of a package's cell record: Cell::Parameter where the record names one
// (ZWELParameter for wells), else the plain list parameter.
template <class Cell, class = void>
struct ListParameterOf
{
    using type = ZListParameter<Cell>;
};

template <class Cell>
struct ListParameterOf<Cell, std::void_t<typename Cell::Parameter>>
{
    using type = typename Cell::Parameter;
};
