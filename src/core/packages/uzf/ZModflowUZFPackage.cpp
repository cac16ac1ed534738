/*
 * Describes the unsaturated-zone arrays and settings to the areal base class, which reaches the
 * arrays by value index. The constructor declares the arrays in value order and storedArray gives
 * the member behind each index, so the two must agree. Settings pass to and from XML through one
 * table, while the editor exchanges some of them as a list of numbers read by position. The
 * surface conductivity and the gages are not among the declared arrays, so grid refinement handles
 * them here before it calls the base. The remaining methods adjust what the base offers: value
 * ranges, import formats and the rows shown for a cell.
 */
#include "core/packages/uzf/ZModflowUZFPackage.h"


#include "core/exchange/ArrayExchangeFormats.h"
#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// A switch of the editor's list: on unless the value is 0 (not-a-number counts as on).
bool uzfSwitch(double value)
{
    return value != 0.0;
}

}  // namespace

ZModflowUZFPackage::ZModflowUZFPackage(const PackageParts& parts, ZItemLink* item) : ZModflowArealPackage(parts, item)
{
    setKindIdentity(PackageKind::UZF);
    importLogStyle = ImportLogStyle::PlainUse;
    appliesShapeOperations = true;
    setAllColors(QColor::fromRgba(0xff0000ff));
    m_fOpacity = 60;
    // Arrays built by this helper are flagged as kept once for the whole run; those from perPeriod
    // leave that flag at its default.
    const auto wholeRun = [](XEnum::ModelDataType type, const char* field, ArealArray::Kind kind, bool interpolated) {
        ArealArray array{modelDataTypeName(type), field, kind, 0.0, interpolated};
        array.wholeRun = true;
        return array;
    };
    const auto perPeriod = [](XEnum::ModelDataType type, const char* field, ArealArray::Kind kind, bool interpolated) {
        return ArealArray{modelDataTypeName(type), field, kind, 0.0, interpolated};
    };
    ArealArray boundary = wholeRun(XEnum::MDT_UZF_BND, "IUZFBND", ArealArray::LayerIndicator, false);
    // IUZFBND names the top of the unsaturated zone: a refined layer keeps its top.
    boundary.layerRefinement = ArealArray::ToTop;
    boundary.layerRange = ArealArray::LayerMagnitude;
    // The position in this list is the array's index everywhere else: it has to follow the
    // Variable enumerators, which storedArray and CellInfoRows use. IRUNBND therefore stands last,
    // at 11, although it is a whole-run array like the first six.
    declareArrays({
        boundary,
        wholeRun(XEnum::MDT_UZF_VKS, "VKS", ArealArray::Real, true),
        wholeRun(XEnum::MDT_UZF_EPS, "EPS", ArealArray::Real, true),
        wholeRun(XEnum::MDT_UZF_THTS, "THTS", ArealArray::Real, true),
        wholeRun(XEnum::MDT_UZF_THTR, "THTR", ArealArray::Real, true),
        wholeRun(XEnum::MDT_UZF_THTI, "THTI", ArealArray::Real, true),
        perPeriod(XEnum::MDT_UZF_FINF, "FINF", ArealArray::Real, true),
        perPeriod(XEnum::MDT_UZF_PET, "PET", ArealArray::Real, true),
        // The engine takes an extinction depth below 0 as 0, and says so in its listing.
        perPeriod(XEnum::MDT_UZF_EXTDP, "EXTDP", ArealArray::Real, true)
            .namedOutside(0.0, std::numeric_limits<double>::max(),
                          QStringLiteral("the engine reads it, and takes a depth below 0 as 0")),
        perPeriod(XEnum::MDT_UZF_EXTWC, "EXTWC", ArealArray::Real, true),
        perPeriod(XEnum::MDT_UZF_PN_FINF, "PN", ArealArray::ParameterNumber, false),
        wholeRun(XEnum::MDT_UZF_IRUNBND, "IRUNBND", ArealArray::WholeNumber, false),
    });
    // The data tools' period interpolation leaves IRUNBND alone.
    removeDataArray(modelDataTypeName(XEnum::MDT_UZF_IRUNBND));
    joinModel();
}

// Returns the live member, so a write through the pointer changes the package itself. An index
// outside the declared arrays gives null, which a caller has to check.
QList<double>* ZModflowUZFPackage::storedArray(int index)
{
    switch (index) {
    case BoundaryVariable: return &IUZFBND;
    case VksVariable: return &VKS;
    case EpsVariable: return &EPS;
    case ThtsVariable: return &THTS;
    case ThtrVariable: return &THTR;
    case ThtiVariable: return &THTI;
    case InfiltrationVariable: return &FINF;
    case PetVariable: return &PET;
    case ExtinctionDepthVariable: return &EXTDP;
    case ExtinctionWaterContentVariable: return &EXTWC;
    case ParameterVariable: return &PN;
    case RunoffVariable: return &IRUNBND;
    default: return nullptr;
    }
}

namespace {

// Four whole numbers a gage: IUZROW, IUZCOL, IFTUNIT, IUZOPT.
QString gagesText(const QList<ZModflowUZFPackage::Gage>& gages)
{
    QList<int> values;
    for (const ZModflowUZFPackage::Gage& gage : gages)
        values << gage.IUZROW << gage.IUZCOL << gage.IFTUNIT << gage.IUZOPT;
    return toBase64Value(values);
}

// Replaces the gages held rather than adding to them. The loop takes complete groups of four only:
// nine stored numbers give two gages, and the ninth is dropped.
void readGages(const QXmlStreamAttributes& attributes, const char* key, QList<ZModflowUZFPackage::Gage>& gages)
{
    QList<int> values;
    RecordXml::read(attributes, key, values);
    gages.clear();
    for (int i = 0; i + 3 < values.size(); i += 4)
        gages.append({values.at(i), values.at(i + 1), values.at(i + 2), values.at(i + 3)});
}

// The stored settings, in written order.
const SettingTable<ZModflowUZFPackage>& uzfSettings()
{
    using P = ZModflowUZFPackage;
    // Reading and writing share this table, so a setting added here is both loaded and saved, and
    // renaming a key would lose the value in models already stored. The gages need their own pair
    // of conversion functions because they are a list of records, not a plain value.
    static const SettingTable<P> table{
        {"IUZFOPT", &P::IUZFOPT},
        {"IRUNFLG", &P::IRUNFLG},
        {"NUZTOP", &P::NUZTOP},
        {"NTRAIL2", &P::NTRAIL2},
        {"NSETS2", &P::NSETS2},
        {"NOSURFLEAK", &P::NOSURFLEAK},
        {"SPECIFYTHTI", &P::SPECIFYTHTI},
        {"SPECIFYTHTR", &P::SPECIFYTHTR},
        {"IETFLG", &P::IETFLG},
        {"SURFDEP", &P::SURFDEP},
        {"FileIUZFOPT", &P::fileIUZFOPT},
        {"FileIUZFCB1", &P::fileIUZFCB1},
        {"FileIUZFCB2", &P::fileIUZFCB2},
        {"SPECIFYSURFK", &P::SPECIFYSURFK},
        {"REJECTSURFK", &P::REJECTSURFK},
        {"SEEPSURFK", &P::SEEPSURFK},
        {"ETSQUARE", &P::ETSQUARE},
        {"SMOOTHFACT", &P::SMOOTHFACT},
        {"NETFLUX", &P::NETFLUX},
        {"UNITRECH", &P::UNITRECH},
        {"UNITDIS", &P::UNITDIS},
        {"SAVEFINF", &P::SAVEFINF},
        {"UZGAGES", &P::gages, gagesText, readGages},
    };
    return table;
}

}  // namespace

void ZModflowUZFPackage::readSettings(const QXmlStreamAttributes& a)
{
    uzfSettings().read(a, *this);
}

void ZModflowUZFPackage::writeSettings(QXmlStreamWriter& writer) const
{
    uzfSettings().write(writer, *this);
}

// ---- The settings beside the editor's values ----

bool ZModflowUZFPackage::FileSettings::operator==(const FileSettings& o) const
{
    // Decides whether setFileSettings does anything: a field left out here could be edited without
    // the change ever being taken. SMOOTHFACT is compared exactly, so the smallest difference
    // counts as a change.
    return IUZFCB1 == o.IUZFCB1 && IUZFCB2 == o.IUZFCB2 && SPECIFYSURFK == o.SPECIFYSURFK &&
           REJECTSURFK == o.REJECTSURFK && SEEPSURFK == o.SEEPSURFK && ETSQUARE == o.ETSQUARE &&
           SMOOTHFACT == o.SMOOTHFACT && NETFLUX == o.NETFLUX && UNITRECH == o.UNITRECH && UNITDIS == o.UNITDIS &&
           SAVEFINF == o.SAVEFINF && gages == o.gages;
}

ZModflowUZFPackage::FileSettings ZModflowUZFPackage::fileSettings() const
{
    // Filled by position, so the order must be that of the FileSettings members. Two neighbouring
    // switches exchanged here would still compile.
    return {fileIUZFCB1, fileIUZFCB2, SPECIFYSURFK, REJECTSURFK, SEEPSURFK, ETSQUARE, SMOOTHFACT,
            NETFLUX,     UNITRECH,    UNITDIS,      SAVEFINF,    gages};
}

// Equal settings return early, so accepting an unchanged dialog does not mark the package
// modified. fileIUZFOPT is not part of FileSettings and keeps its value here.
void ZModflowUZFPackage::setFileSettings(const FileSettings& s)
{
    if (s == fileSettings())
        return;
    fileIUZFCB1 = s.IUZFCB1;
    fileIUZFCB2 = s.IUZFCB2;
    SPECIFYSURFK = s.SPECIFYSURFK;
    REJECTSURFK = s.REJECTSURFK;
    SEEPSURFK = s.SEEPSURFK;
    ETSQUARE = s.ETSQUARE;
    SMOOTHFACT = s.SMOOTHFACT;
    NETFLUX = s.NETFLUX;
    UNITRECH = s.UNITRECH;
    UNITDIS = s.UNITDIS;
    SAVEFINF = s.SAVEFINF;
    gages = s.gages;
    setModifiedFlags();
}

// Asks only whether the row exists; its length is not checked here, as refineSurfaceConductivity
// does before using the values.
bool ZModflowUZFPackage::keepsSurfaceConductivity() const
{
    return ModelDataStore::modelDataExists(modelId(), QStringLiteral("ModelData"), surfaceConductivityKey());
}

// ---- Grid refinement ----

void ZModflowUZFPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    // SURFK and the gages go with the arrays of the whole run.
    if (period < 0) {
        // Both calls compare the counts with the grid's present rows and columns, so they rely on
        // the grid still having its old size. They run only in the whole-run pass, since repeating
        // them for each period on that same grid would move the gages again.
        refineSurfaceConductivity(columnCounts, rowCounts);
        refineGageCells(columnCounts, rowCounts);
    }
    ZModflowArealPackage::RefineGridPeriod(columnCounts, rowCounts, layerCounts, period, progress);
}

namespace {

// The new row (column) from 1 at the middle of old row (column) `old` from 1; as it was outside
// the counts.
int refinedPlace(int old, const QList<int>& counts)
{
    // Place 0, as a gage without a cell has, is returned unchanged, and so is a place beyond the
    // old grid.
    if (old < 1 || old > counts.size())
        return old;
    // The new places of all earlier rows (columns) come first. With counts 3, 1, 4, old place 3
    // starts at 1 + 3 + 1 = 5 and covers 5 to 8; the offset (4 - 1) / 2 = 1 gives 6, the lower of
    // the two middle places.
    const int first = 1 + std::accumulate(counts.cbegin(), counts.cbegin() + (old - 1), 0);
    return first + (std::max(1, counts.at(old - 1)) - 1) / 2;
}

}  // namespace

// A gage's cell becomes the refined cell at the middle of it.
void ZModflowUZFPackage::refineGageCells(const QList<int>& columnCounts, const QList<int>& rowCounts)
{
    // Gages are stored with the settings, not as an array, so the settings are read before the
    // cells move and written back afterwards.
    ReadSettings();
    if (gages.isEmpty())
        return;
    // Each direction is handled by itself: counts that do not match the grid leave that coordinate
    // of the gages as it was.
    const bool columns = columnCounts.size() == grid().GetNumberOfColumns();
    const bool rows = rowCounts.size() == grid().GetNumberOfRows();
    for (Gage& gage : gages) {
        if (columns)
            gage.IUZCOL = refinedPlace(gage.IUZCOL, columnCounts);
        if (rows)
            gage.IUZROW = refinedPlace(gage.IUZROW, rowCounts);
    }
    WriteSettings();
}

// SURFK goes with the arrays of the whole run: a refined cell takes its old cell's value.
void ZModflowUZFPackage::refineSurfaceConductivity(const QList<int>& columnCounts, const QList<int>& rowCounts)
{
    // A model without the array, or with one that does not hold one value per plan-view cell, is
    // left untouched. Otherwise the refined values overwrite the same row of the store.
    QList<double> values;
    if (!ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), surfaceConductivityKey(), -1,
                                                  -1, -1, values) ||
        values.size() != cellCount())
        return;
    const int ncol = grid().GetNumberOfColumns(), nrow = grid().GetNumberOfRows();
    // Tracks the row length of the values as they stand now. After columns with counts 2, 1, 2 are
    // repeated, a row is 5 values long instead of 3, and RepeatRows needs that new length to find
    // where each row begins.
    int columns = ncol;
    if (columnCounts.size() == ncol) {
        values = ZModflowAquiferProperty::RepeatColumns(values, columnCounts, nrow, 0.0);
        columns = std::accumulate(columnCounts.cbegin(), columnCounts.cend(), 0);
    }
    if (rowCounts.size() == nrow)
        values = ZModflowAquiferProperty::RepeatRows(values, rowCounts, columns, 0.0);
    ModelDataStore::writeDoubleList(modelId(), QStringLiteral("ModelData"), surfaceConductivityKey(), -1, -1, -1,
                                    values);
}

// ---- The editor ----

QList<double> ZModflowUZFPackage::editorOptions() const
{
    // The order is shared with editorOptionNames and setEditorOptions, which rely on position
    // alone: index 7 is IETFLG in all three. A change to one has to be made in the others.
    return {double(NUZTOP), SURFDEP,      double(NTRAIL2), double(NSETS2),  double(NOSURFLEAK),
            double(SPECIFYTHTI), double(SPECIFYTHTR), double(IETFLG), double(IUZFOPT), double(IRUNFLG)};
}

QStringList ZModflowUZFPackage::editorOptionNames() const
{
    return {QStringLiteral("NUZTOP"),      QStringLiteral("SURFDEP"),     QStringLiteral("NTRAIL2"),
            QStringLiteral("NSETS2"),      QStringLiteral("NOSURFLEAK"),  QStringLiteral("SPECIFYTHTI"),
            QStringLiteral("SPECIFYTHTR"), QStringLiteral("IETFLG"),      QStringLiteral("IUZFOPT"),
            QStringLiteral("IRUNFLG")};
}

void ZModflowUZFPackage::setEditorOptions(const QList<double>& options)
{
    // A list that is too short changes nothing, so the settings are never half taken; values after
    // the tenth are ignored.
    if (options.size() < 10)
        return;
    // The conversion to int drops any fraction, so 2.9 becomes 2.
    NUZTOP = int(options.at(0));
    SURFDEP = options.at(1);
    NTRAIL2 = int(options.at(2));
    NSETS2 = int(options.at(3));
    NOSURFLEAK = uzfSwitch(options.at(4));
    SPECIFYTHTI = uzfSwitch(options.at(5));
    SPECIFYTHTR = uzfSwitch(options.at(6));
    IETFLG = uzfSwitch(options.at(7));
    IUZFOPT = uzfSwitch(options.at(8));
    IRUNFLG = uzfSwitch(options.at(9));
}

QList<double> ZModflowUZFPackage::shownVertexValues(const QList<double>& values) const
{
    // The test below looks at the values passed in, not at the shown ones, where the unset marker
    // may already have been replaced.
    QList<double> shown = shownShapeValues(values);
    // A vertex never edited offers the top layer as its extent.
    if (!shown.isEmpty() && (values.isEmpty() || values.constFirst() == kNoValue))
        shown[0] = 1.0;
    return shown;
}

// ---- Data tools ----

QMap<QString, QList<double>> ZModflowUZFPackage::GetValueRangeMap() const
{
    QMap<QString, QList<double>> ranges = ZModflowArealPackage::GetValueRangeMap();
    const double nlay = grid().GetNumberOfLayers();
    // IUZFBND may not exceed the number of layers, while the lower bound is in effect open, so
    // negative values pass.
    ranges.insert(modelDataTypeName(XEnum::MDT_UZF_BND), ZModflowAquiferProperty::ValueRange(-1e30, nlay, true));
    ranges.insert(modelDataTypeName(XEnum::MDT_UZF_VKS), ZModflowAquiferProperty::ValueRange(0, 1e30, false));
    // Matches the constructor, which takes IRUNBND out of the data arrays as well.
    ranges.remove(modelDataTypeName(XEnum::MDT_UZF_IRUNBND));
    return ranges;
}

// The import takes the files the export writes (with their patterns) but no shapefile.
ZObjectData::FilterFormatList ZModflowUZFPackage::getImportFormats()
{
    // Starting from the export list keeps the two in step: a format added to the export is offered
    // for import too, unless it is a shapefile.
    FilterFormatList formats = getExportFormats();
    formats.erase(std::remove_if(formats.begin(), formats.end(),
                                 [](const ExchangeFormat& format) { return format.kind == ExchangeFormat::Shapefile; }),
                  formats.end());
    return formats;
}

// ---- Cell rows ----

QList<ZModflowUZFPackage::PropertyRow> ZModflowUZFPackage::CellInfoRows(int index3D)
{
    const QList<PropertyRow> all = ZModflowArealPackage::CellInfoRows(index3D);
    // The base gives one leading row and then one for each variable in value order, so variable v
    // is at 1 + v; THTS, variable 3, is row 4. With fewer than 13 rows those positions would run
    // past the end, and the list is returned as it came.
    if (all.size() < 1 + kVariableCount)
        return all;
    // A variable's row explains it on its label as on its value.
    const auto member = [&](int variable) {
        PropertyRow row = all.at(1 + variable);
        row.tipOverBoth = true;
        return row;
    };
    // Rows are picked by the present settings. With the default switches (IETFLG on, IUZFOPT and
    // IRUNFLG off) six remain: the leading row, IUZFBND, FINF, PET, EXTDP and PN.
    QList<PropertyRow> rows{all.constFirst()};
    rows << member(BoundaryVariable);
    if (IRUNFLG)
        rows << member(RunoffVariable);
    if (IUZFOPT) {
        rows << member(VksVariable);
        rows << member(EpsVariable);
        rows << member(ThtsVariable);
        // THTR and THTI depend on two switches: their own and IUZFOPT, without which neither is
        // shown.
        if (SPECIFYTHTR)
            rows << member(ThtrVariable);
        if (SPECIFYTHTI)
            rows << member(ThtiVariable);
    }
    rows << member(InfiltrationVariable);
    if (IETFLG) {
        rows << member(PetVariable);
        rows << member(ExtinctionDepthVariable);
        // EXTWC needs both evapotranspiration and unsaturated flow switched on.
        if (IUZFOPT)
            rows << member(ExtinctionWaterContentVariable);
    }
    // Taken straight from the base's list, so this row keeps the tip setting the base gave it.
    rows << all.at(1 + ParameterVariable);
    return rows;
}
