#pragma once

#include "core/pest/PriorInformation.h"

#include <QList>
#include <QString>
#include <QStringList>

class PestData;
class QTextStream;

// The 500 prior-information equations of the PEST set-up.
class PestPriorInformationData
{
public:
    static constexpr int kEquationCount = 500;

    explicit PestPriorInformationData(PestData* owner);
    virtual ~PestPriorInformationData() = default;

    // Why an equation may not be stored as entered: the rule the open check holds it to (one line
    // whose first word is a label PEST reads; an equation still being typed passes). Empty when it
    // may.
    static QString equationProblem(const QString& text);
    // Takes the equation of that place as entered; why not, the equation as it was, otherwise.
    QString enterEquation(int index, const QString& text);

    int CountActive() const;  // NPRIOR
    // The observation groups of the active equations, each once, in list order.
    QStringList GetGroupNames() const;
    // "* prior information" and the active equations.
    bool WritePriorInformation(QTextStream* log, QTextStream& out);
    bool readXML();
    bool writeXML();

    PestData* owner;
    QString typeKey = QStringLiteral("MDT_PestPriorInformation");
    double dataVersion = 1.0;
    QList<PriorInformation> equations;
};
