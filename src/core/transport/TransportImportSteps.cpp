#include "core/transport/TransportImportSteps.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/model/ZMt3dData.h"

#include <QCoreApplication>
#include <QTextStream>

namespace TransportImportSteps {

QString bracketedOutcome()
{
    return QStringLiteral("[%1]\r\n");
}

QString lineOrEmpty(QTextStream& in)
{
    QString line;
    ModflowInputReader::nextLine(in, line);
    return line;
}

bool speciesFitSlots(const ZMt3dData& transport, const QList<species>& active, QTextStream* log)
{
    for (const species& slot : active) {
        if (slot.index < 0 || slot.index >= transport.speciesList.size()) {
            if (log)
                *log << QStringLiteral("[Failed] The species \"%1\" has the index %2, outside the %3 species slots.\r\n")
                            .arg(slot.displayName)
                            .arg(slot.index)
                            .arg(transport.speciesList.size());
            return false;
        }
    }
    return true;
}

QList<double> readLoggedArray(ModflowFileModel& model, int unit, QTextStream& in, int ncol, int nrow,
                              const QString& what, QTextStream* log, const QString& before, const QString& after)
{
    const auto logOutcome = [&](const char* word) {
        if (log)
            *log << after.arg(QCoreApplication::translate("ZModflowPackage", word));
    };
    if (log)
        *log << before;
    try {
        QList<double> values = Mt3dArrayRecords::requireArray(model, unit, in, ncol, nrow, what, log);
        logOutcome("OK");
        return values;
    } catch (const ModflowReadError&) {
        logOutcome("Failed");
        throw;
    }
}

}  // namespace TransportImportSteps
