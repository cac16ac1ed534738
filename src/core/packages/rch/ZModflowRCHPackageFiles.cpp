// The lines of MODFLOW-96 and MODFLOW-2000/2005 recharge files that the import reads; the period
// loop and the arrays are the areal base's.
#include "core/packages/rch/ZModflowRCHPackage.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"

#include <QTextStream>

bool ZModflowRCHPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, false);
}

bool ZModflowRCHPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, true);
}

// From here until finishImport takes 1 off, NRCHOP holds the file's 1-based value. That is why the
// import tests for 2 where writePeriod tests for 1.
void ZModflowRCHPackage::readOptions(ImportFile& file, QString line)
{
    readOptionAndUnit(file, line, QStringLiteral("NPRCH"), NRCHOP, IRCHCB);
    // Above 0 this changes the meaning of INRECH in the periods: it then counts the parameters
    // named instead of announcing an array.
    NPRCH = file.parameterCount;
    logLine(file.log, QStringLiteral("NRCHOP IRCHCB = %1 %2").arg(NRCHOP).arg(IRCHCB));
}

void ZModflowRCHPackage::readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat)
{
    // Where NRCHOP is not 2, INIRCH is not read in either format and keeps an earlier value, so
    // code that acts on it has to test NRCHOP first.
    if (!freeFormat) {
        INRECH = fixedColumnInt(in, line, 0, QStringLiteral("INRECH"));
        if (NRCHOP == 2)
            INIRCH = fixedColumnInt(in, line, 1, QStringLiteral("INIRCH"));
        return;
    }
    const bool layerArray = NRCHOP == 2;
    // The record is asked for just as many flags as the option needs, so a line with INRECH alone
    // is enough when NRCHOP is 1 or 3.
    const ListDirectedRecord flags =
        flagRecord(in, line, layerArray ? 2 : 1, layerArray ? QStringLiteral("INRECH INIRCH") : QStringLiteral("INRECH"));
    INRECH = flags.integer(0, QStringLiteral("INRECH"));
    if (layerArray)
        INIRCH = flags.integer(1, QStringLiteral("INIRCH"));
}

namespace {

struct RechargeFlags
{
    // The order matters in three places: here, in the binding that unpacks the struct, and in the
    // braces importPeriod passes. All four are plain integers, so a swap would still compile.
    int NRCHOP, NPRCH, INRECH, INIRCH;
};

// The engine reuses the arrays of the period before where a flag is negative, and in the first
// period takes what its memory holds; with parameters it stops on a period that names none.
void refuseFlagsTheEngineStopsOn(QTextStream& in, int period, const RechargeFlags& flags)
{
    const auto [NRCHOP, NPRCH, INRECH, INIRCH] = flags;
    auto refuse = [&](const QString& problem) { ModflowInputReader::refuseAt(in, problem); };
    if (period == 0 && INRECH < 0)
        refuse(QStringLiteral("INRECH is %1 in stress period 1; the engine reuses the recharge of the period before, "
                              "and before the first there is none").arg(INRECH));
    if (period == 0 && NRCHOP == 2 && INIRCH < 0)
        refuse(QStringLiteral("INIRCH is %1 in stress period 1; the engine reuses the layers of the period before, "
                              "and before the first there are none").arg(INIRCH));
    // Only 0 is refused here; a negative INRECH after the first period is a valid request to reuse
    // the earlier recharge.
    if (NPRCH > 0 && INRECH == 0)
        refuse(QStringLiteral("INRECH is 0; with recharge parameters the engine stops on a stress period that names "
                              "none (\"at least one parameter must be specified each stress period\")"));
}

}  // namespace

void ZModflowRCHPackage::importPeriod(ImportFile& file, int period)
{
    const QString line = requireLine(file.in, QStringLiteral("INRECH of stress period %1").arg(period + 1));
    readPeriodFlags(file.in, line, file.freeFormat);
    refuseFlagsTheEngineStopsOn(file.in, period, {NRCHOP, NPRCH, INRECH, INIRCH});
    const bool layerArray = NRCHOP == 2;
    // A period is skipped only if it brings neither array. With NRCHOP 2, INRECH -1 and INIRCH 1
    // it goes on: the flux is reused and the layers are read. With NRCHOP 1 and INRECH -1 it ends
    // here with status 0.
    if (!(INRECH >= 0 || (layerArray && INIRCH >= 0))) {
        logLine(file.log, QStringLiteral("....Skip Period %1").arg(period + 1));
        SetPeriodStatus(period, 0, 0);
        return;
    }
    logLine(file.log, QStringLiteral("....Period %1").arg(period + 1));
    logLine(file.log, QStringLiteral("......INRECH INIRCH = %1 %2").arg(INRECH).arg(INIRCH));
    SetPeriodStatus(period, 1, 1);
    // Without parameters an INRECH of 0 still announces an array, so only negative values reuse.
    // With parameters 0 was refused above, and a value such as 2 is passed on as the number of
    // parameters to read.
    const bool reuseFlux = NPRCH > 0 ? INRECH < 1 : INRECH < 0;
    // reuseEarlier stands to the left of && so that it runs even when file.stored is already
    // false; with the operands swapped, one earlier failure would leave this period without its
    // flux.
    if (reuseFlux)
        file.stored = reuseEarlier(file, period, Flux, QStringLiteral("RECH")) && file.stored;
    else if (NPRCH > 0)
        importParameterArray(file, period, Flux, INRECH, QStringLiteral("RECH"), QStringLiteral("RCH"));
    else
        importRealArray(file, period, Flux, QStringLiteral("RECH"));
    if (!layerArray)
        return;
    // Parameters play no part for the layers: an INIRCH of 0 or more reads an array even when
    // NPRCH is above 0.
    if (INIRCH < 0)
        file.stored = reuseEarlier(file, period, Layer, QStringLiteral("IRCH")) && file.stored;
    else
        importLayerArray(file, period, Layer, QStringLiteral("IRCH"));
}
