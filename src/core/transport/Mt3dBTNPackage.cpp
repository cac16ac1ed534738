#include "core/transport/Mt3dBTNPackage.h"

#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/text/TextFunctions.h"
#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/values/ValueFunctions.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/TransportImportSteps.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>

using Mt3dArrayRecords::fixedField;
using Mt3dArrayRecords::integerField;
using Mt3dArrayRecords::realField;
using Mt3dArrayRecords::textField;
using TransportImportSteps::bracketedOutcome;
using TransportImportSteps::lineOrEmpty;
using TransportImportSteps::readLoggedArray;

namespace {

const QString kFlowCellTop = QStringLiteral("MDT_CellTop");
const QString kBtnPorosity = QStringLiteral("MDT_Porosity");
const QString kBtnICBOUND = QStringLiteral("MDT_ICBOUND");
const QString kBtnIBOUND = QStringLiteral("MDT_IBOUND");
const QString kBtnSCONC = QStringLiteral("MDT_MT3DSCONC");
// The widths an imported file gives its columns and rows, which the engine computes the cells'
// volumes with, and which may differ from the flow model's; a model without them (made in the
// program, or stored before they were kept) writes the flow model's.
const QString kBtnDELR = QStringLiteral("MDT_MT3DBTN_DELR");
const QString kBtnDELC = QStringLiteral("MDT_MT3DBTN_DELC");
// The same for the top of the grid and the layers' thicknesses, which the engine computes the
// volumes of its confined layers with: the flow model's elevations stay those of its own file.
const QString kBtnHTOP = QStringLiteral("MDT_MT3DBTN_HTOP");
const QString kBtnDZ = QStringLiteral("MDT_MT3DBTN_DZ");
// The file's layer types where one of them is confined (0) where the flow model's layer is not,
// or the other way round: the engine computes a layer's saturated thickness from the heads only
// where its LAYCON is not 0. A model without them writes the flow model's layer types.
const QString kBtnLAYCON = QStringLiteral("MDT_MT3DBTN_LAYCON");
constexpr int kLayconPerLine = 40;
constexpr int kTimesPerLine = 8;
// The most flow time steps of a period the engine holds (MXSTP).
constexpr int kMostTimeSteps = 9000;

QString btnText(const char* text)
{
    return QCoreApplication::translate("ZModflowPackage", text);
}

QString timeUnitText(int code)
{
    static const char* const units[] = {"SEC", "MIN", "HOUR", "DAY", "YEAR"};
    return code >= 0 && code < 5 ? QLatin1String(units[code]) : QStringLiteral("-");
}

QString lengthUnitText(int code)
{
    static const char* const units[] = {"Ft", "M", "CM"};
    return code >= 0 && code < 3 ? QLatin1String(units[code]) : QStringLiteral("-");
}

int linesFor(int values, int perLine)
{
    return values > 0 ? int((qint64(values) + perLine - 1) / perLine) : 0;
}

// Records passed over; a file that ends before them is refused (a count of them the file cannot
// hold ends at its end, never loops on).
void skipLines(QTextStream& in, int count)
{
    QString line;
    for (int i = 0; i < count; ++i)
        if (!ModflowInputReader::nextLine(in, line))
            ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1 more records").arg(count - i));
}

// The layer types as the engine reads them, (40I2) a line: each field digits with a sign, or
// blank (0); a field of anything else stops the engine ("Bad value during integer read").
QList<double> readLayerTypes(QTextStream& in, int nlay)
{
    QList<double> types;
    QString line;
    for (int first = 0; first < nlay; first += kLayconPerLine) {
        if (!ModflowInputReader::nextLine(in, line))
            ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before LAYCON(NLAY)"));
        for (int k = first; k < std::min(nlay, first + kLayconPerLine); ++k)
            types << ModflowInputReader::fortranIntegerAt(in, line.mid(2 * (k - first), 2),
                                                          QStringLiteral("LAYCON of layer %1").arg(k + 1));
    }
    return types;
}

// A count of values, `perLine` to a record, refused when the file has fewer bytes than records.
// A count of records the engine allocates room for at once (`records`, bytesEach a record of the
// arrays `arrays`), refused where they need more memory than it is given, else where the file
// cannot hold its lines.
void requireRecordCount(QTextStream& in, int count, const char* name, const char* records, int bytesEach,
                        const char* arrays, int perLine = 1)
{
    const QString room = ModflowInputReader::roomProblem(QLatin1String(name), count, QLatin1String(records), bytesEach,
                                                         QLatin1String(arrays));
    if (!room.isEmpty())
        ModflowInputReader::refuseAt(in, room);
    if (in.device() && linesFor(count, perLine) > in.device()->size())
        ModflowInputReader::refuseAt(
            in, QStringLiteral("%1 is %2, more than the file can hold").arg(QLatin1String(name)).arg(count));
}

// Whether fixed field `index` converts under the engine's I edit (blank reads 0) or F edit: the
// records the engine reads again in a shorter form where they do not.
bool convertsAsInteger(const QString& line, int index)
{
    const QString field = fixedField(line, index);
    int value = 0;
    return ModflowInputReader::isBlankField(field) ||
           (ModflowInputReader::isWholeNumberText(field) && ModflowInputReader::toInteger(field, value));
}

// An F field the engine converts includes one beyond a real's range, NaN and infinity (which the
// import then refuses as no finite number).
bool convertsAsReal(const QString& line, int index)
{
    static const QRegularExpression real(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([EeDd]?[+-]?\\d+)?$|"
                                                        "^[+-]?(nan|inf|infinity)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString field = fixedField(line, index);
    return ModflowInputReader::isBlankField(field) ||
           (!ModflowInputReader::holdsTab(field) && real.match(field.trimmed()).hasMatch());
}

// A logical field as the engine's L edit reads it: T or F first (after blanks and an optional
// period), anything else, a blank field too, stops the engine.
bool logicalAt(QTextStream& in, const QString& field, const QString& what)
{
    QString text = field.trimmed();
    if (text.startsWith(QLatin1Char('.')))
        text = text.mid(1);
    const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
    if (first == QLatin1Char('T') || first == QLatin1Char('F'))
        return first == QLatin1Char('T');
    const QString shown = field.trimmed().isEmpty() ? QStringLiteral("an empty field")
                                                    : QStringLiteral("\"%1\"").arg(field.trimmed().left(40));
    ModflowInputReader::refuseAt(
        in, QStringLiteral("%1 is not a logical value T or F (expected %2); the engine stops reading it").arg(shown, what));
}

// A record the engine reads next; the end of the file is refused.
QString requiredLine(QTextStream& in, const QString& expected)
{
    QString line;
    if (!ModflowInputReader::nextLine(in, line))
        ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

// Record 3 as MT3D-USGS reads it: the line after the headings that does not start with "#"
// holds keywords, in any order and case, unless its first word starts with a digit (the
// dimension record, read next). A blank line or a word that is no keyword stops the engine
// ("INVALID BTN PACKAGE INPUT KEYWORDS"). Of LEGACY99STORAGE and ALTWTSORB, which set one
// storage formulation, the later holds. Returns whether the line held the keywords.
bool readKeywords(QTextStream& in, const QString& line, ZMt3dData& t, QTextStream* log)
{
    const QStringList words = ModflowInputReader::freeFields(line);
    if (!words.isEmpty() && words.first().at(0).isDigit()) {
        t.ModflowStyleArrays = t.DryCell = t.Legacy99Storage = t.FtlPrint = t.NoWetdryPrint = t.OmitDryCellBudget =
            t.AltWTSORB = false;
        return false;
    }
    const struct {
        const char* word;
        bool ZMt3dData::*flag;
    } keywords[] = {{"MODFLOWSTYLEARRAYS", &ZMt3dData::ModflowStyleArrays},
                    {"DRYCELL", &ZMt3dData::DryCell},
                    {"LEGACY99STORAGE", &ZMt3dData::Legacy99Storage},
                    {"FTLPRINT", &ZMt3dData::FtlPrint},
                    {"NOWETDRYPRINT", &ZMt3dData::NoWetdryPrint},
                    {"OMITDRYCELLBUDGET", &ZMt3dData::OmitDryCellBudget},
                    {"ALTWTSORB", &ZMt3dData::AltWTSORB}};
    for (const auto& keyword : keywords)
        t.*keyword.flag = false;
    if (words.isEmpty())
        ModflowInputReader::refuseAt(in, QStringLiteral("the line is blank where the engine reads the keywords of the "
                                                        "basic transport file or its dimensions; it stops: \"INVALID BTN "
                                                        "PACKAGE INPUT KEYWORDS\""));
    QStringList storage;
    for (const QString& word : words) {
        const QString upper = word.toUpper();
        const auto known = std::find_if(std::begin(keywords), std::end(keywords),
                                        [&](const auto& keyword) { return upper == QLatin1String(keyword.word); });
        if (known == std::end(keywords))
            ModflowInputReader::refuseAt(in, QStringLiteral("\"%1\" is no keyword of the basic transport file "
                                                            "(MODFLOWSTYLEARRAYS, DRYCELL, LEGACY99STORAGE, FTLPRINT, "
                                                            "NOWETDRYPRINT, OMITDRYCELLBUDGET, ALTWTSORB); the engine "
                                                            "stops: \"INVALID BTN PACKAGE INPUT KEYWORDS\"")
                                                 .arg(word.left(40)));
        t.*known->flag = true;
        if (upper == QLatin1String("LEGACY99STORAGE") || upper == QLatin1String("ALTWTSORB"))
            storage << upper;
    }
    if (storage.contains(QLatin1String("LEGACY99STORAGE")) && storage.contains(QLatin1String("ALTWTSORB"))) {
        const bool legacy = storage.last() == QLatin1String("LEGACY99STORAGE");
        t.Legacy99Storage = legacy;
        t.AltWTSORB = !legacy;
        if (log)
            *log << ModflowInputReader::warningLine(
                        QStringLiteral("%1: LEGACY99STORAGE and ALTWTSORB both set the storage formulation; the engine "
                                       "takes the later, %2, and so does the import")
                            .arg(ModflowInputReader::locationAt(in), storage.last()));
    }
    return true;
}

// Record 21's SSTATE as MT3DMS and MT3D-USGS read it: the line into 200 characters, the last made
// blank, and of it the first word from column 31 on (URWORD: words end at a blank or comma, a
// quoted word at its closing quote), in any case.
bool steadyStateFlag(const QString& line)
{
    const QString rest = line.left(199).mid(30);
    int start = 0;
    while (start < rest.size() && (rest.at(start) == QLatin1Char(' ') || rest.at(start) == QLatin1Char(',')))
        ++start;
    QString word;
    if (start < rest.size() && rest.at(start) == QLatin1Char('\'')) {
        const int close = rest.indexOf(QLatin1Char('\''), start + 1);
        word = rest.mid(start + 1, close < 0 ? -1 : close - start - 1);
    } else {
        int end = start;
        while (end < rest.size() && rest.at(end) != QLatin1Char(' ') && rest.at(end) != QLatin1Char(','))
            ++end;
        word = rest.mid(start, end - start);
    }
    return word.compare(QLatin1String("SSTATE"), Qt::CaseInsensitive) == 0;
}

QString boolField(bool value)
{
    return textField(value ? QStringLiteral("T") : QStringLiteral("F"));
}

}  // namespace

Mt3dBTNPackage::Mt3dBTNPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DBTN,
                  QStringLiteral("MT3D Basic Transport Package (BTN)"),
                  QStringLiteral("MT3D Basic Transport Package"))
{
    setAlwaysActive(true);
}

QString Mt3dBTNPackage::GetNameFileEntry()
{
    return Active ? nameFileLine() : QString();
}

int Mt3dBTNPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    return buildInputFile(log, folder, [this](QTextStream& out) {
        GetBasicSettingsXML();
        writeRecords(out);
    });
}

void Mt3dBTNPackage::writeRecords(QTextStream& out)
{
    writeHeadRecords(out);
    writeArrays(out);
    writeOutputControl(out);
    writePeriods(out);
}

void Mt3dBTNPackage::writeHeadRecords(QTextStream& out)
{
    ZMt3dData& t = *transport;
    t.heading1 = QStringLiteral("#MT3D/SEAWAT Basic Transport Package");
    t.heading2 = QStringLiteral("#Built by %1 %2").arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    out << t.heading1 << "\r\n" << t.heading2 << "\r\n";
    if (t.TransportModel == ZMt3dData::MT3DUSGS) {
        const int mixelm = t.adv ? t.adv->MIXELM : Mt3dADVPackage::TVD;
        const bool dryCell = t.DryCell && (mixelm == Mt3dADVPackage::FiniteDifference || mixelm == Mt3dADVPackage::TVD);
        const QStringList keywords{t.ModflowStyleArrays ? QStringLiteral("MODFLOWSTYLEARRAYS") : QString(),
                                   dryCell ? QStringLiteral("DRYCELL") : QString(),
                                   t.NoWetdryPrint ? QStringLiteral("NOWETDRYPRINT") : QString(),
                                   t.OmitDryCellBudget ? QStringLiteral("OMITDRYCELLBUDGET") : QString(),
                                   t.AltWTSORB ? QStringLiteral("ALTWTSORB") : QString()};
        const QString legacy = QString(t.FtlPrint ? QStringLiteral(" FTLPRINT") : QString()) +
                               (t.Legacy99Storage ? QStringLiteral(" LEGACY99STORAGE") : QString());
        if (!keywords.join(QString()).isEmpty() || !legacy.isEmpty())
            out << keywords.join(QLatin1Char(' ')) << legacy << "\r\n";
    }
    const int ncomp = t.getActiveSpecies().size();
    out << integerField(grid().GetNumberOfLayers()) << integerField(grid().GetNumberOfRows())
        << integerField(grid().GetNumberOfColumns()) << integerField(t.transportPeriodCount())
        << integerField(ncomp) << integerField(t.mobileSpeciesCount())
        << (t.IATS != 0 ? integerField(t.IATS) : QString()) << "\r\n";
    // A unit the engine would not read in its field is not written.
    const auto unit = [](const QString& imported, const QString& fallback) {
        return textField(imported.isEmpty() || !ZMt3dData::unitProblem(imported).isEmpty() ? fallback : imported, 4);
    };
    const ModelUnits units = modelServices().units();
    out << unit(t.TUNIT, timeUnitText(units.time)) << unit(t.LUNIT, lengthUnitText(units.length))
        << unit(t.MUNIT, QStringLiteral("M")) << "\r\n";
    out << "PLACE HOLDER FOR 5. TRNOP(10) WHICH IS NOT USED SINCE MT3DMS 5.0\r\n";
    const QList<Layer>& layers = grid().discretization->layers;
    QList<double> ownTypes;
    const bool own = engineFiles().readStoredReals(kBtnLAYCON, 0, -1, -1, ownTypes) && ownTypes.size() == layers.size();
    for (int i = 0; i < layers.size(); ++i) {
        out << QString::number(own ? qint32(ownTypes.at(i)) : layers.at(i).LAYTYP).rightJustified(2);
        if ((i + 1) % kLayconPerLine == 0 || i + 1 == layers.size())
            out << "\r\n";
    }
}

void Mt3dBTNPackage::writeStoredArray(QTextStream& out, const QString& name, int layer, int species,
                                      double defaultValue, const QString& comment)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, name, layer, -1, species, ncol, nrow, defaultValue, false,
                                              comment);
    else
        Mt3dArrayRecords::writeArrayFromModelData(engineFiles(), out, name, layer, -1, species, ncol, nrow, defaultValue, comment);
}

QList<double> Mt3dBTNPackage::layerICBUND(int layer) const
{
    const int count = grid().GetNumberOfColumns() * grid().GetNumberOfRows();
    const auto storedOrOnes = [&](const QString& name) {
        QList<double> values;
        if (!engineFiles().readStoredReals(name, layer, -1, -1, values) || values.size() != count)
            values = QVector<double>(count, 1.0).toList();
        return values;
    };
    QList<double> icbund = storedOrOnes(kBtnICBOUND);
    const QList<double> ibound = storedOrOnes(kBtnIBOUND);
    for (int i = 0; i < count; ++i)
        if (ibound.at(i) == 0.0)
            icbund[i] = 0.0;
    return icbund;
}

void Mt3dBTNPackage::writeArrays(QTextStream& out)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    const bool modflowStyle = transport->ModflowStyleArrays;
    const ZModflowDiscretization& dis = *grid().discretization;
    const auto writeVector = [&](const QList<double>& values, const QString& comment) {
        if (modflowStyle)
            ZModflowUtility::writeRealVector(engineFiles(), out, values.size(), values, false, comment);
        else
            Mt3dArrayRecords::writeVector(engineFiles(), out, values.size(), values, false, comment);
    };
    const auto writeLayerArray = [&](const QList<double>& values, const QString& comment) {
        if (modflowStyle)
            ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, values, false, comment);
        else
            Mt3dArrayRecords::writeArray(engineFiles(), out, ncol, nrow, values, false, comment);
    };
    // The file's own widths while the grid keeps their count.
    const auto widths = [&](const QString& name, const QList<double>& flowWidths) {
        QList<double> stored;
        return engineFiles().readStoredReals(name, 0, -1, -1, stored) && stored.size() == flowWidths.size() ? stored
                                                                                                     : flowWidths;
    };
    writeVector(widths(kBtnDELR, dis.DELR), QStringLiteral(" -- 7. DELR(NCOL)"));
    writeVector(widths(kBtnDELC, dis.DELC), QStringLiteral(" -- 8. DELC(NROW)"));
    QList<double> top;
    const bool ownTop = engineFiles().readStoredReals(kBtnHTOP, 0, -1, -1, top) && top.size() == ncol * nrow;
    writeStoredArray(out, ownTop ? kBtnHTOP : kFlowCellTop, 0, -1, 0.0, QStringLiteral("-- 9. HTOP(NCOL, NROW)"));
    for (int k = 1; k <= nlay; ++k) {
        const QString comment = QStringLiteral("-- 10. DZ(NCOL, NROW) for Layer %1").arg(k);
        QList<double> thickness;
        if (!engineFiles().readStoredReals(kBtnDZ, k - 1, -1, -1, thickness) || thickness.size() != ncol * nrow)
            thickness = dis.GetLayerThickness(k - 1);
        writeLayerArray(thickness, comment);
    }
    for (int k = 1; k <= nlay; ++k)
        writeStoredArray(out, kBtnPorosity, k - 1, -1, defaultPorosity(),
                         QStringLiteral("-- 11. PRSITY(NCOL, NROW) for Layer %1").arg(k));
    const bool printICBUND = engineFiles().PrintInputValues();
    for (int k = 1; k <= nlay; ++k) {
        const QString comment = QStringLiteral("-- 12. ICBUND(NCOL, NROW) for Layer %1").arg(k);
        if (modflowStyle)
            ZModflowUtility::writeIntegerArray(engineFiles(), out, ncol, nrow, layerICBUND(k - 1), printICBUND, comment);
        else
            Mt3dArrayRecords::writeIntegerArray(engineFiles(), out, ncol, nrow, layerICBUND(k - 1), printICBUND, comment);
    }
    int position = 0;
    for (const species& active : transport->getActiveSpecies()) {
        ++position;
        for (int k = 1; k <= nlay; ++k)
            writeStoredArray(out, kBtnSCONC, k - 1, active.index, 0.0,
                             QStringLiteral("-- 13. SCONC(NCOL, NROW) of Layer %1, Species %2").arg(k).arg(position));
    }
}

void Mt3dBTNPackage::writeOutputControl(QTextStream& out)
{
    const ZMt3dData& t = *transport;
    out << realField(t.CINACT) << realField(t.THKMIN) << "  --14. CINACT, THKMIN\r\n";
    out << integerField(t.IFMTCN ? 1 : 0) << integerField(t.IFMTNP ? 1 : 0) << integerField(t.IFMTRF ? 1 : 0)
        << integerField(t.IFMTDP ? 1 : 0) << boolField(t.SAVUCN)
        << "  -- 15. IFMTCN, IFMTNP, IFMTRF, IFMTDP, SAVUCN\r\n";
    out << integerField(t.NPRS < 1 ? t.NPRS : t.TIMPRS.size()) << " --16. NPRS\r\n";
    if (t.NPRS > 0) {
        bool firstFullLine = true;
        for (int i = 0; i < t.TIMPRS.size(); ++i) {
            out << realField(t.TIMPRS.at(i));
            if ((i + 1) % kTimesPerLine == 0) {
                out << (firstFullLine ? QStringLiteral(" -- 17. TIMPRS(NPRS)") : QStringLiteral(" ")) << "\r\n";
                firstFullLine = false;
            } else if (i + 1 == t.TIMPRS.size()) {
                out << "\r\n";
            }
        }
    }
    out << integerField(t.observationCells.size()) << integerField(t.observationCells.isEmpty() ? 0 : t.NPROBS)
        << " -- 18. NOBS, NPROBS\r\n";
    for (const ZMt3dData::ObservationCell& cell : t.observationCells)
        out << integerField(cell.layer) << integerField(cell.row) << integerField(cell.column) << "\r\n";
    out << boolField(t.NPRMAS > 0) << integerField(t.NPRMAS) << " -- 20. CHKMAS, NPRMAS\r\n";
}

void Mt3dBTNPackage::writePeriods(QTextStream& out)
{
    for (int p = 0; p < transport->transportPeriodCount(); ++p) {
        const StressPeriod& period = transport->transportPeriod(p);
        out << realField(period.transportPeriodLength()) << integerField(period.transportTimeSteps())
            << realField(period.transportTimeStepMultiplier())
            << (period.SSFlag ? textField(QStringLiteral("SSTATE")) : QString(10, QLatin1Char(' ')))
            << QStringLiteral(" -- 21. PERLEN NSTP TSMULT SSFlag for Period %1\r\n").arg(p + 1);
        out << realField(period.TransportStepSize) << integerField(period.MaxNumberOfTransportSteps)
            << realField(period.TransportMultipiler) << realField(period.MaxTransportStepSize)
            << QStringLiteral(" -- 23. DT0, MXSTRN, TTSMULT, TTSMAX for Period %1\r\n").arg(p + 1);
    }
}

bool Mt3dBTNPackage::CheckModelData(QTextStream* log)
{
    if (!log)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n";
    const QList<species> active = transport->getActiveSpecies();
    bool passed = !active.isEmpty();
    *log << "- Get the number of species"
         << (passed ? btnText("[Passed]: number of species = %1") : btnText("[Failed]: number of species = %1"))
                .arg(active.size())
         << "\r\n";
    const auto check = [&](const QString& text, const QString& name, int species) {
        const bool found = ModelDataStore::modelDataExistsById(modelId(), name, -1, -1, species);
        *log << text << (found ? btnText("[Passed]") : btnText("[Failed]")) << "\r\n";
        passed = passed && found;
    };
    check(QStringLiteral("- Check for the presence of the ICBOUND array: "), kBtnICBOUND, -1);
    check(QStringLiteral("- Check for the presence of the effective porosity array: "), kBtnPorosity, -1);
    *log << "- Check for the presence of the initial concentration array:\r\n";
    int position = 0;
    for (const species& slot : active) {
        ++position;
        check(QStringLiteral("  - Species %1 (%2): ").arg(position).arg(slot.displayName), kBtnSCONC, slot.index);
    }
    return passed;
}

// NCOMP, MCOMP and IATS as the engine reads them: the record as (7I10), else (6I10) without
// IATS, else (4I10) with one species, mobile; fewer than one species, or one mobile species, is one.
Mt3dBTNPackage::SpeciesCounts Mt3dBTNPackage::speciesCounts(QTextStream& in, const QString& line, QTextStream* log)
{
    const auto converts = [&](int fields) {
        for (int i = 0; i < fields; ++i)
            if (!convertsAsInteger(line, i))
                return false;
        return true;
    };
    const bool seven = converts(7), six = seven || converts(6);
    const auto atLeastOne = [&](int index, const QString& name, const char* what) {
        const int value = six ? ModflowInputReader::integerAt(in, fixedField(line, index), name) : 1;
        if (value >= 1)
            return value;
        if (log)
            *log << "\r\n"
                 << ModflowInputReader::warningLine(QStringLiteral("%1: %2 is %3; kept as 1, as the engine takes fewer "
                                                                   "than one %4")
                                                        .arg(ModflowInputReader::locationAt(in), name)
                                                        .arg(value)
                                                        .arg(QLatin1String(what)));
        return 1;
    };
    SpeciesCounts counts;
    counts.ncomp = atLeastOne(4, QStringLiteral("NCOMP"), "species");
    counts.mcomp = atLeastOne(5, QStringLiteral("MCOMP"), "mobile species");
    counts.iats = seven ? ModflowInputReader::integerAt(in, fixedField(line, 6), QStringLiteral("IATS")) : 0;
    return counts;
}

// What of the dimension record the engine cannot run beside the flow model (its link file), with
// both values; empty when it runs. The engine checks the grid of each link-file record against
// NLAY, NROW and NCOL and stops; it reads the records period by period for its own NPER, so
// fewer periods than the flow model's are simulated, more run past the link file's end, but over
// a flow model of one steady period it reads the one record once for every period it has (kept
// as the later transport periods).
QString Mt3dBTNPackage::unmatchedDimension(int nlay, int nrow, int ncol, int nper) const
{
    const struct
    {
        const char* name;
        int file, flow;
    } dimensions[] = {{"NLAY", nlay, grid().GetNumberOfLayers()},
                {"NROW", nrow, grid().GetNumberOfRows()},
                {"NCOL", ncol, grid().GetNumberOfColumns()}};
    for (const auto& dimension : dimensions)
        if (dimension.file != dimension.flow)
            return QStringLiteral("%1 is %2 in the BTN Package input file and %3 in the flow model; MT3D-USGS stops at "
                                  "the link file's first record: \"INVALID NUMBER OF COLUMNS, ROWS OR LAYERS IN "
                                  "FLOW-TRANSPORT LINK FILE\"")
                .arg(QLatin1String(dimension.name))
                .arg(dimension.file)
                .arg(dimension.flow);
    const int periods = grid().GetNumberOfStressPeriods();
    if (nper > periods && !runsOnOneSteadyFlowPeriod())
        return QStringLiteral("NPER is %1 in the BTN Package input file, more than the flow model's %2 stress periods; "
                              "the program keeps the transport periods with the flow model's and cannot hold more")
            .arg(nper)
            .arg(periods);
    if (nper < 1)
        return QStringLiteral("NPER is %1 in the BTN Package input file; the transport model simulates no stress period")
            .arg(nper);
    return {};
}

// Reads the headings, the options line and the dimension record; dimensions that cannot run
// beside the flow model are refused, and false (logged) when the file names more species than
// there are slots.
bool Mt3dBTNPackage::readDimensions(QTextStream& in, QTextStream* log, int& ncomp, int& nper)
{
    ZMt3dData& t = *transport;
    t.heading1 = lineOrEmpty(in);
    logText(log, QStringLiteral("....Read 1. Heading\r\n") + t.heading1 + QStringLiteral("\r\n"));
    t.heading2 = lineOrEmpty(in);
    logText(log, QStringLiteral("....Read 2. Heading\r\n"));
    if (!t.heading2.trimmed().isEmpty())
        logText(log, t.heading2 + QStringLiteral("\r\n"));
    logText(log, QStringLiteral("....Read 3. [Optional Keywords]\r\n"));
    QString line = lineOrEmpty(in);
    while (line.startsWith(QLatin1Char('#')) && !ModflowInputReader::endOfStream(in))
        line = lineOrEmpty(in);
    if (readKeywords(in, line, t, log))
        line = lineOrEmpty(in);
    // The engine reads the arrays of every transport file in the form the keyword names.
    if (engineFiles().readingTransportArrays() != ModflowFileModel::TransportArrays::Either)
        engineFiles().setReadingTransportArrays(t.ModflowStyleArrays ? ModflowFileModel::TransportArrays::Modflow
                                                              : ModflowFileModel::TransportArrays::Mt3d);

    logText(log, QStringLiteral("....Read 4. NLAY NROW NCOL NPER NCOMP MCOMP and Verify Dimension.."));
    const int nlay = ModflowInputReader::integerAt(in, fixedField(line, 0), QStringLiteral("NLAY"));
    const int nrow = ModflowInputReader::integerAt(in, fixedField(line, 1), QStringLiteral("NROW"));
    const int ncol = ModflowInputReader::integerAt(in, fixedField(line, 2), QStringLiteral("NCOL"));
    nper = ModflowInputReader::integerAt(in, fixedField(line, 3), QStringLiteral("NPER"));
    const SpeciesCounts counts = speciesCounts(in, line, log);
    ncomp = counts.ncomp;
    const QString unmatched = unmatchedDimension(nlay, nrow, ncol, nper);
    if (!unmatched.isEmpty())
        ModflowInputReader::refuseAt(in, unmatched);
    t.NPER = nper < grid().GetNumberOfStressPeriods() ? nper : 0;
    // The periods past the flow model's are made as their records are read (readPeriods): a
    // count the file does not hold ends at its end, as the engine's reading does.
    t.laterTransportPeriods.clear();
    t.laterPeriodConcentrations.clear();
    if (nper > grid().GetNumberOfStressPeriods())
        logText(log, QStringLiteral("    NPER is %1: the transport model simulates %1 stress periods on the flow model's "
                                    "one steady period.\r\n")
                         .arg(nper));
    if (t.NPER != 0)
        logText(log, QStringLiteral("    NPER is %1: the transport model simulates the first %1 of the flow model's %2 "
                                    "stress periods.\r\n")
                         .arg(nper)
                         .arg(grid().GetNumberOfStressPeriods()));
    if (ncomp > t.speciesList.size()) {
        logText(log, QStringLiteral("    \r\n[Failed] The BTN Package input file has %1 species; the transport model "
                                    "has %2 species slots.\r\n").arg(ncomp).arg(t.speciesList.size()));
        return false;
    }
    logText(log, QStringLiteral("    [OK]\r\n"));
    t.MCOMP = counts.mcomp == ncomp ? 0 : counts.mcomp;
    t.IATS = counts.iats;
    for (int i = 0; i < t.speciesList.size(); ++i) {
        species* slot = t.speciesList[i];
        slot->isActive = i < ncomp;
        if (slot->isActive)
            slot->displayName = QStringLiteral("Species #%1").arg(i + 1);
    }
    return true;
}

// The engine computes the cells' volumes from the cell widths of this file: a width of 0 makes
// its concentrations NaN, a negative one its volumes and masses negative.
void Mt3dBTNPackage::requireCellWidths(QTextStream& in, const QList<double>& widths, const char* name, const char* along)
{
    for (int i = 0; i < widths.size(); ++i)
        if (widths.at(i) <= 0.0)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 of %2 %3 is %4; the engine computes the cells' volumes "
                                                            "from it, and its answer is undefined for a cell without a "
                                                            "positive width")
                                                 .arg(QLatin1String(name), QLatin1String(along))
                                                 .arg(i + 1)
                                                 .arg(widths.at(i)));
}

// The file's layer types are kept as its own only where one of them is 0 and the flow model's
// layer is not, or the other way round; otherwise the transport model follows the flow model's
// layer types and their later edits.
void Mt3dBTNPackage::keepOwnLayerTypes(const QList<double>& types)
{
    const QList<Layer>& layers = grid().discretization->layers;
    bool same = types.size() == layers.size();
    for (int k = 0; same && k < types.size(); ++k)
        same = (types.at(k) == 0) == (layers.at(k).LAYTYP == 0);
    if (same)
        ModelDataStore::deleteModelData(modelId(), QStringLiteral("ModelData"), kBtnLAYCON, 0, -1, -1);
    else
        engineFiles().writeStoredReals(kBtnLAYCON, 0, -1, -1, types);
}

// The file's HTOP and DZ (grid: the top, then each layer's thickness) are kept as its own only
// where they are not the flow model's grid as the engines hold it (in single precision): a
// transport grid that is the flow grid follows the flow model's later edits.
void Mt3dBTNPackage::keepOwnGrid(const QList<QList<double>>& grid)
{
    const ZModflowDiscretization& dis = *ZModflowPackage::grid().discretization;
    QList<QList<double>> flow{{}};
    engineFiles().readStoredReals(kFlowCellTop, 0, -1, -1, flow[0]);
    for (int k = 0; k < dis.NLAY; ++k)
        flow.append(dis.GetLayerThickness(k));
    const auto sameInSinglePrecision = [](const QList<double>& a, const QList<double>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](double x, double y) { return float(x) == float(y); });
    };
    bool same = grid.size() == flow.size();
    for (int i = 0; same && i < grid.size(); ++i)
        same = sameInSinglePrecision(grid.at(i), flow.at(i));
    for (int i = 0; i < grid.size(); ++i) {
        const QString& name = i == 0 ? kBtnHTOP : kBtnDZ;
        const int layer = qMax(0, i - 1);
        if (same)
            ModelDataStore::deleteModelData(modelId(), QStringLiteral("ModelData"), name, layer, -1, -1);
        else
            engineFiles().writeStoredReals(name, layer, -1, -1, grid.at(i));
    }
}

void Mt3dBTNPackage::readArrays(QTextStream& in, int unit, QTextStream* log, int ncomp)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    logText(log, QStringLiteral("....Read 4. TUNIT, LUNIT, MUNIT\r\n"));
    const QString units = lineOrEmpty(in);
    // Kept as the build writes them again: four characters each, on the record's line.
    const char* const keys[] = {"TUNIT", "LUNIT", "MUNIT"};
    for (int field = 0; field < 3; ++field)
        if (const QString refused = transport->enterUnit(keys[field], keptToLine(units.mid(4 * field, 4).trimmed()));
            !refused.isEmpty())
            logText(log, QStringLiteral("....Warning: %1\r\n").arg(refused));
    skipLines(in, 1);
    logText(log, QStringLiteral("....Skip 5. TRNOP(10)\r\n....Read 6. LAYCON(NLAY)\r\n"));
    keepOwnLayerTypes(readLayerTypes(in, nlay));
    logText(log, QStringLiteral("....Read 7. DELR\r\n"));
    const QList<double> delr = Mt3dArrayRecords::requireArray(engineFiles(), unit, in, ncol, 1, QStringLiteral("DELR"), log);
    requireCellWidths(in, delr, "DELR", "column");
    logText(log, QStringLiteral("....Read 8. DELC\r\n"));
    const QList<double> delc = Mt3dArrayRecords::requireArray(engineFiles(), unit, in, nrow, 1, QStringLiteral("DELC"), log);
    requireCellWidths(in, delc, "DELC", "row");
    engineFiles().writeStoredReals(kBtnDELR, 0, -1, -1, delr);
    engineFiles().writeStoredReals(kBtnDELC, 0, -1, -1, delc);

    QList<QList<double>> grid{readLoggedArray(engineFiles(), unit, in, ncol, nrow, QStringLiteral("HTOP"), log,
                                              QStringLiteral("....Read 9. HTOP(NCOL,NROW)..."), bracketedOutcome())};
    for (int k = 1; k <= nlay; ++k)
        grid.append(readLoggedArray(engineFiles(), unit, in, ncol, nrow, QStringLiteral("DZ"), log,
                                    QStringLiteral("....Read 10. DZ(NCOL,NROW) for Layer %1...").arg(k),
                                    bracketedOutcome()));
    keepOwnGrid(grid);
    // Each layer's array stored under `stored`, named by the file's name of it.
    const auto readLayers = [&](const QString& stored, const QString& name, const QString& record) {
        dropLayerFiles(stored);
        for (int k = 1; k <= nlay; ++k) {
            const QList<double> values =
                readLoggedArray(engineFiles(), unit, in, ncol, nrow, name, log, record.arg(k), bracketedOutcome());
            if (stored == kBtnPorosity)
                ZModflowUtility::warnOfFractionAboveOne(log, in, values, ncol, QStringLiteral("PRSITY of layer %1").arg(k));
            engineFiles().writeStoredReals(stored, k - 1, -1, -1, values);
        }
    };
    readLayers(kBtnPorosity, QStringLiteral("PRSITY"), QStringLiteral("....Read 11. PRSITY(NCOL,NROW) for Layer %1..."));
    readLayers(kBtnICBOUND, QStringLiteral("ICBUND"), QStringLiteral("....Read 12. ICBUND(NCOL,NROW) for Layer %1..."));
    for (species* slot : transport->speciesList)
        slot->isActive = false;
    for (int s = 0; s < ncomp; ++s) {
        transport->speciesList[s]->isActive = true;
        for (int k = 1; k <= nlay; ++k) {
            const QList<double> values =
                readLoggedArray(engineFiles(), unit, in, ncol, nrow, QStringLiteral("SCONC"), log,
                                QStringLiteral("....Read 13. SCONC(NCOL,NROW) for Species %1, Layer %2...").arg(s + 1).arg(k),
                                bracketedOutcome());
            engineFiles().writeStoredReals(kBtnSCONC, k - 1, -1, s, values);
        }
    }
}

void Mt3dBTNPackage::readOutputControl(QTextStream& in, QTextStream* log)
{
    ZMt3dData& t = *transport;
    QString line = requiredLine(in, QStringLiteral("CINACT THKMIN"));
    logText(log, QStringLiteral("....Read 14. CINACT, THKMIN\r\n"));
    // (2F10.0), read again as (F10.0) with THKMIN 0 where it does not convert.
    t.CINACT = ModflowInputReader::realAt(in, fixedField(line, 0), QStringLiteral("CINACT"));
    t.THKMIN = convertsAsReal(line, 0) && convertsAsReal(line, 1)
                   ? ModflowInputReader::realAt(in, fixedField(line, 1), QStringLiteral("THKMIN"))
                   : 0.0;

    line = requiredLine(in, QStringLiteral("IFMTCN IFMTNP IFMTRF IFMTDP SAVUCN"));
    logText(log, QStringLiteral("....Read 15. IFMTCN, IFMTNP, IFMTRF, IFMTDP, SAVUCN\r\n"));
    bool* const printFlags[] = {&t.IFMTCN, &t.IFMTNP, &t.IFMTRF, &t.IFMTDP};
    const char* const printNames[] = {"IFMTCN", "IFMTNP", "IFMTRF", "IFMTDP"};
    for (int i = 0; i < 4; ++i)
        *printFlags[i] = ModflowInputReader::integerAt(in, fixedField(line, i), QLatin1String(printNames[i])) != 0;
    t.SAVUCN = logicalAt(in, fixedField(line, 4), QStringLiteral("SAVUCN"));

    logText(log, QStringLiteral("....Read 16. NPRS\r\n"));
    line = requiredLine(in, QStringLiteral("NPRS"));
    t.NPRS = ModflowInputReader::integerAt(in, fixedField(line, 0), QStringLiteral("NPRS"));
    if (t.NPRS > 0) {
        requireRecordCount(in, t.NPRS, "NPRS", "output times", 4, "TIMPRS's value", kTimesPerLine);
        logText(log, QStringLiteral("....Read 17. TIMPRS\r\n"));
        t.TIMPRS.clear();
        for (int l = 0; l < linesFor(t.NPRS, kTimesPerLine); ++l) {
            line = lineOrEmpty(in);
            for (int f = 0; f < kTimesPerLine && t.TIMPRS.size() < t.NPRS; ++f)
                t.TIMPRS.append(ModflowInputReader::realAt(in, line.mid(f * 10, 10), QStringLiteral("TIMPRS")));
        }
    }

    readObservationCells(in, log);
    logText(log, QStringLiteral("....Read 20. CHKMAS, NPRMAS\r\n"));
    // (L10,I10), read again as (L10) with NPRMAS 1 where NPRMAS does not convert; below 1 it is 1.
    line = requiredLine(in, QStringLiteral("CHKMAS NPRMAS"));
    t.CHKMAS = logicalAt(in, fixedField(line, 0), QStringLiteral("CHKMAS"));
    t.NPRMAS = convertsAsInteger(line, 1)
                   ? qMax(1, ModflowInputReader::integerAt(in, fixedField(line, 1), QStringLiteral("NPRMAS")))
                   : 1;
}

namespace {

// Whether the engine's unchecked read of an observation point outside the grid finds memory of
// its own. It reads the concentration at the point's place counted from the first cell; its basic
// transport arrays of the grid's size are allocated one after the other, four before the
// concentrations and fourteen after them, so a place among them is read (another array's value)
// and the run goes on, while one beyond them is memory the engine does not hold.
bool readsEngineMemory(const ZMt3dData::ObservationCell& cell, int nlay, int nrow, int ncol)
{
    const qint64 cells = qint64(nlay) * nrow * ncol;
    const qint64 place = (cell.column - 1) + qint64(cell.row - 1) * ncol + qint64(cell.layer - 1) * nrow * ncol;
    return place >= -4 * cells && place < 15 * cells;
}

}  // namespace

// NOBS and NPROBS (NPROBS 1 when absent or less), then one cell per line, as the engine reads them.
void Mt3dBTNPackage::readObservationCells(QTextStream& in, QTextStream* log)
{
    ZMt3dData& t = *transport;
    logText(log, QStringLiteral("....Read 18. NOBS, NPROBS\r\n"));
    // (2I10), read again as (I10) with NPROBS 1 where NPROBS does not convert.
    const QString line = requiredLine(in, QStringLiteral("NOBS NPROBS"));
    const int nobs = ModflowInputReader::integerAt(in, fixedField(line, 0), QStringLiteral("NOBS"));
    t.NPROBS = convertsAsInteger(line, 1)
                   ? qMax(1, ModflowInputReader::integerAt(in, fixedField(line, 1), QStringLiteral("NPROBS")))
                   : 1;
    t.observationCells.clear();
    requireRecordCount(in, nobs, "NOBS", "observation cells", 12, "LOCOBS's 3 whole numbers");
    if (nobs <= 0)
        return;
    logText(log, QStringLiteral("....Read 19. KOBS, IOBS, JOBS\r\n"));
    const int nlay = grid().GetNumberOfLayers(), nrow = grid().GetNumberOfRows(), ncol = grid().GetNumberOfColumns();
    for (int i = 0; i < nobs; ++i) {
        if (ModflowInputReader::endOfStream(in))
            ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1 more records").arg(nobs - i));
        const QString cellLine = lineOrEmpty(in);
        const ZMt3dData::ObservationCell cell{ModflowInputReader::integerAt(in, fixedField(cellLine, 0), QStringLiteral("KOBS")),
                                              ModflowInputReader::integerAt(in, fixedField(cellLine, 1), QStringLiteral("IOBS")),
                                              ModflowInputReader::integerAt(in, fixedField(cellLine, 2), QStringLiteral("JOBS"))};
        if (cell.layer < 1 || cell.layer > nlay || cell.row < 1 || cell.row > nrow || cell.column < 1 || cell.column > ncol) {
            const QString outside = QStringLiteral("the observation point [%1, %2, %3] lies outside the grid of %4 layers, "
                                                   "%5 rows and %6 columns")
                                        .arg(cell.layer).arg(cell.row).arg(cell.column).arg(nlay).arg(nrow).arg(ncol);
            if (!readsEngineMemory(cell, nlay, nrow, ncol))
                ModflowInputReader::refuseAt(in, outside + QStringLiteral(
                    "; the engine reads the concentration there unchecked, far beyond the arrays it holds, and crashes"));
            if (log)
                *log << ModflowInputReader::warningLine(
                    QStringLiteral("%1: %2; kept as given, as the engine runs with it (what it records there is no "
                                   "cell's concentration)")
                        .arg(ModflowInputReader::locationAt(in), outside));
        }
        t.observationCells.append(cell);
    }
}

void Mt3dBTNPackage::readPeriods(QTextStream& in, QTextStream* log, int nper)
{
    // With IATS the engine takes each period's length and time steps from the file of the name
    // file's TSO entry: of record 21 it reads SSTATE alone, and no record 22.
    const bool stepsOfTheTimeStepFile = transport->IATS >= 1 && transport->findInputFile(QStringLiteral("tso"));
    const int flowPeriods = grid().GetNumberOfStressPeriods();
    for (int p = 0; p < nper; ++p) {
        const bool later = p >= flowPeriods;
        if (later) {
            if (ModflowInputReader::endOfStream(in))
                ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before the records of stress period %1 "
                                                                "(NPER is %2); the engine stops at its end")
                                                     .arg(p + 1)
                                                     .arg(nper));
            transport->laterTransportPeriods.append(StressPeriod());
        }
        StressPeriod& period = transport->transportPeriod(p);
        if (stepsOfTheTimeStepFile && later)
            ModflowInputReader::refuseAt(in, QStringLiteral("the time steps of the TSO file (IATS %1) over transport "
                                                            "periods past the flow model's one steady period; the "
                                                            "program keeps those periods' steps by NSTP and TSMULT only")
                                                 .arg(transport->IATS));
        if (stepsOfTheTimeStepFile) {
            logText(log, QStringLiteral("....Read 21. SSFlag for Stress Period %1 (its steps of the TSO file)\r\n").arg(p + 1));
            const QString line = requiredLine(in, QStringLiteral("SSFlag of stress period %1").arg(p + 1));
            period.TransportLength = 0.0;
            period.SSFlag = steadyStateFlag(line);
            logText(log, QStringLiteral("....Read 23. DT0 MXSTRN TTSMULT TTSMAX for Stress Period %1\r\n").arg(p + 1));
            readTransportSteps(in, period, p);
            continue;
        }
        logText(log, QStringLiteral("....Read 21. PERLEN, NSTP, TSMULT, SSFlag for Stress Period %1\r\n").arg(p + 1));
        // (F10.0,I10,F10.0): a blank or missing NSTP or TSMULT reads 0.
        QString line = requiredLine(in, QStringLiteral("PERLEN NSTP TSMULT of stress period %1").arg(p + 1));
        const double perlen = ModflowInputReader::realAt(in, fixedField(line, 0), QStringLiteral("PERLEN"));
        const int nstp = ModflowInputReader::integerAt(in, fixedField(line, 1), QStringLiteral("NSTP"));
        const double tsmult = ModflowInputReader::realAt(in, fixedField(line, 2), QStringLiteral("TSMULT"));
        if (later)
            keepLaterPeriod(in, period, perlen, nstp, tsmult);
        period.TransportLength = perlen > 0.0 && perlen != period.Length ? perlen : 0.0;
        period.SSFlag = steadyStateFlag(line);
        if (nstp < 1 || perlen <= 0.0)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 is %2; the engine simulates no time in the period")
                                                 .arg(nstp < 1 ? QStringLiteral("NSTP") : QStringLiteral("PERLEN"))
                                                 .arg(nstp < 1 ? QString::number(nstp) : QString::number(perlen)));
        if (nstp > kMostTimeSteps)
            ModflowInputReader::refuseAt(in, QStringLiteral("NSTP is %1; the engine holds at most %2 time steps a period "
                                                            "and stops: \"MAXIMUM NUMBER OF TIME STEPS EXCEEDED!\"")
                                                 .arg(nstp).arg(kMostTimeSteps));
        requireTheFlowModelsTimeSteps(in, p, nstp);
        keepOwnTimeSteps(in, period, nstp, tsmult);
        if (tsmult <= 0.0) {
            // The engine reads the step lengths, one record at least (a read of no values takes one).
            logText(log, QStringLiteral("....Skip 22. TSLNGH for Stress Period %1\r\n").arg(p + 1));
            skipLines(in, qMax(1, linesFor(nstp, kTimesPerLine)));
        }
        logText(log, QStringLiteral("....Read 23. DT0 MXSTRN TTSMULT TTSMAX for Stress Period %1\r\n").arg(p + 1));
        readTransportSteps(in, period, p);
        if (!period.SSFlag)
            requireTransportStepsWithinMXSTRN(in, period, perlen, nstp);
    }
}

// The engine reads the link file's records for the file's own time steps, each record headed by
// its period and step, and stops at one of another period or step; a flow model of one steady
// period it reads once, for every step. The program keeps the flow model's time steps, so fewer
// in the last period simulated, which the engine runs, are refused too.
void Mt3dBTNPackage::requireTheFlowModelsTimeSteps(QTextStream& in, int p, int nstp) const
{
    const QList<StressPeriod>& flow = grid().discretization->periods;
    if ((flow.size() == 1 && flow.first().isSteady) || nstp == flow.at(p).nTimeSteps)
        return;
    const QString unmatched = QStringLiteral("NSTP of stress period %1 is %2 in the BTN Package input file and %3 in the "
                                             "flow model")
                                  .arg(p + 1)
                                  .arg(nstp)
                                  .arg(flow.at(p).nTimeSteps);
    if (nstp < flow.at(p).nTimeSteps && p + 1 == transport->transportPeriodCount())
        ModflowInputReader::refuseAt(in, unmatched + QStringLiteral("; the engine simulates the period's first %1 time "
                                                                    "steps, and the program keeps the flow model's")
                                                         .arg(nstp));
    ModflowInputReader::refuseAt(in, unmatched + QStringLiteral("; the engine stops at the link file's record of another "
                                                                "period or step: \"INVALID NUMBER OF STRESS PERIOD OR "
                                                                "TIME STEP IN FLOW-TRANSPORT LINK FILE\""));
}

// Over a flow model of one steady period the engine takes the file's own time steps (it reads the
// link file's one record for each): NSTP and TSMULT are kept where they are not the flow model's.
// Step lengths of their own (TSMULT not above 0) the program has no place for.
void Mt3dBTNPackage::keepOwnTimeSteps(QTextStream& in, StressPeriod& period, int nstp, double tsmult) const
{
    const QList<StressPeriod>& flow = grid().discretization->periods;
    period.TransportTimeSteps = 0;
    period.TransportTimeStepMultiplier = 1.0;
    if (flow.size() != 1 || !flow.first().isSteady)
        return;
    if (nstp == period.nTimeSteps && (nstp == 1 || tsmult == period.TimeStepMultiplier))
        return;
    if (tsmult <= 0.0)
        ModflowInputReader::refuseAt(in, QStringLiteral("NSTP %1 with TSMULT %2 gives time steps of lengths of their own "
                                                        "over the flow model's one steady period; the program keeps the "
                                                        "transport model's time steps by NSTP and TSMULT only")
                                             .arg(nstp)
                                             .arg(tsmult));
    period.TransportTimeSteps = nstp;
    period.TransportTimeStepMultiplier = tsmult;
}

// A transport period past the flow model's one steady period is its own: PERLEN, NSTP and TSMULT
// are its Length, time steps and multiplier. Step lengths of their own (TSMULT not above 0) the
// program has no place for.
void Mt3dBTNPackage::keepLaterPeriod(QTextStream& in, StressPeriod& period, double perlen, int nstp, double tsmult) const
{
    if (tsmult <= 0.0)
        ModflowInputReader::refuseAt(in, QStringLiteral("TSMULT %1 gives time steps of lengths of their own in a transport "
                                                        "period past the flow model's one steady period; the program "
                                                        "keeps such a period's time steps by NSTP and TSMULT only")
                                             .arg(tsmult));
    period.Length = perlen;
    period.nTimeSteps = nstp;
    period.TimeStepMultiplier = tsmult;
}

// Whether the flow model is one steady period, which the engine reads once for every transport
// time step of every period.
bool Mt3dBTNPackage::runsOnOneSteadyFlowPeriod() const
{
    const QList<StressPeriod>& flow = grid().discretization->periods;
    return flow.size() == 1 && flow.first().isSteady;
}

// The engine's transport steps are never longer than |DT0| for a negative DT0, than TTSMAX where
// it is above 0, nor than a positive DT0 whose steps do not grow (TTSMULT not above 1); the
// longest time step of the period is at least its mean. More steps than MXSTRN in a time step
// stop the engine.
void Mt3dBTNPackage::requireTransportStepsWithinMXSTRN(QTextStream& in, const StressPeriod& period, double perlen,
                                                       int nstp)
{
    const double dt0 = period.TransportStepSize;
    double longest = 0.0;
    QString limit;
    if (dt0 < 0.0) {
        longest = -dt0;
        limit = QStringLiteral("|DT0|");
    } else {
        if (period.MaxTransportStepSize > 0.0) {
            longest = period.MaxTransportStepSize;
            limit = QStringLiteral("TTSMAX");
        }
        if (dt0 > 0.0 && period.TransportMultipiler <= 1.0 && (longest == 0.0 || dt0 < longest)) {
            longest = dt0;
            limit = QStringLiteral("DT0");
        }
    }
    if (longest <= 0.0 || nstp < 1 || perlen <= 0.0)
        return;
    const double least = perlen / nstp / longest;
    // A step more than MXSTRN leaves room for the engine's single-precision times.
    if (least <= double(period.MaxNumberOfTransportSteps) + 1.0)
        return;
    ModflowInputReader::refuseAt(in, QStringLiteral("PERLEN %1 in %2 time steps, at transport steps of at most %3 (%4), "
                                                    "takes at least %5 transport steps in a time step, more than MXSTRN "
                                                    "(%6); the engine stops: \"NUMBER OF TRANSPORT STEPS EXCEEDS "
                                                    "SPECIFIED MAXIMUM (MXSTRN)\"")
                                         .arg(perlen, 0, 'g', 10)
                                         .arg(nstp)
                                         .arg(longest, 0, 'g', 10)
                                         .arg(limit)
                                         .arg(qint64(std::floor(std::min(least, 9e18))))
                                         .arg(period.MaxNumberOfTransportSteps));
}

// (F10.0,I10,2F10.0), read again as (F10.0,I10) with TTSMULT 1 and TTSMAX 0 where those do not
// convert.
void Mt3dBTNPackage::readTransportSteps(QTextStream& in, StressPeriod& period, int p)
{
    const QString line = requiredLine(in, QStringLiteral("DT0 MXSTRN TTSMULT TTSMAX of stress period %1").arg(p + 1));
    period.TransportStepSize = ModflowInputReader::realAt(in, fixedField(line, 0), QStringLiteral("DT0"));
    period.MaxNumberOfTransportSteps = ModflowInputReader::integerAt(in, fixedField(line, 1), QStringLiteral("MXSTRN"));
    const bool whole = convertsAsReal(line, 0) && convertsAsInteger(line, 1) && convertsAsReal(line, 2) &&
                       convertsAsReal(line, 3);
    period.TransportMultipiler = whole ? ModflowInputReader::realAt(in, fixedField(line, 2), QStringLiteral("TTSMULT")) : 1.0;
    period.MaxTransportStepSize = whole ? ModflowInputReader::realAt(in, fixedField(line, 3), QStringLiteral("TTSMAX")) : 0.0;
    if (period.MaxNumberOfTransportSteps < 1)
        ModflowInputReader::refuseAt(in, QStringLiteral("MXSTRN is %1; the engine takes no transport step and stops: "
                                                        "\"NUMBER OF TRANSPORT STEPS EXCEEDS SPECIFIED MAXIMUM (MXSTRN)\"")
                                             .arg(period.MaxNumberOfTransportSteps));
}

bool Mt3dBTNPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    int ncomp = 0, nper = 0;
    if (!readDimensions(in, log, ncomp, nper))
        return false;
    readArrays(in, unit, log, ncomp);
    readOutputControl(in, log);
    readPeriods(in, log, nper);
    return true;
}

bool Mt3dBTNPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    if (!grid().discretization)
        return false;
    const bool imported = importInputFile(log, fileName, true,
                                          [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
    if (imported)
        modelServices().reloadIcboundBuffer();
    return imported;
}
