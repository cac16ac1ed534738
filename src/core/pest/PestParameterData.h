#pragma once

#include "core/pest/PestParameter.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class PestData;
class QTextStream;

// The parameter list of the PEST set-up.
class PestParameterData
{
public:
    explicit PestParameterData(PestData* owner) : owner(owner) {}
    virtual ~PestParameterData() = default;

    // Appends, inactive, every parameter name the taking-part packages use that the list does
    // not hold yet, valued by the mean of its uses; a name the project would not open with is not
    // taken, and the person is told which.
    void SearchParameters();
    // Takes a parameter of that name found in the model's data, inactive, valued `value`; why not
    // (the rule the open check holds a parameter's name to), and nothing taken, otherwise.
    QString enterFoundParameter(const QString& name, double value);
    // Ties the entry of that place to a parameter, or "none"; why not, the tie as it was,
    // otherwise.
    QString enterTie(int index, const QString& tied);
    // PARGP - 1 of every entry, active or not, in order of first appearance; a number that
    // names no group of the list is left out (its parameter is not written either).
    QList<int> GetUsedGroupIndices() const;
    // The distinct names, in list order (of the active entries only when activeOnly).
    QStringList GetParameterNames(bool activeOnly) const;
    // The entries "pest.pst" lists: active, used by a template (names compared case-sensitively),
    // of a group that exists, and the first entry of their name. The reasons for leaving an active
    // used entry out go to problems, one line each.
    QList<const PestParameter*> EstimatedParameters(const QStringList& templateNames,
                                                    QStringList* problems = nullptr) const;
    // The parameter values of PEST's parameter value file ("pest.par": a header line, then name,
    // value, scale and offset per line), by name in upper case; empty when the file cannot be read.
    static QMap<QString, double> readEstimates(const QString& path);
    // The same file's values as the model's input takes them: each value times its scale plus its
    // offset, as PEST writes them into the templates.
    static QMap<QString, double> readModelValues(const QString& path);
    // Sets PARVAL1 of the first entry of each name the estimates hold (names compared without
    // regard to case); the number of values changed.
    int takeEstimates(const QMap<QString, double>& estimates);
    // The "* parameter data" section with the tied parameters' lines.
    bool WriteParameterData(QTextStream* log, QTextStream& out);
    bool readXML();
    bool writeXML();

    QString typeKey = QStringLiteral("MDT_PestParameter");
    double dataVersion = 1.0;
    PestData* owner;
    QList<PestParameter> parameters;
};
