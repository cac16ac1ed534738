// Import of an MT3D sink/source mixing file: the areal concentration arrays, the per-layer arrays
// of the source types kept in arrays, and the concentrations of the boundary packages' cells.
#include "core/transport/Mt3dSSMPackage.h"

#include "core/model/PackageSinkSources.h"
#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ConcentrationCells.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/PackageModelServices.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/TransportImportSteps.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using FlowKind = PackageKind;

// The source types whose concentrations belong to a boundary package's cells.
bool isBoundaryCellType(int itype)
{
    return !PackageKindTable::kindsWhere([itype](const PackageKindInfo& info) {
                return info.concentrationPerCell && info.sinkSourceType == itype;
            }).isEmpty();
}

// The point source types the engine names a flow term for (its TYPESS).
bool isEngineSourceType(int itype)
{
    static const int types[] = {-1, 1, 2, 3, 4, 5, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 50, 51};
    return std::find(std::begin(types), std::end(types), itype) != std::end(types);
}

int sourceTypeOf(FlowKind kind)
{
    return PackageKindTable::info(kind).sinkSourceType;
}

// The cells of one boundary package whose concentrations a period's point sources set.
struct SourceCells
{
    FlowKind kind;
    std::unique_ptr<ConcentrationCells> cells;
};

// The boundary cells of the period by source type, for the packages the model has of the kinds
// whose cells keep their concentrations. In the order of the kinds, an active MNW2 takes the
// type it shares with MNW1.
std::map<int, SourceCells> sourceCellsOf(const ModelPackageSet& packages, int period)
{
    using Info = PackageKindInfo;
    std::map<int, SourceCells> targets;
    for (FlowKind kind : PackageKindTable::kindsWhere([](const Info& info) { return info.concentrationPerCell; })) {
        ZModflowPackage* package = packages.typedPackage(kind);
        PackageSinkSources* sources = package ? package->sinkSources() : nullptr;
        if (std::unique_ptr<ConcentrationCells> cells = sources ? sources->concentrationCells(period) : nullptr)
            targets[sourceTypeOf(kind)] = {kind, std::move(cells)};
    }
    return targets;
}

// A fixed integer field as the engine's I10 read takes it: blank reads 0; "2.5", "1.0" or "1E2"
// stop the engine and are refused.
int fixedInteger(Mt3dRecordReader& in, const QString& line, int index, const QString& what)
{
    in.integer(line, index, what);
    return ModflowInputReader::fortranIntegerAt(in.stream(), line.mid(index * 10, 10), what);
}

// Record 12 as the engine reads it, '(3I10,F10.0,I10)' whatever the line's length (a blank or
// missing field reads 0), then, for more than one species, the NCOMP concentrations free from
// column 51 (values past them are not read).
struct SourceRecord
{
    int kss = 0, iss = 0, jss = 0, itype = 0;  // as the file gives them, from 1
    double css = 0.0;
    QList<double> conc;  // by active species
};

SourceRecord readSourceRecord(Mt3dRecordReader& in, const QString& line, int ncomp)
{
    SourceRecord record;
    record.kss = fixedInteger(in, line, 0, QStringLiteral("KSS"));
    record.iss = fixedInteger(in, line, 1, QStringLiteral("ISS"));
    record.jss = fixedInteger(in, line, 2, QStringLiteral("JSS"));
    // The engine reads NaN and infinity as given and computes on with them, to concentrations that
    // are no numbers; the model keeps finite values only.
    const QString cssText = line.mid(30, 10).trimmed();
    static const QRegularExpression notFinite(QStringLiteral("^[+-]?(nan|inf|infinity)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (notFinite.match(cssText).hasMatch())
        in.refuse(QStringLiteral("CSS is %1; the engine computes on with it, to concentrations that are no numbers, "
                                 "and the model keeps finite values only")
                      .arg(cssText));
    record.css = in.real(line, 3, QStringLiteral("CSS"));
    record.itype = fixedInteger(in, line, 4, QStringLiteral("ITYPE"));
    if (ncomp == 1) {
        record.conc = {record.css};
    } else if (ncomp > 1) {
        const QStringList parts = ModflowInputReader::freeFields(line.mid(50));
        if (parts.size() < ncomp)
            in.refuse(QStringLiteral("the line holds %1 of the %2 concentrations CSSMS(n), n=1, NCOMP")
                          .arg(parts.size()).arg(ncomp));
        for (int k = 0; k < ncomp; ++k)
            record.conc.append(in.freeReal(parts, k, QStringLiteral("CSSMS(%1)").arg(k + 1)));
    }
    return record;
}

// What the engine stops on in a point source, and the forms it takes that the model has no place
// for; `recharge` is whether the flow model has recharge.
void checkSource(const Mt3dRecordReader& in, const SourceRecord& source, int ncol, int nrow, int nlay, bool recharge)
{
    const int itype = source.itype;
    if (itype != -1 && itype != 15 && (itype < 1 || itype > 100))
        in.refuse(QStringLiteral("ITYPE is %1; the engine stops: \"INVALID CODE FOR POINT SINK/SOURCE TYPE IN THE SSM "
                                 "INPUT FILE\"")
                      .arg(itype));
    if (itype == -1 && source.kss == 0) {
        if (!recharge)
            in.refuse(QStringLiteral("KSS is 0 and the flow model has no recharge; the engine stops: \"RECHARGE BOUNDARY "
                                     "NEEDED IF K IS SET TO 0\""));
        in.refuse(QStringLiteral("KSS 0 (a constant concentration in the recharge layer) is not taken by the import"));
    }
    if (itype == 2 && source.css < 0.0) {
        const double node = -std::trunc(source.css);
        if (node < 1.0 || node > double(ncol) * nrow * nlay)
            in.refuse(QStringLiteral("CSS %1 of a recirculation well names no cell of the grid; the engine stops: "
                                     "\"INVALID CELL LOCATION FOR RECIRCULATION WELL CONCENTRATION\"")
                          .arg(source.css));
    }
    if (itype == 26 && source.kss == 0 && source.iss == 0)
        in.refuse(QStringLiteral("KSS and ISS 0 (the concentration of lake %1) are not taken by the import").arg(source.jss));
    if (source.kss < 1 || source.kss > nlay || source.iss < 1 || source.iss > nrow || source.jss < 1 || source.jss > ncol)
        in.refuse(QStringLiteral("KSS ISS JSS %1 %2 %3 is outside the grid of %4 layers, %5 rows and %6 columns")
                      .arg(source.kss).arg(source.iss).arg(source.jss).arg(nlay).arg(nrow).arg(ncol));
}

// The engine counts the point sinks and sources of a flow step as the period's point sources,
// then each cell of the link file's flow terms that none of them names, among which every
// constant-head cell of the flow model: fewer than MXSS stops it at the period's first step.
void requireRoomForTheFlowModelsCells(const QString& mxssLocation, int mxss, int nss, int constantHeadsNamed,
                                      int constantHeads, int period)
{
    const int unnamed = std::max(0, constantHeads - constantHeadsNamed);
    const qint64 least = qint64(nss) + unnamed;
    if (least <= mxss)
        return;
    throw ModflowReadError(mxssLocation +
                           QStringLiteral(": MXSS is %1, and the engine counts at least %2 point sinks and sources in "
                                          "stress period %3 (the file's %4 point sources and, of the flow model's %5 "
                                          "constant-head cells, the %6 none of them names); it stops: \"ERROR: MAXIMUM "
                                          "NUMBER OF SINKS/SOURCES ALLOWED [MXSS]\"")
                               .arg(mxss)
                               .arg(least)
                               .arg(period)
                               .arg(nss)
                               .arg(constantHeads)
                               .arg(unnamed));
}

// A checked record as the model keeps a source: from 0, with its cell indexes.
// A constant concentration of 0 in every species (ITYPE -1): the engine makes the cell a
// constant-concentration one at 0 from the period on. The mixing file's arrays mark such a cell by
// a concentration other than 0; one of the first period is the basic transport file's
// constant-concentration cell (ICBUND below 0) starting at 0, which the engine holds alike.
bool isConstantAtZero(const ss& source)
{
    return source.ITYPE == -1 && std::all_of(source.conc.begin(), source.conc.end(), [](double c) { return c == 0.0; });
}

// Makes the cells constant-concentration cells of the basic transport file starting at 0 in every
// species, as the engine makes them (an inactive cell stays inactive: it takes -|ICBUND|).
void makeConstantAtZero(ModflowFileModel& stored, const QList<ss>& sources, const QList<species>& active, int ncol, int nrow)
{
    const int n = ncol * nrow;
    QMap<int, QList<int>> cellsOfLayer;
    for (const ss& source : sources)
        cellsOfLayer[source.Layer].append(source.cellindex2D);
    for (auto layer = cellsOfLayer.cbegin(); layer != cellsOfLayer.cend(); ++layer) {
        QList<double> icbund;
        stored.readStoredReals(QStringLiteral("MDT_ICBOUND"), layer.key(), -1, -1, icbund);
        if (icbund.size() != n)
            stored.readStoredReals(QStringLiteral("MDT_IBOUND"), layer.key(), -1, -1, icbund);
        if (icbund.size() != n)
            icbund = QVector<double>(n, 1.0).toList();
        for (int cell : layer.value())
            icbund[cell] = -std::abs(icbund.at(cell));
        stored.writeStoredReals(QStringLiteral("MDT_ICBOUND"), layer.key(), -1, -1, icbund);
        for (const species& slot : active) {
            QList<double> start;
            stored.readStoredReals(QStringLiteral("MDT_MT3DSCONC"), layer.key(), -1, slot.index, start);
            if (start.size() != n)
                start = QVector<double>(n, 0.0).toList();
            for (int cell : layer.value())
                start[cell] = 0.0;
            stored.writeStoredReals(QStringLiteral("MDT_MT3DSCONC"), layer.key(), -1, slot.index, start);
        }
    }
}

// The cells of a flow package whose concentrations for the active species a later transport
// period's point sources made other than the flow model's period has (a value never set counting
// as 0), each named by its place and how many cells at that place come before it.
QList<ZMt3dData::LaterPeriodConcentrations> laterPeriodChanges(const QList<ConcentrationCells::Held>& flowPeriod,
                                                               const QList<ConcentrationCells::Held>& period,
                                                               const QList<species>& active, int itype, int transportPeriod,
                                                               int ncol, int nrow)
{
    const auto value = [](const QList<double>& conc, int slot) {
        const double v = conc.value(slot, 0.0);
        return v == ModflowCell::NoValue ? 0.0 : v;
    };
    QList<ZMt3dData::LaterPeriodConcentrations> changes;
    QMap<int, int> before;
    for (int i = 0; i < period.size() && i < flowPeriod.size(); ++i) {
        const int index = period.at(i).index3D;
        const int occurrence = before[index]++;
        const bool changed = std::any_of(active.cbegin(), active.cend(), [&](const species& slot) {
            return value(flowPeriod.at(i).conc, slot.index) != value(period.at(i).conc, slot.index);
        });
        if (!changed)
            continue;
        ZMt3dData::LaterPeriodConcentrations cell;
        cell.period = transportPeriod;
        cell.itype = itype;
        cell.layer = index / (ncol * nrow);
        cell.row = index % (ncol * nrow) / ncol;
        cell.column = index % ncol;
        cell.occurrence = occurrence;
        cell.conc = period.at(i).conc;
        changes.append(cell);
    }
    return changes;
}

ss sourceOf(const SourceRecord& record, int ncol, int nrow)
{
    ss source;
    source.Layer = record.kss - 1;
    source.Row = record.iss - 1;
    source.Column = record.jss - 1;
    source.ITYPE = record.itype;
    source.cellindex2D = source.Column + source.Row * ncol;
    source.cellindex3D = source.Column + (source.Row + source.Layer * nrow) * ncol;
    source.conc = record.conc;
    return source;
}

}  // namespace

bool Mt3dSSMPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra)
{
    if (!transport || !grid().discretization)
        return false;
    takeOptionsFromFlowNameFile(extra);
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}

// The areal records the file holds follow the flow model's packages: its name file's entries, or,
// without a name file, the packages in use.
void Mt3dSSMPackage::takeOptionsFromFlowNameFile(const QString& flowNameFile)
{
    if (!flowNameFile.isEmpty())
        modelServices().readNameFile(flowNameFile, nullptr);
    const auto present = [&](const char* type, FlowKind kind) {
        const ZModflowPackage* package = packageSet().typedPackage(kind);
        return engineFiles().GetInputFileByType(QLatin1String(type)) ||
               (flowNameFile.isEmpty() && package && package->Active);
    };
    RCH = present("rch", FlowKind::RCH);
    EVT = present("evt", FlowKind::EVT) || present("ets", FlowKind::ETS);
    UZRCH = GWET = present("uzf", FlowKind::UZF) && !linkCarriesUnsaturatedZoneFlows();
    LAK = present("lak", FlowKind::LAK);
    ConstantHead = SPECIFIED_CONC = MassLoading = false;
}

int Mt3dSSMPackage::constantHeadCells() const
{
    int count = 0;
    for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer)
        count += negativeBoundaryCells(QStringLiteral("MDT_IBOUND"), layer);
    return count;
}

bool Mt3dSSMPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    const int nper = transport->transportPeriodCount();
    const int n = ncol * nrow;
    const QList<species> active = transport->getActiveSpecies();
    const int ncomp = active.size();
    if (!TransportImportSteps::speciesFitSlots(*transport, active, log))
        return false;
    const bool uzfRecords = UZRCH;
    if (!uzfRecords && engineFiles().GetInputFileByType(QStringLiteral("uzf")) && linkCarriesUnsaturatedZoneFlows())
        logText(log, QStringLiteral("....The flow model's link file carries the unsaturated zone's flows (\"UZF FLOWS\"): "
                                    "the file holds no INCUZF and INCGWET records.\r\n"));

    Mt3dRecordReader records(in);
    logText(log, QStringLiteral("....Skip 1. FWEL, FDRN, FRCH, FEVT, FRIV, FGHB\r\n"));
    records.record(QStringLiteral("FWEL FDRN FRCH FEVT FRIV FGHB"));
    logText(log, QStringLiteral("....Read 2. MXSS, ISSGOUT\r\n"));
    const QString sizes = records.record(QStringLiteral("MXSS ISSGOUT"));
    const int mxss = fixedInteger(records, sizes, 0, QStringLiteral("MXSS"));
    // The engine reads (2I10) and, where ISSGOUT's field is no whole number, MXSS alone again.
    const QString issgoutField = ModflowInputReader::fixedFieldText(sizes.mid(10, 10));
    int issgout = 0;
    if (!ModflowInputReader::isWholeNumberText(issgoutField) || !ModflowInputReader::toInteger(issgoutField, issgout))
        issgout = 0;
    saveGroupConcentrations = issgout > 0;
    const QString mxssLocation = ModflowInputReader::locationAt(records.stream());
    const int constantHeads = constantHeadCells();
    // The engine allocates SS(8,MXSS), SSG(5,MXSS) and SSMC(NCOMP,MXSS) reals and KSSZERO(MXSS)
    // at once and sets them all.
    const QString room = ModflowInputReader::roomProblem(
        QStringLiteral("MXSS"), mxss, QStringLiteral("point sources"), (14 + qint64(ncomp)) * 4,
        QStringLiteral("SS's 8, SSG's 5 and SSMC's %1 values and KSSZERO's flag, 4 bytes each").arg(ncomp));
    if (!room.isEmpty())
        records.refuse(room);

    std::map<int, std::unique_ptr<ZMT3DMultiSpeciesData>> arrays;
    const auto addArray = [&](int type) {
        arrays[type] = std::make_unique<ZMT3DMultiSpeciesData>(handedParts(), nullptr, type, modelDataTypeName(type), QString(),
                                                               -1e30, 1e30, QString(), true);
    };
    if (RCH)
        addArray(XEnum::MDT_MT3DSSM_RCH);
    if (EVT)
        addArray(XEnum::MDT_MT3DSSM_EVT);
    if (uzfRecords) {
        addArray(XEnum::MDT_MT3DSSM_CUZRCH);
        addArray(XEnum::MDT_MT3DSSM_CGWET);
    }
    for (int type : {XEnum::MDT_MT3DSSM_CONSTANT_HEAD, XEnum::MDT_MT3DSSM_MassLoading, XEnum::MDT_MT3DSSM_SPECIFIED_CONC,
                     XEnum::MDT_MT3DSSM_LAK})
        addArray(type);
    const QMap<int, int> arrayTypeOfSource = {{-1, XEnum::MDT_MT3DSSM_SPECIFIED_CONC},
                                              {1, XEnum::MDT_MT3DSSM_CONSTANT_HEAD},
                                              {15, XEnum::MDT_MT3DSSM_MassLoading},
                                              {26, XEnum::MDT_MT3DSSM_LAK}};

    // One areal block: the INC record, then an array per species unless it is negative.
    const auto readAreal = [&](int period, int type, int record, const QString& incName, const QString& arrayName) {
        logText(log, QStringLiteral("....Read %1. %2 for Period %3\r\n").arg(record).arg(incName).arg(period + 1));
        const int inc = fixedInteger(records, records.record(incName), 0, incName);
        const int flag = inc < 0 ? 0 : 1;
        arrays.at(type)->SetPeriodStatus(period, flag, flag);
        // In the first period the engine keeps the concentrations it starts from (CEVT -1E-30).
        if (inc < 0 && period == 0)
            reusedFirstPeriodRecords.append(record);
        if (inc < 0)
            return;
        for (const species& slot : active) {
            const QString after = QStringLiteral("....Read %1. %2(NCOL,NROW) for Species %3, Period %4...[%5]\r\n")
                                      .arg(record + 1).arg(arrayName).arg(slot.index + 1).arg(period + 1)
                                      .arg(QStringLiteral("%1"));
            const QList<double> values =
                TransportImportSteps::readLoggedArray(engineFiles(), unit, in, ncol, nrow, arrayName, log, QString(), after);
            engineFiles().writeStoredReals(modelDataTypeName(type), -1, period, slot.index, values);
        }
    };

    // The point sources of a period, as the engine holds them once it has read the period's
    // list (or reuses the one before): the boundary cells they name take their values, and each
    // type kept in arrays its arrays, those of a type an earlier period gave and this one does
    // not all 0 (the engine drops the sources of the list before).
    QSet<int> arrayTypesGiven;
    // The reaches' concentrations are the stream transport file's boundaries where the name file
    // lists one: no mixing-file list clears them.
    const bool streamsOfTheStreamTransport = transport->findInputFile(QStringLiteral("sft")) != nullptr;
    QSet<int> constantAtZero;  // cells of the first period's constant concentrations of 0
    const auto storeSources = [&](int i, const QList<SourceRecord>& records, const QString& listLocation) {
        const int P = i + 1;
        std::map<int, SourceCells> cells = sourceCellsOf(packageSet(), flowPeriodOf(i));
        const bool pastTheFlowModel = i != flowPeriodOf(i);
        std::map<int, QList<ConcentrationCells::Held>> flowPeriodHeld;
        if (pastTheFlowModel)
            for (const auto& target : cells)
                flowPeriodHeld[target.first] = target.second.cells->held();
        QList<ss> arraySources;
        QList<ss> newlyConstantAtZero;
        int constantHeadsNamed = 0;  // point sources of the constant-head type, which match such cells
        for (const SourceRecord& record : records) {
            const ss source = sourceOf(record, ncol, nrow);
            constantHeadsNamed += source.ITYPE == 1 ? 1 : 0;
            if (isConstantAtZero(source)) {
                if (i == 0 && !constantAtZero.contains(source.cellindex3D)) {
                    constantAtZero.insert(source.cellindex3D);
                    newlyConstantAtZero.append(source);
                } else if (!constantAtZero.contains(source.cellindex3D)) {
                    throw ModflowReadError(
                        listLocation +
                        QStringLiteral(": the point source of KSS ISS JSS %1 %2 %3 in stress period %4 makes the cell a "
                                       "constant-concentration one at 0 (ITYPE -1) from that period on; the model keeps "
                                       "such a cell at 0 from the start only")
                            .arg(record.kss).arg(record.iss).arg(record.jss).arg(P));
                }
                continue;  // the cell is constant at 0 already: the engine sets it to 0 again
            }
            if (isBoundaryCellType(source.ITYPE)) {
                const auto target = cells.find(source.ITYPE);
                if (target != cells.end())
                    target->second.cells->serve(source.cellindex3D, source.conc, active);
            } else {
                arraySources.append(source);
            }
        }
        for (auto& target : cells) {
            ConcentrationCells& served = *target.second.cells;
            if (!(target.second.kind == FlowKind::SFR2 && streamsOfTheStreamTransport))
                served.zeroUnserved(active);
            // The flow model's cells keep their one period's concentrations; the transport model
            // keeps the period's own where they differ.
            if (pastTheFlowModel) {
                transport->laterPeriodConcentrations +=
                    laterPeriodChanges(flowPeriodHeld.at(target.first), served.held(), active, target.first, i, ncol, nrow);
                continue;
            }
            if (i > 0 && served.sameInEveryPeriod() && served.valuesChanged())
                throw ModflowReadError(
                    listLocation +
                    QStringLiteral(": the point sources of stress period %1 give the %2 cells other concentrations than "
                                   "those of the period before (a cell the list leaves out has 0); the engine takes "
                                   "each period's, and the model keeps one concentration per %2 cell for every period")
                        .arg(P)
                        .arg(PackageKindTable::info(target.second.kind).fileType));
            served.storeWhenChanged();
        }
        requireRoomForTheFlowModelsCells(mxssLocation, mxss, int(records.size()), constantHeadsNamed, constantHeads, P);
        if (!newlyConstantAtZero.isEmpty()) {
            makeConstantAtZero(engineFiles(), newlyConstantAtZero, active, ncol, nrow);
            logText(log, ModflowInputReader::warningLine(
                             QStringLiteral("%1: %2 of a constant concentration of 0 (ITYPE -1) %3 kept as the basic "
                                            "transport file's constant-concentration %4 (ICBUND -1) starting at 0, which "
                                            "the engine holds alike")
                                 .arg(listLocation,
                                      newlyConstantAtZero.size() == 1
                                          ? QStringLiteral("1 point source")
                                          : QStringLiteral("%1 point sources").arg(newlyConstantAtZero.size()),
                                      newlyConstantAtZero.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                                      newlyConstantAtZero.size() == 1 ? QStringLiteral("cell") : QStringLiteral("cells"))));
        }

        QList<int> arrayTypes;
        for (const ss& source : qAsConst(arraySources))
            if (!arrayTypes.contains(source.ITYPE))
                arrayTypes.append(source.ITYPE);
        for (int itype : qAsConst(arrayTypes)) {
            if (GetDataTypeKey(itype).isEmpty())
                logText(log, QStringLiteral("    Skipped invalid data type %1 for Period %2\r\n").arg(itype).arg(P));
            else
                (itype == -1 ? SPECIFIED_CONC : itype == 1 ? ConstantHead : itype == 15 ? MassLoading : LAK) = true;
        }
        for (int itype : arrayTypesGiven)
            if (!arrayTypes.contains(itype))
                arrayTypes.append(itype);
        for (int itype : qAsConst(arrayTypes)) {
            const QString key = GetDataTypeKey(itype);
            if (key.isEmpty())
                continue;
            arrayTypesGiven.insert(itype);
            arrays.at(arrayTypeOfSource.value(itype))->SetPeriodStatus(i, 1, 1);
            for (int s = 0; s < ncomp; ++s)
                for (int layer = 0; layer < nlay; ++layer) {
                    QList<double> values = QVector<double>(n, 0.0).toList();
                    for (const ss& source : qAsConst(arraySources))
                        if (source.ITYPE == itype && source.Layer == layer)
                            values[source.cellindex2D] = source.conc.value(s, 0.0);
                    logText(log, QStringLiteral("....Save data for Data Type %1, Species %2, Period %3, Layer %4...[OK]\r\n")
                                     .arg(itype).arg(active.at(s).index + 1).arg(P).arg(layer + 1));
                    engineFiles().writeStoredReals(key, layer, i, active.at(s).index, values);
                }
        }
    };

    reusedSourcePeriods.clear();
    reusedFirstPeriodRecords.clear();
    transport->laterPeriodConcentrations.clear();
    QList<SourceRecord> inForce;  // the point sources of the last period that gave its list
    for (int i = 0; i < nper; ++i) {
        const int P = i + 1;
        UserInteraction::current().statusNote(QStringLiteral("Importing the SSM Package. Period %1/%2 ").arg(P).arg(nper));
        if (RCH)
            readAreal(i, XEnum::MDT_MT3DSSM_RCH, 3, QStringLiteral("INCRCH"), QStringLiteral("CRCH"));
        if (EVT)
            readAreal(i, XEnum::MDT_MT3DSSM_EVT, 5, QStringLiteral("INCEVT"), QStringLiteral("CEVT"));
        if (uzfRecords) {
            readAreal(i, XEnum::MDT_MT3DSSM_CUZRCH, 7, QStringLiteral("INCUZF"), QStringLiteral("CUZRCH"));
            readAreal(i, XEnum::MDT_MT3DSSM_CGWET, 9, QStringLiteral("INCGWET"), QStringLiteral("CGWET"));
        }
        logText(log, QStringLiteral("....Read 11. NSS for Period %1\r\n").arg(P));
        const QString nssLine = records.record(QStringLiteral("NSS of stress period %1").arg(P));
        logText(log, nssLine + QStringLiteral("\r\n"));
        const int nss = fixedInteger(records, nssLine, 0, QStringLiteral("NSS"));
        const QString nssLocation = ModflowInputReader::locationAt(records.stream());
        // A point source is a line of its own: more than the file has bytes for is refused at once.
        if (nss > 0)
            records.requireCount(nss, QStringLiteral("NSS"));
        if (nss > mxss)
            records.refuse(QStringLiteral("NSS is %1, more than MXSS (%2); the engine stops: \"MAXIMUM NUMBER OF POINT "
                                          "SINKS/SOURCES EXCEEDED\"")
                               .arg(nss).arg(mxss));
        // A negative NSS reuses the point sources of the period before: in the first there are none,
        // and the engine reads their number from memory it never set.
        if (nss < 0 && i == 0)
            records.refuse(QStringLiteral("NSS is %1 in stress period 1; the engine reuses the point sources of the "
                                          "period before, and there is none: it reads their number from memory it "
                                          "never set")
                               .arg(nss));
        if (nss < 0) {
            logText(log, QStringLiteral("....The point sources of the period before are reused in Period %1\r\n").arg(P));
            reusedSourcePeriods.append(i);
            storeSources(i, inForce, nssLocation);
            continue;
        }
        if (nss > 0)
            logText(log, QStringLiteral("....Read 12. KSS, ISS, JSS, CSS, ITYPE, (CSSMS(n), n=1, NCOMP) for Period %1\r\n").arg(P));
        inForce.clear();
        for (int line = 0; line < nss; ++line) {
            const QString text = records.record(QStringLiteral("point source %1 of the %2 of stress period %3")
                                                    .arg(line + 1).arg(nss).arg(P));
            const SourceRecord record = readSourceRecord(records, text, ncomp);
            checkSource(records, record, ncol, nrow, nlay, RCH);
            // The engine takes any code of 1 to 100; one it names no flow term for it holds as a
            // point source that no flow matches, which the model cannot keep.
            if (!isEngineSourceType(record.itype))
                records.refuse(QStringLiteral("ITYPE is %1, a type of sink or source the engine names no flow of: it "
                                              "keeps a point source that no flow matches, which the model cannot hold")
                                   .arg(record.itype));
            inForce.append(record);
        }
        storeSources(i, inForce, nssLocation);
    }
    for (auto& array : arrays)
        array.second->SetBasicSettingsXML();
    return true;
}
