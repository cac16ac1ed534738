/*
 * Writes and imports the flag line and arrays of plain evapotranspiration for each stress period,
 * with one stored option that decides whether the layer array is used. On import, readOptions
 * takes the option and the parameter count, importPeriod reads a period through readPeriodFlags,
 * and finishImport turns NEVTOP to its 0-based form. Import code therefore tests NEVTOP against 2
 * where writePeriod tests it against 1.
 */
#include "core/packages/evt/ZModflowEVTPackage.h"

#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/RecordXml.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"

#include <QTextStream>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

ZModflowEVTPackage::ZModflowEVTPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowETPackage(parts, item,
                        ETNames{{XEnum::MDT_EVT_RATE, XEnum::MDT_EVT_SURFACE, XEnum::MDT_EVT_DEPTH, XEnum::MDT_EVT_IEVT,
                                 XEnum::MDT_EVT_PN},
                                "EVTR",
                                "SURF",
                                "EXDP",
                                "IEVT"})
{
    setKindIdentity(PackageKind::EVT);
    importLogStyle = ImportLogStyle::Plain;
    // A polyline's values reach the stored period with the next save.
    storesPolylineApply = false;
    setAllColors(QColor::fromRgba(0xff0000ff));
    m_fOpacity = 60;
    // The engine stops on an IEVT that is no layer of the model.
    declareArrays(etArrays(ArealArray::ModelLayer));
    joinModel();
}

namespace {

// The package's one stored setting: its option for the cells the flux applies to.
const char* const kNevtopKey = "NEVTOP";

}  // namespace

// NEVTOP is stored in its 0-based form. IEVTCB, NPEVT and the period flags are not stored here.
void ZModflowEVTPackage::readSettings(const QXmlStreamAttributes& attributes)
{
    RecordXml::read(attributes, kNevtopKey, NEVTOP);
}

void ZModflowEVTPackage::writeSettings(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, kNevtopKey, NEVTOP);
}

// ---- Input file and template ----

QString ZModflowEVTPackage::optionLine() const
{
    // Adds back the 1 that finishImport took off: NEVTOP 1 goes out as option 2.
    return QStringLiteral("%1 %2\r\n").arg(NEVTOP + 1).arg(kBudgetUnit);
}

// A period without data gets only a line of -1 flags, by which the engine reuses the arrays it
// last read. Otherwise INIEVT stands on the line under every option, though the layer array is
// asked for only with NEVTOP 1.
void ZModflowEVTPackage::writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate)
{
    const int number = period + 1;
    if (!periodHasData(period)) {
        out << QStringLiteral("-1 -1 -1 -1  -- INSURF INEVTR INEXDP INIEVT. Stress Period %1\r\n").arg(number);
        return;
    }
    out << QStringLiteral("1 1 1 1 -- INSURF INEVTR INEXDP INIEVT. Stress Period %1\r\n").arg(number);
    // The labels run in file order, surface before rate, although the stored arrays begin with the
    // rate.
    const QString labels[4] = {
        QStringLiteral("-- [SURF(NCOL,NROW)]. Stress Period %1").arg(number),
        (asTemplate ? QStringLiteral("-- [EVTR(NCOL,NROW)] Stress Period %1") : QStringLiteral("-- [EVTR(NCOL,NROW)]. Stress Period %1"))
            .arg(number),
        QStringLiteral("-- [EXDP(NCOL,NROW)]. Stress Period %1").arg(number),
        QStringLiteral("-- [IEVT(NCOL,NROW)]. Stress Period %1").arg(number)};
    writeETArrays(out, period, ncol, nrow, print, asTemplate, labels, NEVTOP == 1);
}

// ---- Import ----

bool ZModflowEVTPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, false);
}

bool ZModflowEVTPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, true);
}

void ZModflowEVTPackage::readOptions(ImportFile& file, QString line)
{
    // The parameter count arrives in file.parameterCount; NPEVT keeps a copy because importPeriod
    // needs it to interpret INEVTR.
    readOptionAndUnit(file, line, QStringLiteral("NPEVT"), NEVTOP, IEVTCB);
    NPEVT = file.parameterCount;
}

// Unless NEVTOP is 2, INIEVT may still hold its initial 0 or a value from an earlier import, so a
// caller has to check the option before using it.
void ZModflowEVTPackage::readPeriodFlags(QTextStream& in, const QString& line, bool freeFormat)
{
    const bool layerArray = NEVTOP == 2;
    if (!freeFormat) {
        INSURF = fixedColumnInt(in, line, 0, QStringLiteral("INSURF"));
        INEVTR = fixedColumnInt(in, line, 1, QStringLiteral("INEVTR"));
        INEXDP = fixedColumnInt(in, line, 2, QStringLiteral("INEXDP"));
        if (layerArray)
            INIEVT = fixedColumnInt(in, line, 3, QStringLiteral("INIEVT"));
        return;
    }
    const ListDirectedRecord flags =
        flagRecord(in, line, layerArray ? 4 : 3,
                   layerArray ? QStringLiteral("INSURF INEVTR INEXDP INIEVT") : QStringLiteral("INSURF INEVTR INEXDP"));
    INSURF = flags.integer(0, QStringLiteral("INSURF"));
    INEVTR = flags.integer(1, QStringLiteral("INEVTR"));
    INEXDP = flags.integer(2, QStringLiteral("INEXDP"));
    if (layerArray)
        INIEVT = flags.integer(3, QStringLiteral("INIEVT"));
}

void ZModflowEVTPackage::importPeriod(ImportFile& file, int period)
{
    const int number = period + 1;
    const QString line = requireLine(file.in, QStringLiteral("INSURF INEVTR INEXDP INIEVT of stress period %1").arg(number));
    readPeriodFlags(file.in, line, file.freeFormat);
    const ETFlags flags{INSURF, INEVTR, INEXDP, INIEVT};
    const bool layerArray = NEVTOP == 2;
    refuseFlagsTheEngineStopsOn(file.in, period, flags, {"INSURF", "INEVTR", "INEXDP", "INIEVT"}, NPEVT, layerArray);
    // The layerArray test keeps an INIEVT that was not read from passing as data: with NEVTOP 1
    // and the flags -1 -1 -1, a left-over 0 would otherwise keep the period from being skipped.
    if (!(INSURF >= 0 || readsRate(flags, NPEVT) || INEXDP >= 0 || (layerArray && INIEVT >= 0))) {
        logLine(file.log, QStringLiteral("....Skip Period %1").arg(number));
        SetPeriodStatus(period, 0, 0);
        return;
    }
    logLine(file.log, QStringLiteral("....Period %1").arg(number));
    logLine(file.log,
            QStringLiteral("....INSURF INEVTR INEXDP INIEVT = %1 %2 %3 %4").arg(INSURF).arg(INEVTR).arg(INEXDP).arg(INIEVT));
    SetPeriodStatus(period, 1, 1);
    importETArrays(file, period, flags, NPEVT, layerArray);
}
