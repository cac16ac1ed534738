/*
 * Holds the settings and per-system arrays of the SUB package in memory and moves them between the
 * model store, the current cell and the editor. One table of array kinds drives everything: it
 * fixes the stored row names, the loop order and the position of each value in the flat cell-value
 * list. Settings must be read before arrays, because NNDB and NDB decide which rows are looked up.
 * An accepted edit passes through cellEditRequest and then applyCellEdit, which stores the
 * settings at once, while changed arrays stay in memory until SaveData writes them.
 */
#include "core/packages/sub/ZModflowSUBPackage.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/RecordXml.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/base/PackageFileSteps.h"

namespace {

// Array rows are both read and written under this table name, so changing it would leave arrays in
// existing projects unfound.
const QString kSubTable = QStringLiteral("ModelData");

}  // namespace

// Rows must stay in the order of the ArrayKind enum, because arrayKind() uses the enum value as an
// index: RNB is 4 and so takes the fifth row. The no-delay kinds come first, matching
// kNoDelayKindCount and kDelayKindCount.
const std::array<ZModflowSUBPackage::ArrayKindInfo, ZModflowSUBPackage::kArrayKindCount>& ZModflowSUBPackage::arrayKinds()
{
    // clang-format off
    static const std::array<ArrayKindInfo, kArrayKindCount> kinds = {{
        {HC, XEnum::MDT_SUB_HC, false, "HC",
         "-- 8. HC(NCOL,NROW) for no-delay interbed #%1", "......Read 8. HC(NCOL,NROW) of interbed %1"},
        {Sfe, XEnum::MDT_SUB_SFE, false, "Sfe",
         "-- 9. Sfe(NCOL,NROW) for no-delay interbed #%1", "......Read 9. Sfe(NCOL,NROW) of interbed %1"},
        {Sfv, XEnum::MDT_SUB_SFV, false, "Sfv",
         "-- 10. Sfv(NCOL,NROW) for no-delay interbed #%1", "......Read 10. Sfv(NCOL,NROW) of interbed %1"},
        {Com, XEnum::MDT_SUB_COM, false, "Com",
         "-- 11. Com(NCOL,NROW) for no-delay interbed #%1", "......Read 11. Com(NCOL,NROW) of interbed %1"},
        {RNB, XEnum::MDT_SUB_RNB, true, "RNB",
         "-- 4. RNB(NCOL,NROW) for delay interbed #%1", "......Read 7. RNB(NCOL,NROW) of interbed %1"},
        {Dstart, XEnum::MDT_SUB_DSTART, true, "Dstart",
         "-- 14. Dstart(NCOL,NROW) for delay interbed #%1", "......Read 14. Dstart(NCOL,NROW) of delay interbed %1"},
        {DHC, XEnum::MDT_SUB_DHC, true, "DHC",
         "-- 15. DHC(NCOL,NROW) for delay interbed #%1", "......Read 15. DHC(NCOL,NROW) of delay interbed %1"},
        {DCOM, XEnum::MDT_SUB_DCOM, true, "DCOM",
         "-- 16. DCOM(NCOL,NROW) for delay interbed #%1", "......Read 16. DCOM(NCOL,NROW) of delay interbed %1"},
        {DZ, XEnum::MDT_SUB_DZ, true, "DZ",
         "-- 18. DZ(NCOL,NROW) for delay interbed #%1", "......Read 18. DZ(NCOL,NROW) of delay interbed %1"},
        {NZ, XEnum::MDT_SUB_NZ, true, "NZ",
         "-- 19. NZ(NCOL,NROW) for delay interbed #%1", "......Read 19. NZ(NCOL,NROW) of delay interbed %1"},
    }};
    // clang-format on
    return kinds;
}

// Filters the table without reordering it, so the result keeps the order in which cell values are
// laid out: HC, Sfe, Sfv, Com for false, and RNB through NZ for true.
QList<ZModflowSUBPackage::ArrayKind> ZModflowSUBPackage::kindsOf(bool delay)
{
    QList<ArrayKind> kinds;
    for (const ArrayKindInfo& info : arrayKinds())
        if (info.delay == delay)
            kinds << info.kind;
    return kinds;
}

// The number in the name counts from 0, while the texts shown to the user count from 1.
// parseArrayName is the inverse, and the two must change together.
QString ZModflowSUBPackage::arrayName(ArrayKind kind, int system)
{
    return modelDataTypeName(arrayKind(kind).dataType) + QStringLiteral(".%1").arg(system);
}

// Splits at the dot, matches the first part against the table's data types and reads the second as
// the system: "MDT_SUB_DZ.2" gives DZ and 2. A name without a dot, of a foreign type, or with a
// negative or non-numeric system is refused. On false the outputs must not be used, since system
// may already have been overwritten.
bool ZModflowSUBPackage::parseArrayName(const QString& name, ArrayKind& kind, int& system)
{
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return false;
    const int type = XEnum::modelDataTypeFromKey(parts.at(0));
    for (const ArrayKindInfo& info : arrayKinds()) {
        if (info.dataType != type)
            continue;
        bool ok = false;
        system = parts.at(1).toInt(&ok);
        if (!ok || system < 0)
            return false;
        kind = info.kind;
        return true;
    }
    return false;
}

ZModflowSUBPackage::ZModflowSUBPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item), ArrayDataExchange(this)
{
    setKindIdentity(PackageKind::SUB);
    m_fOpacity = 60;
    setAllColors(QColor::fromRgba(0xff0000ff));
    setShapeValueCount(1);
    setPeriodDependent(false);
    setTwoDimensional(true);
    setUnloadAfterDrawing(true);
    ownModify = true;
    createOperation = true;
    // The grid is only asked when the package was given model parts; otherwise ISP2 keeps its
    // default of 1.
    if (!parts.isEmpty())
        ISP2 = grid().GetNumberOfStressPeriods();
    joinModel();
}

ZModflowSUBPackage::~ZModflowSUBPackage()
{
    packageSet().forgetPackage(this);
}

// ---- Settings ----

template <class Self, class Visit>
void ZModflowSUBPackage::visitSettings(Self& self, Visit&& visit)
{
    visit("DataVersion", self.DataVersion);
    visit("IsNoDelayOn", self.IsNoDelayOn);
    visit("IsDelayOn", self.IsDelayOn);
    visit("NNDB", self.NNDB);
    visit("NDB", self.NDB);
    visit("NMZ", self.NMZ);
    visit("NN", self.NN);
    visit("ITMIN", self.ITMIN);
    visit("AC1", self.AC1);
    visit("AC2", self.AC2);
    visit("LN", self.LN);
    visit("LDN", self.LDN);
    visit("DP", self.DP);
    visit("FloodFillParameterArrayName", self.FloodFillParameterArrayName);
    visit("ISP1", self.ISP1);
    visit("ISP2", self.ISP2);
    visit("ITS1", self.ITS1);
    visit("ITS2", self.ITS2);
    visit("SaveSubsidence", self.SaveSubsidence);
    visit("SaveCompaction", self.SaveCompaction);
    visit("SaveZDisplacement", self.SaveZDisplacement);
    visit("PrintDelayBudget", self.PrintDelayBudget);
    visit("ImportedOutputControl", self.ImportedOutputControl, false);
    visit("ImportedFormatsAndUnits", self.ImportedFormatsAndUnits, QList<int>());
    visit("ImportedOutputLines", self.ImportedOutputLines, QList<int>());
}

// The flag is set only after a successful read, so after a failed first read the next LoadData
// tries again.
void ZModflowSUBPackage::LoadSettingsXML()
{
    if (PackageFileSteps::readSettingsRecord(*this, [this](const QXmlStreamAttributes& attributes) {
            visitSettings(*this, RecordXml::Reader{attributes});
        }))
        m_settingsLoaded = true;
}

bool ZModflowSUBPackage::SaveSettingsXML()
{
    return PackageFileSteps::writeSettingsRecord(
        *this, [this](QXmlStreamWriter& writer) { visitSettings(*this, RecordXml::Writer{writer}); });
}

// ---- Arrays ----

int ZModflowSUBPackage::cellsPerLayer() const
{
    return grid().GetNumberOfColumns() * grid().GetNumberOfRows();
}

// Length of the flat cell-value list, with negative counts taken as 0. For NNDB 2 and NDB 1 it is
// 4 * 2 + 6 * 1 = 14.
int ZModflowSUBPackage::cellValueCount() const
{
    return kNoDelayKindCount * std::max(0, NNDB) + kDelayKindCount * std::max(0, NDB);
}

// The arrays do not vary by period, layer or species, so those arguments are ignored and -1 marks
// the package as loaded. A repeated call without force keeps the arrays in memory, edits included;
// force drops them and rereads the settings too, because ClearCurrentData resets the settings
// flag.
bool ZModflowSUBPackage::LoadData(int, int, int, bool force, bool)
{
    const int n = cellsPerLayer();
    const bool reload = loadedPeriod() != -1 || force;
    if (reload) {
        ClearCurrentData();
        setLoadedPeriod(-1);
        setLoadedLayer(-1);
    }
    // Has to come before the loops below, which take their system counts from the settings.
    if (!m_settingsLoaded)
        LoadSettingsXML();
    if (!reload)
        return true;
    for (const bool delay : {false, true}) {
        const int systems = delay ? NDB : NNDB;
        for (int system = 0; system < systems; ++system) {
            for (const ArrayKind kind : kindsOf(delay)) {
                QList<double> values;
                // A row that is missing or does not fit the present grid becomes zeros, so every
                // loaded array has exactly n values.
                if (!ModelDataStore::readDoubleList(modelId(), kSubTable, arrayName(kind, system), -1, -1, -1, values)
                    || values.size() != n)
                    values = QVector<double>(n, 0.0).toList();
                m_arrays[kind].insert(system, values);
            }
        }
    }
    return true;
}

bool ZModflowSUBPackage::SaveData(int, int, int)
{
    SetPeriodStatus(-1, 1, 1);
    SetBasicSettingsXML();
    bool written = SaveSettingsXML();
    for (const ArrayKindInfo& info : arrayKinds()) {
        const QMap<int, QList<double>>& byKind = m_arrays[info.kind];
        // The first failed write stops all further ones, and the result is then false. Held arrays
        // of systems beyond NNDB or NDB are written as well.
        for (auto it = byKind.cbegin(); written && it != byKind.cend(); ++it)
            written = ModelDataStore::writeDoubleList(modelId(), kSubTable, arrayName(info.kind, it.key()), -1, -1,
                                                       -1, it.value());
    }
    if (isModified()) {
        announceCellDataChanged();
        m_bChanged = true;
    }
    return written;
}

void ZModflowSUBPackage::ClearCurrentData()
{
    for (QMap<int, QList<double>>& byKind : m_arrays)
        byKind.clear();
    // Any value other than -1 makes the next LoadData reload; -2 marks that nothing is held.
    setLoadedPeriod(-2);
    setLoadedLayer(-2);
    m_settingsLoaded = false;
}

// Reads the settings from the store on each call, replacing those in memory, so changed settings
// have to be saved before this is called. Only arrays that have a stored row are listed.
ZObjectData::KeyLabelList ZModflowSUBPackage::getVariables(int, int, int)
{
    LoadSettingsXML();
    KeyLabelList variables;
    for (const bool delay : {false, true}) {
        const int systems = delay ? NDB : NNDB;
        for (int system = 0; system < systems; ++system) {
            for (const ArrayKind kind : kindsOf(delay)) {
                const QString name = arrayName(kind, system);
                if (ModelDataStore::modelDataExistsById(modelId(), name, -1, -1, -1))
                    variables << qMakePair(QString(), name);
            }
        }
    }
    return variables;
}

const char* ZModflowSUBPackage::variableField(const QString& variableKey) const
{
    ArrayKind kind;
    int system = 0;
    // The kind is looked up only after a successful parse, as it is unset otherwise.
    return parseArrayName(variableKey, kind, system) ? arrayKind(kind).name : nullptr;
}

int ZModflowSUBPackage::variableNumber(const QString& variableKey) const
{
    ArrayKind kind;
    int system = 0;
    // Counts from 1, which leaves 0 free to mean that the key names no array of this package.
    return parseArrayName(variableKey, kind, system) ? system + 1 : 0;
}

// ---- Current cell and the editor ----

QList<double>& ZModflowSUBPackage::sizedArray(ArrayKind kind, int system, int n)
{
    QList<double>& values = m_arrays[kind][system];
    if (values.size() != n)
        values = QVector<double>(n, 0.0).toList();
    return values;
}

void ZModflowSUBPackage::applyCellValues(const QList<double>& values, bool whole)
{
    const int n = cellsPerLayer();
    const int cell = grid().GetCurrentCellIndex2D();
    int position = 0;
    for (const bool delay : {false, true}) {
        const int systems = std::max(0, delay ? NDB : NNDB);
        const bool on = delay ? IsDelayOn : IsNoDelayOn;
        for (int system = 0; system < systems; ++system) {
            for (const ArrayKind kind : kindsOf(delay)) {
                // The position moves on even for a group that is switched off, because the list
                // holds its values too. With NNDB 1 and NDB 1, RNB is at position 4 whether or not
                // the no-delay group is on. A list that is too short yields 0.0 for the rest.
                const double value = values.value(position++);
                if (!on)
                    continue;
                QList<double>& array = sizedArray(kind, system, n);
                if (whole)
                    array = QVector<double>(n, value).toList();
                else if (cell >= 0 && cell < n)
                    array[cell] = value;
            }
        }
    }
}

// The real result is CurrentCellValues, filled in the editor's order; the returned 0.0 carries
// nothing. A missing array or a cell outside it gives 0.0, so the list still has cellValueCount()
// entries.
double ZModflowSUBPackage::GetCurrentCellValue()
{
    CurrentCellValues.clear();
    const int cell = grid().GetCurrentCellIndex2D();
    for (const bool delay : {false, true}) {
        const int systems = std::max(0, delay ? NDB : NNDB);
        for (int system = 0; system < systems; ++system) {
            for (const ArrayKind kind : kindsOf(delay)) {
                const QList<double> values = m_arrays[kind].value(system);
                CurrentCellValues << (cell >= 0 && cell < values.size() ? values.at(cell) : 0.0);
            }
        }
    }
    return 0.0;
}

// Counterpart of GetCurrentCellValue. A list that is too short is refused before anything changes.
// Unlike applyCellValues, this writes to both groups whatever their switches say.
bool ZModflowSUBPackage::SetCurrentCellValue()
{
    if (CurrentCellValues.size() < cellValueCount())
        return false;
    // Systems not loaded yet keep their stored values beside the pasted cell.
    LoadData(-1, -1, -1, false, false);
    const int n = cellsPerLayer();
    const int cell = grid().GetCurrentCellIndex2D();
    int position = 0;
    for (const bool delay : {false, true}) {
        const int systems = std::max(0, delay ? NDB : NNDB);
        for (int system = 0; system < systems; ++system)
            for (const ArrayKind kind : kindsOf(delay)) {
                QList<double>& array = sizedArray(kind, system, n);
                if (cell >= 0 && cell < n)
                    array[cell] = CurrentCellValues.at(position);
                ++position;
            }
    }
    setModifiedFlags();
    return true;
}

// The request leaves with cellValues empty; the dialog fills them in before it reaches
// applyCellEdit.
std::optional<ZModflowSUBPackage::EditRequest> ZModflowSUBPackage::cellEditRequest(CellEditPlace place, int, int,
                                                                                    int)
{
    if (place != CellEditPlace::CurrentCell && place != CellEditPlace::Reset)
        return std::nullopt;
    // The dialog shows stored values and its acceptance writes into whole arrays.
    LoadData(-1, -1, -1, false, false);
    EditRequest request;
    request.reset = place == CellEditPlace::Reset;
    return request;
}

// Expects the dialog to have put the new settings into the package already, since the new NNDB and
// NDB decide how the value list is divided among the systems.
void ZModflowSUBPackage::applyCellEdit(const EditRequest& request)
{
    setModifiedFlags();
    CurrentCellValues = request.cellValues;
    applyCellValues(request.cellValues, request.reset);
    // Must precede VariablesChanged: a listener that calls getVariables rereads the stored
    // settings and would otherwise bring back the old ones.
    SaveSettingsXML();
    if (!request.reset && item())
        item()->updateObject(false);
    emit VariablesChanged();
    showCurrentCell();
}

void ZModflowSUBPackage::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

