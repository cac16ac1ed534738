/*
 * Builds the text input of the MT3D sink/source mixing package and decides whether the package
 * gets a name file entry. WriteInputFile passes writeRecords to the build helper; that writes a
 * header with the source limit, then for each transport period the areal blocks followed by the
 * point source list. GetPointSources joins what the flow packages report with cells taken from
 * stored arrays, and GetMXSS runs the same collection beforehand so the limit covers each list
 * written later. Concentrations in a source follow the order of the active species list, which the
 * record writer relies on. Stop requests are polled between steps and travel back as false or -1.
 */
#include "core/transport/Mt3dSSMPackage.h"

#include "core/model/ModelNotices.h"
#include "core/model/PackageSinkSources.h"
#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/species.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <memory>

using Mt3dArrayRecords::generalText;
using Mt3dArrayRecords::integerField;

namespace {

// The per-species array object of a mixing array type, which carries the array's period status.
std::unique_ptr<ZMT3DMultiSpeciesData> mixingArray(const PackageParts& parts, int dataType)
{
    // A fresh object is built per call and freed by its owner, so callers that ask for several
    // facts should hold on to one.
    return std::make_unique<ZMT3DMultiSpeciesData>(parts, nullptr, dataType, modelDataTypeName(dataType), QString(),
                                                   -1e30, 1e30, QString(), true);
}

// Whether the flows the link file carries make the engines stop without the mixing package (MT3DMS,
// MT3D-USGS and SEAWAT alike: "THE SSM PACKAGE MUST BE USED"): a sink or source package of the flow
// model in use, whether or not its cells carry concentrations, or a constant-head cell (IBOUND
// below 0; CHD is such a package).
bool flowModelNeedsMixing(const ModelPackageSet& packages, const ModelGrid& grid, const ModflowFileModel& stored)
{
    using Info = PackageKindInfo;
    for (PackageKind kind : PackageKindTable::kindsWhere([](const Info& info) { return info.sinkSource; })) {
        const ZModflowPackage* package = packages.typedPackage(kind);
        if (package && package->Active)
            return true;
    }
    const int cells = grid.GetNumberOfColumns() * grid.GetNumberOfRows();
    for (int layer = 0; layer < grid.GetNumberOfLayers(); ++layer) {
        QList<double> ibound;
        stored.readStoredReals(QStringLiteral("MDT_IBOUND"), layer, -1, -1, ibound);
        // A layer whose stored array does not have one value per cell is passed over, so it can't
        // make the mixing package necessary.
        if (ibound.size() == cells && std::any_of(ibound.cbegin(), ibound.cend(), [](double v) { return v < 0.0; }))
            return true;
    }
    return false;
}

bool packageActive(const ZModflowPackage* package)
{
    return package && package->Active;
}

// Record 12: KSS, ISS, JSS, CSS and ITYPE in ten columns each, then one value per active species.
// CSS keeps a blank before it so that no value runs into the row number.
QString sourceLine(const ss& source, const QList<species>& active)
{
    // CSS repeats the first active species, whose value also opens the per-species list. With no
    // active species, slot 0 is asked instead, so the column is still filled.
    const double first = active.isEmpty() ? source.concentration(0, 0) : source.concentration(0, active.first().index);
    // Cell indices are held from 0 and written from 1: layer 0, row 4, column 9 becomes 1, 5, 10.
    QString line = integerField(source.Layer + 1) + integerField(source.Row + 1) + integerField(source.Column + 1) +
                   QLatin1Char(' ') + Mt3dArrayRecords::realField(first, 9) + integerField(source.ITYPE);
    // Two numbers address a value here: the place among the active species and the species' own
    // index. With species 0 and 2 active, the second value is asked for with position 1 and index
    // 2.
    for (int position = 0; position < active.size(); ++position)
        line += QLatin1Char(' ') + generalText(source.concentration(position, active.at(position).index), 15);
    return line + QStringLiteral("\r\n");
}

// The stored settings, in written order.
const SettingTable<Mt3dSSMPackage>& ssmSettings()
{
    using Setting = SettingTable<Mt3dSSMPackage>::Setting;
    // One table serves both writeDetails and readDetails, so a setting added here is handled in
    // both directions. The two reuse lists are written only when they hold something.
    static const SettingTable<Mt3dSSMPackage> table{
        {"EVT", &Mt3dSSMPackage::EVT},
        {"ConstantHead", &Mt3dSSMPackage::ConstantHead},
        {"RCH", &Mt3dSSMPackage::RCH},
        {"LAK", &Mt3dSSMPackage::LAK},
        {"GWET", &Mt3dSSMPackage::GWET},
        {"UZRCH", &Mt3dSSMPackage::UZRCH},
        {"SPECIFIED_CONC", &Mt3dSSMPackage::SPECIFIED_CONC},
        {"MassLoading", &Mt3dSSMPackage::MassLoading},
        Setting("ReusedSourcePeriods", &Mt3dSSMPackage::reusedSourcePeriods).writtenWhen([](const Mt3dSSMPackage& p) {
            return !p.reusedSourcePeriods.isEmpty();
        }),
        Setting("ReusedFirstPeriodRecords", &Mt3dSSMPackage::reusedFirstPeriodRecords)
            .writtenWhen([](const Mt3dSSMPackage& p) { return !p.reusedFirstPeriodRecords.isEmpty(); }),
        Setting("SaveGroupConcentrations", &Mt3dSSMPackage::saveGroupConcentrations, false).omittedAtFallback(),
    };
    return table;
}

}  // namespace

Mt3dSSMPackage::Mt3dSSMPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DSSM,
                  QStringLiteral("MT3D Sink/Source Mixing Package (SSM)"),
                  QStringLiteral("MT3D Sink/Source Mixing Package"))
{
    Active = false;
}

// An empty string means no entry in the name file. An active package is listed when a flow period
// is transient, when an option is set, or when the flow model itself calls for mixing; one of the
// three is enough.
QString Mt3dSSMPackage::GetNameFileEntry()
{
    const ModelGrid* modelGrid = &grid();
    if (!Active)
        return QString();
    const bool transient = modelGrid->discretization && modelGrid->discretization->hasTransientPeriod();
    const bool option = EVT || ConstantHead || RCH || LAK || GWET || UZRCH || SPECIFIED_CONC || MassLoading;
    // The flow model is asked last because that test may read the boundary array of every layer,
    // and the two cheap flags often settle the matter first.
    if (!transient && !option && !flowModelNeedsMixing(packageSet(), *modelGrid, engineFiles()))
        return QString();
    // The unit on this DATA line must be the one that writeRecords puts beside MXSS in the header;
    // both use kGroupConcentrationUnit for that reason.
    if (saveGroupConcentrations)
        return nameFileLine() + ModflowFileModel::NameFileLine(QStringLiteral("DATA"), kGroupConcentrationUnit,
                                                               groupConcentrationFileName());
    return nameFileLine();
}

void Mt3dSSMPackage::writeDetails(QXmlStreamWriter& writer) const
{
    ssmSettings().write(writer, *this);
}

void Mt3dSSMPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    ssmSettings().read(attributes, *this);
}

// Covers just the source types whose concentrations have an array of their own here; any other
// ITYPE gets an empty string, which callers must expect.
QString Mt3dSSMPackage::GetDataTypeKey(int itype)
{
    switch (itype) {
    case -1: return modelDataTypeName(XEnum::MDT_MT3DSSM_SPECIFIED_CONC);
    case 1: return modelDataTypeName(XEnum::MDT_MT3DSSM_CONSTANT_HEAD);
    case 15: return modelDataTypeName(XEnum::MDT_MT3DSSM_MassLoading);
    case 26: return modelDataTypeName(XEnum::MDT_MT3DSSM_LAK);
    default: return QString();
    }
}

// ---- Input file ----

int Mt3dSSMPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // This check also guards the steps below: writeRecords and GetMXSS use transport without
    // testing it again.
    if (!rebuildWanted() || !transport)
        return -1;
    GetBasicSettingsXML();
    return buildInputFileUntilCancelled(log, folder, [&](QTextStream& out) { return writeRecords(out, log); });
}

// Returns false as soon as a stop is reported, leaving the text in out incomplete. The order of
// the records is fixed by the file format, so MXSS has to be known before the first period is
// written.
bool Mt3dSSMPackage::writeRecords(QTextStream& out, QTextStream* log)
{
    const QList<species> active = transport->getActiveSpecies();
    const int nper = transport->transportPeriodCount();
    setProgressStep(ProgressStep::BuildInputFile);
    emit modelNotices().inputFileWriteStarting(this);
    out << "FWEL, FDRN, FRCH, FEVT, FRIV, FGHB is obsolete and no longer used\r\n";
    setProgressStep(ProgressStep::BuildInputFile, ProgressStep::SinkSourceCount);
    emit modelNotices().inputFileWriteStarting(this);
    // A negative result is the stop signal, not a count; zero is a valid limit.
    const int mxss = GetMXSS(log);
    if (mxss < 0)
        return false;
    out << integerField(mxss) << integerField(saveGroupConcentrations ? kGroupConcentrationUnit : 0) << "\r\n";
    QString before;  // the point sources of the period before, as written
    for (int period = 0; period < nper; ++period) {
        setProgressStep(ProgressStep::BuildInputFile, ProgressStep::StressPeriod, period + 1, nper);
        if (StartWriteInputFile(log))
            return false;
        writeArealBlocks(out, period, active);
        const QList<ss> sources = GetPointSources(period);
        QString lines;
        for (const ss& source : sources)
            lines += sourceLine(source, active);
        // The engine reuses the sources of the period before where NSS is negative.
        if (period > 0 && reusedSourcePeriods.contains(period) && lines == before) {
            out << integerField(-1) << "\r\n";
            continue;
        }
        // A period without sources gets a count of 0 and no lines, which clears the earlier list
        // in the engine, unlike -1, which keeps it.
        out << integerField(sources.size()) << "\r\n" << lines;
        before = lines;
    }
    return true;
}

// Whether a block appears depends on the flow package being active, not on the mixing option: the
// engine expects the record whenever that flow is present. The option only selects stored arrays
// or zeros. The blocks must stay in this order.
void Mt3dSSMPackage::writeArealBlocks(QTextStream& out, int period, const QList<species>& active)
{
    if (packageActive(packageSet().typedPackage(PackageKind::RCH)))
        writeArealBlock(out, period, active, RCH, XEnum::MDT_MT3DSSM_RCH, 3, QStringLiteral("INCRCH"));
    if (packageActive(packageSet().typedPackage(PackageKind::EVT))
        || packageActive(packageSet().typedPackage(PackageKind::ETS)))
        writeArealBlock(out, period, active, EVT, XEnum::MDT_MT3DSSM_EVT, 5, QStringLiteral("INCEVT"));
    // Both unsaturated zone blocks are left out together when the link file carries those flows
    // separately.
    if (packageActive(packageSet().typedPackage(PackageKind::UZF)) && !linkCarriesUnsaturatedZoneFlows()) {
        writeArealBlock(out, period, active, UZRCH, XEnum::MDT_MT3DSSM_CUZRCH, 7, QStringLiteral("INCUZF"));
        writeArealBlock(out, period, active, GWET, XEnum::MDT_MT3DSSM_CGWET, 9, QStringLiteral("INCGWET"));
    }
}

// True when the link options name UZF outright. Where they stand for all packages instead, UZF
// must also be present with a written IUZFOPT other than 0.
bool Mt3dSSMPackage::linkCarriesUnsaturatedZoneFlows() const
{
    const TransportLinkOptions link = modelServices().transportLinkOptions();
    if (link.packageFlows.contains(QStringLiteral("UZF")))
        return true;
    const auto* uzf = packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    return link.namesAll() && uzf && uzf->writtenIUZFOPT() != 0;
}

// The INC record and, when it is 1, the array record of every active species. A cleared option
// writes one constant 0 per species in the first period and reuses it afterwards.
void Mt3dSSMPackage::writeArealBlock(QTextStream& out, int period, const QList<species>& active, bool option,
                                     int dataType, int record, const QString& incName)
{
    // Keyed by the number of the INC record; the array itself is the next record, so key 3 names
    // the array of record 4.
    static const QMap<int, QString> arrayNames = {{3, QStringLiteral("CRCH")}, {5, QStringLiteral("CEVT")},
                                                  {7, QStringLiteral("CUZRCH")}, {9, QStringLiteral("CGWET")}};
    // Applies only to the first period of a set option: the record is listed as reused and the
    // period has no data in use. Data for that period wins over the reuse list.
    const bool reusesWhatTheEngineStartsFrom = period == 0 && option && reusedFirstPeriodRecords.contains(record) &&
                                                !arrayHasPeriodData(dataType, period);
    // With the option set and data in periods 0 and 3 of five, the flags are 1, -1, -1, 1, -1.
    // With it cleared they are 1, -1, -1, -1, -1. With it set and no data at all, period 0 still
    // gets 1 unless its record is listed for reuse, so the engine has arrays to start from.
    const bool withArrays =
        option ? (period == 0 && !reusesWhatTheEngineStartsFrom) || arrayHasPeriodData(dataType, period) : period == 0;
    out << QStringLiteral("%1 -- %2. %3. Stress Period %4\r\n")
               .arg(integerField(withArrays ? 1 : -1)).arg(record).arg(incName).arg(period + 1);
    if (!withArrays)
        return;
    // The comment text numbers species by their place among the active ones, while stored data is
    // looked up by the species' own index.
    for (int position = 0; position < active.size(); ++position) {
        const QString comment = QStringLiteral("-- %1. %2(NCOL, NROW) for Period %3, Species %4")
                                    .arg(record + 1).arg(arrayNames.value(record)).arg(period + 1).arg(position + 1);
        if (option)
            writeSpeciesArray(out, dataType, period, active.at(position).index, comment);
        else
            writePlaceholderArray(out, comment);
    }
}

// Data counts only if the period has an entry with both flags above zero; data that exists but is
// switched off is treated as absent. The object is kept in a local because the iterator points
// into its status.
bool Mt3dSSMPackage::arrayHasPeriodData(int dataType, int period) const
{
    const auto array = mixingArray(handedParts(), dataType);
    const auto note = array->periodDataStatus().constFind(period);
    return note != array->periodDataStatus().constEnd() && note->ExistenceFlag > 0 && note->UseFlag > 0;
}

void Mt3dSSMPackage::writeSpeciesArray(QTextStream& out, int dataType, int period, int speciesIndex,
                                       const QString& comment) const
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const QString name = modelDataTypeName(dataType);
    // The two array styles have different headers, so this choice must match the one in
    // writePlaceholderArray; otherwise a single file would mix both forms.
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, name, -1, period, speciesIndex, ncol, nrow, 0.0,
                                              false, comment);
    else
        Mt3dArrayRecords::writeArrayFromModelData(engineFiles(), out, name, -1, period, speciesIndex, ncol, nrow, 0.0, comment);
}

// A 1 by 1 array holding 0 is enough for a constant, so the grid size plays no part.
void Mt3dSSMPackage::writePlaceholderArray(QTextStream& out, const QString& comment) const
{
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealArray(engineFiles(), out, 1, 1, {0.0}, false, comment);
    else
        Mt3dArrayRecords::writeArray(engineFiles(), out, 1, 1, {0.0}, false, comment);
}

// ---- MXSS and the sources of a period ----

bool Mt3dSSMPackage::cancelled(QTextStream* log)
{
    setProgressStep(ProgressStep::BuildInputFile, ProgressStep::SinkSourceCount);
    return StartWriteInputFile(log);
}

// An array that is missing or does not fit the layer counts as no cells rather than as an error.
int Mt3dSSMPackage::negativeBoundaryCells(const QString& name, int layer) const
{
    const ModelGrid* modelGrid = &grid();
    const int n = modelGrid->GetNumberOfColumns() * modelGrid->GetNumberOfRows();
    QList<double> values;
    engineFiles().readStoredReals(name, layer, -1, -1, values);
    if (values.size() != n)
        return 0;
    return int(std::count_if(values.cbegin(), values.cend(), [](double v) { return v < 0.0; }));
}

// Adds up an estimate, enlarges it by a fifth, and never returns less than the longest list
// actually collected. Integer division cuts the margin: 25 gives 30, but 4 stays 4. The sum is
// held in a long long and capped before it becomes an int, so the multiplication by 12 can't
// overflow. Returns -1 when stopped.
int Mt3dSSMPackage::GetMXSS(QTextStream* log)
{
    const ModelGrid* modelGrid = &grid();
    setProgressStep(ProgressStep::BuildInputFile, ProgressStep::SinkSourceCount);
    long long count = 0;
    for (int layer = 0; layer < modelGrid->GetNumberOfLayers(); ++layer) {
        if (StartWriteInputFile(log))
            return -1;
        // Flow and transport boundaries are counted separately, so a cell negative in both adds 2.
        // That only makes the limit more generous.
        count += negativeBoundaryCells(QStringLiteral("MDT_IBOUND"), layer);
        count += negativeBoundaryCells(QStringLiteral("MDT_ICBOUND"), layer);
    }
    for (ZModflowPackage* package : packageSet().packages) {
        if (cancelled(log))
            return -1;
        PackageSinkSources* sources = package->sinkSources();
        // Lakes count three times over, and a negative package count is treated as 0 so it can't
        // lower the total.
        if (package->Active && sources)
            count += (package->m_Type == XEnum::MDT_LAK ? 3 : 1) * std::max(0, sources->GetSinkSourceCount());
    }
    const int nper = transport->transportPeriodCount();
    // Takes the largest period rather than the sum, since MXSS limits the sources of one period.
    // Concentrations are not loaded because only the number of cells matters.
    const auto largestArrayCount = [&](int type, int itype) {
        int largest = 0;
        for (int period = 0; period < nper; ++period)
            largest = std::max(largest, GetArraySources(period, type, itype, false).size());
        return largest;
    };
    if (SPECIFIED_CONC) {
        if (cancelled(log))
            return -1;
        count += largestArrayCount(XEnum::MDT_MT3DSSM_SPECIFIED_CONC, -1);
    }
    if (MassLoading) {
        if (cancelled(log))
            return -1;
        count += largestArrayCount(XEnum::MDT_MT3DSSM_MassLoading, 15);
    }
    // Runs through every period's sources in full, so the list lengths compared here are the ones
    // writeRecords will produce.
    const int largestWritten = largestPointSourceCount(log);
    if (largestWritten < 0)
        return -1;
    // A package may report sources that its count leaves out (an inactive package among them);
    // the engine stops on a period listing more sources than MXSS.
    return std::max(int(std::min<long long>(count * 12 / 10, std::numeric_limits<int>::max())), largestWritten);
}

int Mt3dSSMPackage::largestPointSourceCount(QTextStream* log)
{
    int largest = 0;
    const int nper = transport->transportPeriodCount();
    for (int period = 0; period < nper; ++period) {
        if (cancelled(log))
            return -1;
        largest = std::max(largest, GetPointSources(period).size());
    }
    return largest;
}

// The flow model's period of transport period `period`: its own, or the one steady period for a
// transport period past it (which the engine runs on that period's flows).
int Mt3dSSMPackage::flowPeriodOf(int period) const
{
    // With three flow periods, transport periods 0, 1 and 2 map to themselves and period 5 maps to
    // 2.
    return std::min(period, grid().GetNumberOfStressPeriods() - 1);
}

// The order in which sources are appended is the order of the lines in the file, and so also
// affects whether two periods compare equal in writeRecords.
QList<ss> Mt3dSSMPackage::GetPointSources(int period)
{
    QList<ss> sources;
    for (ZModflowPackage* package : packageSet().packages)
        if (PackageSinkSources* packageSources = package->sinkSources())
            sources += packageSources->GetSinkSourceCells(this, flowPeriodOf(period));
    // Must run before the array-based sources are added, so that it sees package sources only.
    // Those were fetched for the last flow period and need the concentrations of the later
    // transport period; the array sources below are already read with the transport period.
    if (transport && period != flowPeriodOf(period))
        transport->takeLaterPeriodConcentrations(period, sources);
    if (ConstantHead)
        sources += GetConstantHeadSources(period);
    if (SPECIFIED_CONC)
        sources += GetArraySources(period, XEnum::MDT_MT3DSSM_SPECIFIED_CONC, -1, true);
    if (MassLoading)
        sources += GetArraySources(period, XEnum::MDT_MT3DSSM_MassLoading, 15, true);
    return sources;
}

// Works in two passes: the first finds the cells that are nonzero for at least one active species,
// the second fills in their concentrations. Without withConc the second is skipped and conc stays
// empty, which is enough for counting.
QList<ss> Mt3dSSMPackage::GetArraySources(int period, int type, int itype, bool withConc)
{
    const ModelGrid* modelGrid = &grid();
    QList<ss> sources;
    if (!transport)
        return sources;
    const int ncol = modelGrid->GetNumberOfColumns();
    const int n = ncol * modelGrid->GetNumberOfRows();
    const int nlay = modelGrid->GetNumberOfLayers();
    const QString key = modelDataTypeName(type);
    // Arrays are read from the period whose data is in effect, which may differ from the one asked
    // for.
    const int effective = mixingArray(handedParts(), type)->GetEffectivePeriod(period);
    const QList<species> active = transport->getActiveSpecies();
    const auto layerValues = [&](int layer, const species& slot) {
        QList<double> values;
        engineFiles().readStoredReals(key, layer, effective, slot.index, values);
        return values.size() == n ? values : QList<double>();
    };
    // Shared by all species, so a cell with values for two of them becomes one source with two
    // concentrations instead of two sources.
    QSet<int> listed;
    for (const species& slot : active)
        for (int layer = 0; layer < nlay; ++layer) {
            const QList<double> values = layerValues(layer, slot);
            for (int k = 0; k < values.size(); ++k) {
                // Cells are numbered row by row within a layer, then layer by layer. With 10
                // columns and 5 rows, k = 23 in layer 2 is row 2, column 3 and index 123.
                const int index3D = k + layer * n;
                if (values.at(k) == 0.0 || listed.contains(index3D))
                    continue;
                listed.insert(index3D);
                ss source;
                source.Layer = layer;
                source.Row = k / ncol;
                source.Column = k % ncol;
                source.ITYPE = itype;
                source.cellindex2D = k;
                source.cellindex3D = index3D;
                sources.append(source);
            }
        }
    // Species form the outer loop so that each source gains exactly one value per species, in
    // active order. A missing array yields 0.0 instead of being skipped, since a gap would shift
    // the values of later species.
    if (withConc)
        for (const species& slot : active)
            for (int layer = 0; layer < nlay; ++layer) {
                const QList<double> values = layerValues(layer, slot);
                for (ss& source : sources)
                    if (source.Layer == layer)
                        source.conc.append(values.value(source.cellindex2D, 0.0));
            }
    return sources;
}

// The cells come from the flow boundary array alone, so the list of cells is the same for every
// period; only the concentrations vary. A cell with no stored concentration is still listed, with
// 0.0.
QList<ss> Mt3dSSMPackage::GetConstantHeadSources(int period)
{
    const ModelGrid* modelGrid = &grid();
    QList<ss> sources;
    if (!ConstantHead || !transport)
        return sources;
    const int ncol = modelGrid->GetNumberOfColumns();
    const int n = ncol * modelGrid->GetNumberOfRows();
    const int nlay = modelGrid->GetNumberOfLayers();
    for (int layer = 0; layer < nlay; ++layer) {
        QList<double> ibound;
        engineFiles().readStoredReals(QStringLiteral("MDT_IBOUND"), layer, -1, -1, ibound);
        if (ibound.size() != n)
            continue;
        for (int k = 0; k < n; ++k) {
            // Written as a negated comparison, so a value that is not a number is skipped along
            // with zero and positive ones.
            if (!(ibound.at(k) < 0.0))
                continue;
            ss source;
            source.Layer = layer;
            source.Row = k / ncol;
            source.Column = k % ncol;
            source.ITYPE = 1;
            source.cellindex2D = k;
            source.cellindex3D = k + layer * n;
            sources.append(source);
        }
    }
    const QString key = modelDataTypeName(XEnum::MDT_MT3DSSM_CONSTANT_HEAD);
    for (const species& slot : transport->getActiveSpecies())
        for (int layer = 0; layer < nlay; ++layer) {
            QList<double> values;
            engineFiles().readStoredReals(key, layer, period, slot.index, values);
            // An array of the wrong size is dropped whole, because its positions could not be
            // matched to cells; the lookup below then falls back to 0.0 and keeps conc at one
            // entry per species.
            if (values.size() != n)
                values.clear();
            for (ss& source : sources)
                if (source.Layer == layer)
                    source.conc.append(values.value(source.cellindex2D, 0.0));
        }
    return sources;
}
